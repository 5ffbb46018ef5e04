/*
 * Checks how a server given on the command line changes the hosts that the deployment offers. Each
 * test first reads the built-in hosts, then sets launch options and compares the two.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/config/Deployment.h"
#include "engine/app/LaunchOptions.h"

namespace {

class LaunchServer : public ::testing::Test {
 protected:
  // Launch options are global; clearing them here keeps a test's server out of the next one, even
  // after a fatal failure.
  ~LaunchServer() override { engine::setLaunchOptions({}); }
};

TEST_F(LaunchServer, ComesBeforeTheBuiltInHostsAndStandsForTheMainAndTestHosts) {
  const auto builtIn = core::deployment::bootstrapHosts();
  ASSERT_FALSE(builtIn.empty());
  engine::setLaunchOptions({"--home", "/tmp/h", "--server", "127.0.0.1:18180"});
  auto hosts = core::deployment::bootstrapHosts();
  // The given server is added in front, and the built-in hosts follow in their old order.
  ASSERT_EQ(hosts.size(), builtIn.size() + 1);
  EXPECT_EQ(hosts.front(), "127.0.0.1:18180");
  EXPECT_TRUE(std::equal(builtIn.begin(), builtIn.end(), hosts.begin() + 1));
  EXPECT_EQ(core::deployment::mainApiHost(), "127.0.0.1:18180");
  EXPECT_EQ(core::deployment::testApiHost(), "127.0.0.1:18180");
}

TEST_F(LaunchServer, TheDriversApiOptionCountsAndNoOptionLeavesTheFilesHosts) {
  const std::string main = core::deployment::mainApiHost();
  const auto builtIn = core::deployment::bootstrapHosts();
  engine::setLaunchOptions({"--api", "10.0.0.2:80"});
  EXPECT_EQ(core::deployment::bootstrapHosts().front(), "10.0.0.2:80");
  engine::setLaunchOptions({"--server"});  // an option without its value is no option
  EXPECT_EQ(core::deployment::mainApiHost(), main);
  EXPECT_EQ(core::deployment::bootstrapHosts(), builtIn);
}

}  // namespace
