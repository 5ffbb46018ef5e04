#include <gtest/gtest.h>

#include <thread>

#include "core/bridge/HostReports.h"
#include "core/bridge/MiscValue.h"
#include "engine/base/MainQueue.h"
#include "tests/Classes/core/bridge/RecordingHooks.h"
#include "tests/engine/platform/LogCapture.h"

namespace bridge::testing {
namespace {

using Calls = std::vector<std::string>;

class HostReportsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::MainQueue::drain(); }
  void TearDown() override { engine::MainQueue::drain(); }

  // Reports as the Java side makes them: from a thread of its own.
  template <class Work>
  static void fromJavaThread(Work work) {
    std::thread(work).join();
  }

  RecordingHooks model;
};

TEST_F(HostReportsTest, PlainValuesAreSetAtOnceOnTheCallingThread) {
  engine::testing::LogCapture log;
  fromJavaThread([] {
    reportWifi(1);
    reportSignal(4);
    reportBattery(88);
    reportAvatar(2);
    reportExitGame(1);
    reportChargeResult(-1);
    reportTime(23, 7);
  });
  EXPECT_EQ(MiscValue::wifi, 1);
  EXPECT_EQ(MiscValue::mobile, 4);
  EXPECT_EQ(MiscValue::battery, 88);
  EXPECT_EQ(MiscValue::avatar, 2);
  EXPECT_EQ(MiscValue::exitGame, 1);
  EXPECT_EQ(MiscValue::czIndex, -1);
  EXPECT_EQ(MiscValue::hour, 23);
  EXPECT_EQ(MiscValue::min, 7);
  EXPECT_EQ(log.lines(), Calls{"wifi[1]mobile[4]battery[88]time[23:7]"});
  EXPECT_TRUE(engine::MainQueue::empty()) << "nothing for the main thread";
}

TEST_F(HostReportsTest, ModelWorkWaitsForTheMainThreadAndKeepsItsOrder) {
  fromJavaThread([] {
    reportLoginType(2);
    reportLoginSucceeded("");
    reportThirdInfo("令牌 🃏");
    reportResetLogin();
    reportPayResult(200);
    reportPayResult(0);
    reportChatAppInstalled();
    reportDeepLink(R"({"data":{"zjhc":1}})");
  });
  EXPECT_TRUE(model.calls.empty()) << "nothing ran on the Java thread";
  engine::MainQueue::drain();
  EXPECT_EQ(model.calls, (Calls{"setLoginType(2)", "setOutsideLogin(1,)", "setOutsideAccessToken(令牌 🃏)",
                                "setOutsideLogin(0,)", "restartGame", "checkPayResult(200)", "checkPayResult(0)",
                                "checkWxInstalled", R"(initDeepLinkData({"data":{"zjhc":1}}))"}));
  for (auto thread : model.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(HostReportsTest, NoticesActByTheirNumberAndOthersDoNothing) {
  struct Row {
    int operation;
    Calls calls;
  };
  const Row rows[] = {
      {1, {"showExpBag"}},
      {2, {"fastPlay"}},
      {3, {"closeActivityPage"}},
      {4, {"closeLoading"}},
      {105, {"closeWifiDialog"}},
      {0, {}},
      {5, {}},
      {-4, {}},
  };
  for (const auto& row : rows) {
    model.calls.clear();
    fromJavaThread([&] { reportNotice(row.operation); });
    engine::MainQueue::drain();
    EXPECT_EQ(model.calls, row.calls) << row.operation;
  }
}

TEST(HostReportsBeforeLaunch, AreDroppedWithALogLine) {
  engine::testing::LogCapture log;
  reportLoginSucceeded("x");
  engine::MainQueue::drain();
  EXPECT_TRUE(log.mentions("before the model was ready"));
}

}  // namespace
}  // namespace bridge::testing
