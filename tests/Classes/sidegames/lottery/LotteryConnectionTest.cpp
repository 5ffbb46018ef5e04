// The lottery's connection to the practice server's lottery, over loopback on the stepped clock.
#include <gtest/gtest.h>

#include "core/model/RQ_ZJHModel.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "sidegames/lottery/LotteryCommands.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"
#include "tests/Classes/hall/lobby/HallFixture.h"

namespace test {
namespace {

// The data manager is a singleton that outlives each test, so the fixture calls init() on both
// sides of the test body.
class LotteryConnection : public HallFixture {
 protected:
  void SetUp() override {
    player.open("hall");
    lottery->init();
  }
  void TearDown() override {
    lottery->delayToStop(0);
    // A reconnect may still be waiting on its timer when a test ends. Left scheduled, it would
    // connect during a later test.
    lottery->unschedule(&RQ_LotteryDataManager::delayToStart);
    lottery->init();
  }
  /// What nothing in the build does yet: connect and poll every frame.
  void start() {
    lottery->startLotteryType(0);
    lottery->schedule(&RQ_LotteryDataManager::getLotteryTcpData);
    ASSERT_TRUE(harness.runUntil([this] { return lottery->connected; }, 5));
  }
  /// The lottery server's address a few times over, so that each move to the next host shows.
  ConnTCPModel& hosts() {
    ConnTCPModel& endpoint = *RQ_NetWorkDataManager::getInstance()->endpoints.at(lottery::kEndpoint);
    const std::string host = endpoint.currentHosts.front();
    endpoint.currentHosts.assign(8, host);
    // With the list emptied, its size is the number of host moves since this call.
    endpoint.usedHosts.clear();
    return endpoint;
  }

  RQ_LotteryDataManager* lottery = RQ_LotteryDataManager::getInstance();
};

TEST_F(LotteryConnection, LogsInAndTakesTheTableAndTheHeartbeat) {
  start();
  ASSERT_TRUE(harness.runUntil([this] { return lottery->tableKnown; }, 2));
  EXPECT_GT(lottery->jackpot, 0);
  EXPECT_EQ(lottery->state, 0) << "the table's state is the window's to take";
  EXPECT_GT(lottery->countdown, 0);
  EXPECT_LE(lottery->countdown, 55);
  player.run(0.5);
  EXPECT_GT(model()->lotteryHeartTime, 0);
}

TEST_F(LotteryConnection, ALostConnectionIsTriedAgainOnceTwoSecondsLater) {
  start();
  ConnTCPModel& endpoint = hosts();
  player.cut();
  // Besides marking the loss, the cleared flag makes the later wait for connected prove a new
  // login; left set, that wait could pass at once.
  lottery->connected = false;
  // The two waits bracket the two seconds: nothing has moved at 1.9, and one host has been used by
  // 2.2.
  player.run(1.9);
  EXPECT_EQ(endpoint.usedHosts.size(), 0u);
  player.run(0.3);
  EXPECT_EQ(endpoint.usedHosts.size(), 1u);
  ASSERT_TRUE(harness.runUntil([this] { return lottery->connected; }, 5)) << "logged in again";
  // Five quiet seconds after the login show that the retry doesn't repeat itself.
  player.run(5);
  EXPECT_EQ(endpoint.usedHosts.size(), 1u);
}

TEST_F(LotteryConnection, ARefusedLoginStopsThePollerWithOneAlertOutsideRoomsAndNoneInOne) {
  const std::string skey = model()->skey;
  // The room pass has to come first. It expects no alert at all, and the alert raised by the other
  // pass would still be in the list.
  for (bool inRoom : {true, false}) {
    SCOPED_TRACE(inRoom);
    model()->inRoom = inRoom;
    // The server refuses this key, and the poller taking itself off the schedule is the sign that
    // the refusal was read. The real key is put back at the end.
    model()->skey = "stale";
    lottery->startLotteryType(0);
    lottery->schedule(&RQ_LotteryDataManager::getLotteryTcpData);
    EXPECT_TRUE(
        harness.runUntil([this] { return !lottery->isScheduled(&RQ_LotteryDataManager::getLotteryTcpData); }, 5));
    EXPECT_EQ(screens->alerts.size(), inRoom ? 0u : 1u);
    EXPECT_EQ(model()->reloginAlertUp, !inRoom);
    lottery->delayToStop(0);
  }
  ASSERT_EQ(screens->alerts.size(), 1u);
  EXPECT_EQ(screens->alerts[0], "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～");
  model()->skey = skey;
  model()->inRoom = false;
}

}  // namespace
}  // namespace test
