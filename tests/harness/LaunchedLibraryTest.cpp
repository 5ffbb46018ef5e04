#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "tests/support/Harness.h"

namespace harness {
namespace {

TEST(LaunchedLibrary, TakesItsHostListFromTheServerItWasGiven) {
  Harness harness;
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  hosts->currentHosts.clear();
  hosts->failedHosts.clear();
  hosts->pendingHosts.clear();
  app::AppDelegate delegate;
  harness.launch(delegate);
  // The host list is first asked for by the 30 s refresh.
  ASSERT_TRUE(harness.runUntil([&] { return !hosts->currentHosts.empty(); }, 31));
  EXPECT_EQ(hosts->currentHosts.front(), harness.apiHost());
}

}  // namespace
}  // namespace harness
