#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "core/bridge/AppInfo.h"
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

TEST(LaunchedLibrary, ThePictureOfANameThatNoFileCanHaveIsNoFile) {
  // As the desktop host answers: a name from the server past the system's limit once threw out of the Java side.
  Harness harness;
  EXPECT_EQ(AppInfo::getFilePath(std::string(5000, 'a') + ".png"), "noFile");
}

}  // namespace
}  // namespace harness
