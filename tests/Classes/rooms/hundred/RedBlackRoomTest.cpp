#include <gtest/gtest.h>

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "practice/games/hundred/RedBlackRoom.h"
#include "practice/server/Server.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoom.h"
#include "rooms/hundred/RQ_PkRoomAction.h"
#include "tests/Classes/rooms/hundred/HundredRoomFixture.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

constexpr int kVenue = 62;

class RedBlackRoom
    : public HundredRoomFixture<RQ_PkRoom, practice::hundred::RedBlackRoom, 0, kVenue, harness::redBlackRoom> {
 protected:
  /// No hall opens the room: it is put up on a connection of its own, as the driver does.
  void SetUp() override {
    launch();
    ASSERT_TRUE(reachesHall());
    harness::openRedBlackRoom(player);
    ASSERT_NE(room(), nullptr);
  }
  static std::string area(int a) { return RQ_PkRoomAction::kAreas[a]; }
  const hundred::RoomRules& rules() { return room()->rules(); }
  /// Gives the user gold enough and asks for a free rich seat; the seat, or -1.
  int sitOnAFreeRichSeat() {
    harness.server()->wallet().credit(model()->uid, 5'000'000);
    model()->money = serverGold();
    for (int seat = rules().richSeats - 1; seat >= 0; --seat) {
      if (game().richSeat(seat) != 0) continue;
      room()->playerCallback(rules().firstSeatCode + seat);
      return harness.runUntil([&] { return room()->onRichSeat() && model()->ownSeat == seat; }, 2) ? seat : -1;
    }
    return -1;
  }
};

TEST_F(RedBlackRoom, RoundsWithBetsByTouchEndPaidOutToTheCoin) { roundsWithABetByTouchArePaidOut(area(0)); }

TEST_F(RedBlackRoom, TheChipRowShowsTheLargerChipsFromTheTablesBetFlagOfGoldOn) {
  const std::string table = R"({"cmd":6005,"state":3,"cd":2,"betflag":50000000,"firstbetmoney":0,)"
                            R"("canbetmoney":[100,1000,10000,100000,1000000,10000000]})";
  for (const auto& [gold, firstChip] : {std::pair<int64_t, int64_t>{50'000'000, 1'000}, {49'999'999, 100}}) {
    model()->money = gold;
    deliver(table);
    room()->playerCallback(rules().firstChipCode);
    EXPECT_EQ(room()->chipAmount(), firstChip) << gold;
    EXPECT_EQ(RQ_PKRoomDataManager::getInstance()->betFlag, 50'000'000);
  }
}

TEST_F(RedBlackRoom, TheRestReopensTheTableAndBroadcastsShowTwoSecondsIntoTheBetting) {
  deliver(R"({"cmd":6014,"state":3,"cd":3})");
  EXPECT_FALSE(room()->round().running);
  EXPECT_TRUE(room()->round().resultShown);
  deliver(R"({"cmd":6014,"state":1,"cd":15})");
  EXPECT_TRUE(room()->round().bettingOpen);
  EXPECT_FALSE(room()->betBroadcastsShown());
  player.run(2.1);
  EXPECT_TRUE(room()->betBroadcastsShown());
  deliver(R"({"cmd":6014,"state":2,"cd":15})");
  EXPECT_FALSE(room()->round().bettingOpen);
  EXPECT_TRUE(room()->round().running);
}

TEST_F(RedBlackRoom, ABetReplyWithoutTheAutoBetSwitchLeavesIt) {
  model()->openAutoBet = 1;
  deliver(R"({"cmd":6009,"res":0,"money":100,"betid":0,"hasmoney":900})");
  EXPECT_EQ(model()->openAutoBet, 1);
  EXPECT_EQ(model()->money, 900);
  deliver(R"({"cmd":6009,"res":0,"money":100,"betid":0,"hasmoney":800,"openautobet":0})");
  EXPECT_EQ(model()->openAutoBet, 0);
}

TEST_F(RedBlackRoom, LeavingAfterABetAsksFirstAndCancellingStays) {
  ASSERT_TRUE(untilBetting());
  const int64_t before = serverGold();
  press(area(1));
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2)) << "black took the bet";
  player.run(0.5);
  room()->actionCallBack(hundred::kMenuLeave);
  player.run(0.5);
  EXPECT_EQ(alertText(), "您正在游戏中，退出系统会按照结果正常结算，是否退出?");
  answerAlert("close");
  player.run(0.5);
  ASSERT_NE(room(), nullptr) << "cancelling keeps the user at the table";
  room()->actionCallBack(hundred::kMenuLeave);
  player.run(0.5);
  answerAlert("assure");
  EXPECT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
  EXPECT_TRUE(model()->leavingRoom);
}

TEST_F(RedBlackRoom, LeavingWithoutABetGoesAtOnce) {
  deliver(R"({"cmd":6014,"state":3,"cd":3})");
  room()->actionCallBack(hundred::kMenuLeave);
  EXPECT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
}

TEST_F(RedBlackRoom, HeartbeatsAreIgnoredAndOnlyAnotherDeviceKicksTheUserOut) {
  deliver(R"({"cmd":-1})");
  deliver(R"({"cmd":6033,"type":4})");
  player.run(0.5);
  ASSERT_NE(room(), nullptr);
  deliver(R"({"cmd":6033,"type":5})");
  EXPECT_TRUE(shows("账号在另一台设备登录"));
  EXPECT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
}

TEST_F(RedBlackRoom, AFreeRichSeatSeatsTheUserAndThePoorAreOfferedGold) {
  const int64_t minimum = 1'000'000'000'000;
  model()->money = 10;
  deliver(R"({"cmd":6005,"state":3,"cd":2,"richseatwinmoney":)" + std::to_string(minimum) + "}");
  int empty = 0;
  while (empty < rules().richSeats - 1 && game().richSeat(empty) != 0) ++empty;
  room()->playerCallback(rules().firstSeatCode + empty);
  player.run(0.5);
  EXPECT_NE(alertText().find("金币，您的金币不足。"), std::string::npos) << alertText();
  answerAlert("close");
  deliver(R"({"cmd":6005,"state":3,"cd":2,"richseatwinmoney":50000})");
  const int free = sitOnAFreeRichSeat();
  ASSERT_GE(free, 0);
  EXPECT_EQ(game().richSeat(free), model()->uid);
}

TEST_F(RedBlackRoom, TheAutomaticModeOfARichSeatBetsOnceARound) {
  ASSERT_GE(sitOnAFreeRichSeat(), 0);
  theAutomaticModeBetsOnceARound();
}

TEST_F(RedBlackRoom, TheTrendReplyFillsTheRoomsTrend) {
  player.rounds(1);
  room()->actionCallback(rules().codes.trend);
  ASSERT_TRUE(harness.runUntil([&] { return !RQ_PKRoomDataManager::getInstance()->trendColours.empty(); }, 3));
  RQ_PKRoomDataManager* data = RQ_PKRoomDataManager::getInstance();
  EXPECT_EQ(data->redCount + data->blackCount, static_cast<int>(data->trendColours.size()));
}

TEST_F(RedBlackRoom, TheLotteryCodeOpensTheLotteryOnceItIsLoggedIn) { opensTheLotteryOnceLoggedIn(); }

TEST_F(RedBlackRoom, ACutOrTheBackgroundInAnyStateResumesTheTable) { resumesInEveryState(); }

}  // namespace
}  // namespace test
