/*
 * Runs the model's recurring checks and small counters on the stepped clock: the fair-play list,
 * the limit sale, unread mail and the battery. A test lets time pass with run(), plays the server
 * by filling a slot with reply(), and runs a further second for the model to notice the answer.
 * Results are read from the calls that the recording screens and transport have counted.
 */
#include "ModelFixture.h"

namespace {

constexpr int kTroublePackages = 1121;

class Checks : public test::ModelFixture {};

TEST_F(Checks, TheFairPlayTimerRunsOffSceneEvery240Seconds) {
  // Makes sure that no scene is running, so the timer is shown to work without one.
  ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
  model->startSafePkgBeat();
  run(239, 1);
  EXPECT_EQ(link->count("doGetTroublePkgList"), 0);
  run(2, 1);
  EXPECT_EQ(link->count("doGetTroublePkgList"), 1);
  // A failed list keeps the built-in one and checks nothing until the next period.
  reply(kTroublePackages, 1, nullptr);
  run(1, 1);
  EXPECT_EQ(link->count("checkHasInstallApp"), 0);
  run(240, 1);
  EXPECT_EQ(link->count("doGetTroublePkgList"), 2);
  EXPECT_EQ(model->unsafePackages.size(), 2u);
}

TEST_F(Checks, AnInstalledCheatToolEndsTheGameWithOneAlertAndOneReport) {
  model->startSafePkgBeat();
  run(240, 1);
  // Two listed packages are installed, yet the alert and the report must come once and not per
  // package.
  link->installedPackages = {"com.cheat.one", "com.cheat.two"};
  reply(kTroublePackages, 3, R"({"ret": 0, "data": {"unsafe_pkg": ["com.cheat.one", "com.cheat.two"]}})");
  run(1, 1);
  EXPECT_EQ(screens->count("showAlert"), 1);
  EXPECT_EQ(screens->lastAlert.text, "检测到您手机安装了按键精灵等非法软件，请卸载后在继续游戏！");
  EXPECT_EQ(link->count("doReportTroublePlayer"), 1);
  EXPECT_TRUE(model->reloginAlertUp);
  run(480, 1);  // the check has stopped
  EXPECT_EQ(link->count("doGetTroublePkgList"), 1);
  screens->lastAlert.onResult(1);
  EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

TEST_F(Checks, ACheatToolIsReportedEvenUnderAnotherAlert) {
  model->reloginAlertUp = true;
  // Takes a package from the built-in list, so the check finds something without a server reply.
  link->installedPackages = {model->unsafePackages.back()};
  model->checkSafePkgList();
  EXPECT_EQ(link->count("doReportTroublePlayer"), 1);
  EXPECT_EQ(screens->count("showAlert"), 1);
}

TEST_F(Checks, AnEmptyListFromTheServerChecksNothing) {
  model->startSafePkgBeat();
  run(240, 1);
  reply(kTroublePackages, 3, R"({"ret": 0, "data": {"unsafe_pkg": []}})");
  run(1, 1);
  EXPECT_EQ(link->count("checkHasInstallApp"), 0);
  EXPECT_EQ(model->unsafePackages.size(), 2u);
}

TEST_F(Checks, TheLimitSaleCountsDownAndStartsOver) {
  struct Case {
    int h, m, s;
    int afterH, afterM, afterS;
  };
  model->limitSaleHours = 2;
  // One second is taken with a borrow, so 1:00:00 becomes 0:59:59. At 0:00:00 the count starts
  // over from limitSaleHours less that second: 2 hours give 1:59:59.
  for (Case c : {Case{1, 0, 0, 0, 59, 59}, Case{0, 0, 0, 1, 59, 59}, Case{0, 5, 10, 0, 5, 9}}) {
    model->limitHours = c.h;
    model->limitMinutes = c.m;
    model->limitSeconds = c.s;
    model->doLimitSale(1);
    EXPECT_EQ(model->limitHours, c.afterH);
    EXPECT_EQ(model->limitMinutes, c.afterM);
    EXPECT_EQ(model->limitSeconds, c.afterS);
  }
  screens->chargeDealHeld = true;
  // The last case left 0:05:09 standing; with the charge deal held, the call clears it.
  model->startLimitSale();
  EXPECT_EQ(model->limitHours + model->limitMinutes + model->limitSeconds, 0);
}

TEST_F(Checks, TheUnreadMailCountAgreesWithTheCachedMailList) {
  reply(1075, 3, R"({"ret": 0, "data": {"unread_nu": 4}})");
  // The number replaces the cached 4 and is not added to it. The slot keeps -3 as given, while
  // getEmailUnReadNum answers 0 for it.
  model->setUnReadMailNum(-3);
  EXPECT_EQ(link->slot(1075).respValue["data"]["unread_nu"].asInt(), -3);
  EXPECT_EQ(model->getEmailUnReadNum(), 0);
  reply(1075, 3, R"({"ret": 0, "data": []})");
  model->setUnReadMailNum(2);  // a list of the wrong shape is left alone
  EXPECT_TRUE(link->slot(1075).respValue["data"].isArray());
}

TEST_F(Checks, TheBatteryIsReadAndReportedOnceAfterLogin) {
  link->batteryAnswer = 37;
  model->reportBatteryTemp();  // not logged in yet: read, not reported
  EXPECT_EQ(link->count("doReportBattery"), 0);
  model->uid = 42;
  // The first 8001 after uid is set reports the value read earlier, and the second sends nothing
  // more.
  model->handler_cmd(*engine::parseJson(R"({"cmd": 8001})"));
  model->handler_cmd(*engine::parseJson(R"({"cmd": 8001})"));
  EXPECT_EQ(link->count("doReportBattery"), 1);
  EXPECT_EQ(link->count("getBatteryTemp"), 1);
}

}  // namespace
