#include <gtest/gtest.h>

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/ui/Widget.h"
#include "hall/login/RoomLogin.h"
#include "practice/games/hundred/DragonTigerRoom.h"
#include "practice/server/Server.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "tests/Classes/rooms/hundred/HundredRoomFixture.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

constexpr int kVenue = 61;

class DragonTigerRoom : public HundredRoomFixture<RQ_LhdRoom, practice::hundred::DragonTigerRoom, login::kRoomRedBlack,
                                                  kVenue, harness::dragonTigerRoom> {
 protected:
  /// An area's widget.
  static std::string area(int a) { return "bet" + std::to_string(a); }
  std::string own() const { return std::to_string(model()->uid); }
  /// The gold the own panel shows.
  std::string shownGold() {
    return harness::textOf(engine::findWidgetByName(engine::findWidgetByName(player.scene(), "seat_10"), "gold_num"));
  }
};

TEST_F(DragonTigerRoom, RoundsWithBetsByTouchEndPaidOutToTheCoin) { roundsWithABetByTouchArePaidOut(area(1)); }

TEST_F(DragonTigerRoom, GoldWonAndLostByTouchMovesModelPanelAndWalletAlike) {
  // The cheapest chip keeps the user in play for many rounds; the chip the room picks may be all his gold.
  ASSERT_TRUE(untilBetting());
  press("chouma0");
  const int64_t start = serverGold();
  int moved = 0;
  for (int round = 0; round < 4 && moved < 2; ++round) {
    ASSERT_TRUE(untilBetting());
    const int64_t before = serverGold();
    press(area(round % 2));
    ASSERT_TRUE(harness.runUntil([&] { return room()->round().resultShown && !room()->round().bettingOpen; }, kRound));
    ASSERT_TRUE(harness.runUntil([&] { return room()->round().bettingOpen; }, kRound));
    EXPECT_EQ(model()->money, serverGold());
    EXPECT_EQ(shownGold(), kit::moneyText(serverGold()));
    if (serverGold() != before) ++moved;
  }
  EXPECT_GT(moved, 0) << "no round moved the gold from " << start;
  EXPECT_GT(serverGold(), 0);
}

TEST_F(DragonTigerRoom, ATappedChipStakesItsValueOnTheTappedArea) {
  ASSERT_TRUE(untilBetting());
  press("chouma1");
  EXPECT_EQ(room()->chipAmount(), 1'000);
  const int64_t before = serverGold();
  press(area(2));
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2)) << "the tie took the bet";
  EXPECT_EQ(before - serverGold(), 1'000);
}

TEST_F(DragonTigerRoom, TheTableTellsTheDeskTrendAndTheBigChipFlagOfTheFirstTableOnly) {
  ASSERT_TRUE(harness.runUntil([&] { return !RQ_LhdRoomInfo::getInstance()->deskTrend.empty(); }, kRound));
  EXPECT_EQ(room()->bigChipFlag(), 0) << "the user's gold is below the threshold";
  model()->money = 60'000'000;
  deliver(R"({"cmd":3006,"state":3,"cd":2,"betflag":50000000,"newcardtypes":[2,0],"bankerinfo":{"uid":1}})");
  EXPECT_EQ(room()->bigChipFlag(), 0) << "decided once, at the first table";
  EXPECT_EQ(RQ_LhdRoomInfo::getInstance()->deskTrend, (std::vector<int>{2, 0}));
  EXPECT_EQ(model()->betFlag, 50'000'000);
}

TEST_F(DragonTigerRoom, OwnInfoAndBankersLandOnTheirOwnRecords) {
  deliver(R"({"cmd":3004,"name":"me","money":5,"total_win":7,"total_board":9})");
  RQ_PlayerModel* mine = room()->records().record(10);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->totalWin, 7);
  EXPECT_EQ(mine->totalBoard, 9);
  // Another player taking the bank fills the banker's record; the user's stays his.
  deliver(R"({"cmd":3038,"uid":4242,"name":"庄家","money":9000000,"wintimes":3,"totaltimes":4,"bankermoney":2000000})");
  EXPECT_EQ(mine->name, "me");
  EXPECT_EQ(room()->records().record(9)->name, "庄家");
  EXPECT_EQ(room()->records().record(9)->totalBoard, 4);
  EXPECT_EQ(RQ_LhdRoomInfo::getInstance()->banker.front().uid, 4242);
}

TEST_F(DragonTigerRoom, TheBankGoesFromTakenToLeavingToOver) {
  deliver(R"({"cmd":3038,"uid":)" + own() + R"(,"name":"me","bankermoney":1000000})");
  EXPECT_TRUE(room()->round().banker);
  EXPECT_EQ(model()->bankerState, 1);
  room()->actionCallBack(hundred::kMenuLeave);
  player.run(0.5);
  EXPECT_EQ(alertText(), "您正在上庄中，结束本局之后才可以返回。");
  deliver(R"({"cmd":3040,"res":1})");
  EXPECT_EQ(model()->bankerState, 2);
  deliver(R"({"cmd":3038,"uid":1,"name":"系统坐庄","bankermoney":50000000})");
  EXPECT_EQ(model()->bankerState, 0);
  EXPECT_FALSE(room()->round().banker);
  EXPECT_FALSE(model()->isBanker);
}

TEST_F(DragonTigerRoom, AStateWithNoTimeLeftIsTheRest) {
  ASSERT_TRUE(untilBetting());
  deliver(R"({"cmd":3016,"state":1,"cd":0})");
  EXPECT_FALSE(room()->round().bettingOpen);
  EXPECT_FALSE(room()->round().running);
  room()->actionCallback(room()->rules().codes.firstArea);
  EXPECT_TRUE(harness.runUntil([&] { return shows("休息时间不能下注~"); }, 1));
}

TEST_F(DragonTigerRoom, AGameEndWithoutItsCardsStillPaysAtTenSecondsAndReopensAtTenAndAHalf) {
  ASSERT_TRUE(untilBetting());
  // Joined after the cards: none kept.
  hundred::keepShowCards(Json::Value());
  deliver(R"({"cmd":3018,"res":0,"winmoney":500,"hasmoney":77777,"seatbetinfos":[{"seatid":3,"winmoney":10,)"
          R"("hasmoney":99},{"seatid":12,"winmoney":10,"hasmoney":5}],"bankerinfo":{"money":1,"hasmoney":2}})");
  EXPECT_FALSE(room()->round().resultShown) << "bets and broadcasts wait for the settlement";
  player.run(9.9);
  EXPECT_NE(model()->money, 77777) << "the gold changes only at its step";
  player.run(0.2);
  EXPECT_EQ(model()->money, 77777);
  EXPECT_EQ(room()->records().record(3)->money, 99);
  EXPECT_TRUE(shows("恭喜您赢了500金币"));
  EXPECT_FALSE(room()->round().resultShown);
  player.run(0.6);
  EXPECT_TRUE(room()->round().resultShown);
  EXPECT_EQ(RQ_LhdRoomInfo::getInstance()->winningSeats, (std::vector<int>{3, 8}));
}

TEST_F(DragonTigerRoom, TheFourAreaEffectsTakeTheirMoneyFromTheKeptGameEnd) {
  ASSERT_TRUE(untilBetting());
  hundred::keepShowCards(Json::Value(), hundred::kDragonTiger);
  deliver(R"({"cmd":3018,"res":1,"winmoney":0,"hasmoney":4321,"seatbetinfos":[{"seatid":2,"winmoney":10,)"
          R"("hasmoney":66}],"bankerinfo":{"money":1,"hasmoney":8888}})");
  room()->showGoldToBanker(0);
  EXPECT_EQ(model()->bankerStake, 8888);
  room()->showGoldToSeat(0);
  EXPECT_EQ(model()->money, 4321);
  EXPECT_EQ(shownGold(), kit::moneyText(4321));
  // Neither needs more of the round than the room kept.
  room()->showGoldToBet(0);
  room()->showGoldFromJiangToSeat(0);
  room()->showBaozhuang(0);
  player.run(1);
  ASSERT_NE(room(), nullptr);
}

TEST_F(DragonTigerRoom, ARefusedLoginAfterAReconnectAsksForANewLoad) {
  deliver(R"({"cmd":3002,"ret":1})");
  player.run(0.5);
  EXPECT_EQ(alertText(), "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～");
}

TEST_F(DragonTigerRoom, AnotherDeviceTakesTheUserOutAndOtherKicksDoNothing) {
  deliver(R"({"cmd":3033,"type":4})");
  player.run(0.5);
  ASSERT_NE(room(), nullptr);
  deliver(R"({"cmd":3033,"type":5})");
  EXPECT_TRUE(shows("账号在另一台设备登录"));
  EXPECT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
}

TEST_F(DragonTigerRoom, ACutOrTheBackgroundInAnyStateResumesTheTable) { resumesInEveryState(); }

TEST_F(DragonTigerRoom, TheLotteryCodeOpensTheLotteryOnceItIsLoggedIn) { opensTheLotteryOnceLoggedIn(); }

}  // namespace
}  // namespace test
