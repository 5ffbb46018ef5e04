/*
 * Drives the dragon-tiger room in two ways: by touch against the practice server, which plays real
 * rounds, and by delivering handwritten messages that put the table into a chosen state. Tests
 * then compare what the server holds, what the model and the room's records hold, and what is on
 * screen. Much of it concerns the settlement after a game end: the gold changes 10 seconds after
 * the message, and resultShown stays false for about half a second more. Time passes only while
 * the harness or player runs, so a check straight after a delivery sees the state before any timed
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/EffectTable.h"
#include "engine/director/Director.h"
#include "engine/ui/Widget.h"
#include "practice/server/Server.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "rooms/hundred/RQ_LhdTip.h"
#include "rooms/hundred/RQ_LhdTrend.h"
#include "tests/Classes/core/sound/RecordingOutput.h"
#include "tests/Classes/rooms/hundred/DragonTigerRoomFixture.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

TEST_F(DragonTigerRoom, WhatTheLoaderDecodesAheadIsWhatTheRoomTakes) {
  firstPicturesWereAllTaken(RQ_LhdRoom::firstPictures());
}

TEST_F(DragonTigerRoom, RoundsWithBetsByTouchEndPaidOutToTheCoin) { roundsWithABetByTouchArePaidOut(area(1)); }

TEST_F(DragonTigerRoom, GoldWonAndLostByTouchMovesModelPanelAndWalletAlike) {
  // The cheapest chip keeps the user in play for many rounds; the chip the room picks may be all his gold.
  ASSERT_TRUE(untilBetting());
  press("chouma0");
  const int64_t start = serverGold();
  int moved = 0;
  // A round need not change the gold, so up to four are played, alternating between areas 0 and 1,
  // and the loop stops early once two have moved it.
  for (int round = 0; round < 4 && moved < 2; ++round) {
    ASSERT_TRUE(untilBetting());
    const int64_t before = serverGold();
    press(area(round % 2));
    // Two waits are needed: the first sees betting shut after the bet, the second sees it open
    // again. By then the round's pay-out is over, and model, panel and server can be compared.
    ASSERT_TRUE(harness.runUntil([&] { return room()->round().resultShown && !room()->round().bettingOpen; }, kRound));
    ASSERT_TRUE(harness.runUntil([&] { return room()->round().bettingOpen; }, kRound));
    EXPECT_EQ(model()->money, serverGold());
    EXPECT_EQ(shownGold(), kit::moneyText(serverGold()));
    if (serverGold() != before) ++moved;
  }
  EXPECT_GT(moved, 0) << "no round moved the gold from " << start;
  EXPECT_GT(serverGold(), 0);
}

// The stake leaves the server's gold as soon as the bet is accepted, so the difference is measured
// within 2 seconds, before a pay-out could blur it.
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
  // The gold is now above the betflag of 50,000,000 in the message below, so a flag decided anew
  // at this second table could differ. The trend and the betFlag, unlike it, are taken from the
  // new message.
  model()->money = 60'000'000;
  deliver(R"({"cmd":3006,"state":3,"cd":2,"betflag":50000000,"newcardtypes":[2,0],"bankerinfo":{"uid":1}})");
  EXPECT_EQ(room()->bigChipFlag(), 0) << "decided once, at the first table";
  EXPECT_EQ(RQ_LhdRoomInfo::getInstance()->deskTrend, (std::vector<int>{2, 0}));
  EXPECT_EQ(model()->betFlag, 50'000'000);
}

TEST_F(DragonTigerRoom, OwnInfoAndBankersLandOnTheirOwnRecords) {
  ownAndBankerRecordsStayApart(
      R"({"cmd":3004,"name":"me","money":5,"total_win":7,"total_board":9})",
      R"({"cmd":3038,"uid":4242,"name":"庄家","money":9000000,"wintimes":3,"totaltimes":4,"bankermoney":2000000})");
  EXPECT_EQ(RQ_LhdRoomInfo::getInstance()->banker.front().uid, 4242);
}

// The bankerState runs from 0 to 1 when message 3038 names the user's own uid, to 2 when 3040
// grants the wish to leave, and back to 0 when 3038 names somebody else. During state 1 the menu's
// leave entry brings up an alert and the user stays in the room.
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

// State 1 normally starts betting, as the same message with a cd of 15 does in the next test. With
// a cd of 0 it must close betting instead, and a tap on an area then yields the rest-time hint
// rather than a bet.
TEST_F(DragonTigerRoom, AStateWithNoTimeLeftIsTheRest) {
  ASSERT_TRUE(untilBetting());
  deliver(R"({"cmd":3016,"state":1,"cd":0})");
  EXPECT_FALSE(room()->round().bettingOpen);
  EXPECT_FALSE(room()->round().running);
  room()->actionCallback(room()->rules().codes.firstArea);
  EXPECT_TRUE(harness.runUntil([&] { return shows("休息时间不能下注~"); }, 1));
}

// Cards arrive in their own message before the game end and are kept until the settlement uses
// them. A betting start in between discards them, so that the next settlement cannot show an old
// result. The pay-out must not depend on them: gold, records, toast and reopening are checked
// alike in both rows.
TEST_F(DragonTigerRoom, CardsOfAnEarlierRoundAreDroppedAtBettingAndTheEndStillPaysAndReopens) {
  struct Row {
    const char* what;
    bool bettingBetween;  // a betting start comes between the cards and the game end
    bool dealt;
  };
  const Row rows[] = {{"the round's own cards", false, true}, {"cards of the round before", true, false}};
  for (const Row& row : rows) {
    ASSERT_TRUE(untilBetting()) << row.what;
    deliver(R"({"cmd":3017,"cardinfos":[{"betid":0,"flag":0,"cards":[17]},{"betid":1,"flag":1,"cards":[30]},)"
            R"({"betid":2,"flag":1,"cards":[]}]})");
    ASSERT_FALSE(hundred::keptShowCards(hundred::kDragonTiger).isNull());
    if (row.bettingBetween) {
      deliver(R"({"cmd":3016,"state":1,"cd":15})");
      EXPECT_TRUE(hundred::keptShowCards(hundred::kDragonTiger).isNull()) << "betting starts with no cards kept";
    }
    deliver(R"({"cmd":3018,"res":0,"winmoney":500,"hasmoney":77777,"seatbetinfos":[{"seatid":3,"winmoney":10,)"
            R"("hasmoney":99},{"seatid":12,"winmoney":10,"hasmoney":5}],"bankerinfo":{"money":1,"hasmoney":2}})");
    EXPECT_FALSE(room()->round().resultShown) << "bets and broadcasts wait for the settlement";
    // The checks walk along the settlement clock: 3.0 for the cards, 9.9 just before the gold
    // changes, 10.1 just after it, and 10.7 when the table has reopened.
    player.run(3);
    EXPECT_EQ(room()->tips()->result() != nullptr, row.dealt) << row.what;
    player.run(6.9);
    EXPECT_NE(model()->money, 77777) << "the gold changes only at its step";
    player.run(0.2);
    EXPECT_EQ(model()->money, 77777) << row.what;
    EXPECT_EQ(room()->records().record(3)->money, 99);
    EXPECT_TRUE(shows("恭喜您赢了500金币"));
    EXPECT_FALSE(room()->round().resultShown);
    player.run(0.6);
    EXPECT_TRUE(room()->round().resultShown) << row.what;
    // Seat 12 has no place of its own at the table, so its win is entered under 8, next to the
    // real seat 3.
    EXPECT_EQ(RQ_LhdRoomInfo::getInstance()->winningSeats, (std::vector<int>{3, 8}));
    player.rounds(1);
  }
}

// The table message at 5 seconds must neither restart nor cut short the running settlement. The
// clock still counts from the game end: 5 + 5.4 = 10.4 is too early, 10.7 is past the reopening.
TEST_F(DragonTigerRoom, AResyncDuringTheSettlementKeepsTheBetsShutUntilTenAndAHalf) {
  ASSERT_TRUE(untilBetting());
  deliver(R"({"cmd":3018,"res":1,"winmoney":0,"hasmoney":1,"seatbetinfos":[],"bankerinfo":{"money":1,"hasmoney":2}})");
  player.run(5);
  deliver(R"({"cmd":3006,"state":2,"cd":6,"bankerinfo":{"uid":1},"canbetmoney":[100,1000,10000,100000,1000000]})");
  EXPECT_FALSE(room()->round().resultShown) << "the table again, but the pay-out goes on";
  player.run(5.4);
  EXPECT_FALSE(room()->round().resultShown);
  player.run(0.3);
  EXPECT_TRUE(room()->round().resultShown);
}

TEST_F(DragonTigerRoom, AWinnersGoldStaysUntilThePayOutOfARealRound) {
  // Bets on the dragon until one of them wins: the server has paid at once, the table shows it at 10.0 s. The
  // room's own record is read, which only the room's messages write; the loudspeaker tells the model the wallet's
  // gold on its own.
  ASSERT_TRUE(untilBetting());
  press("chouma0");
  auto ownRecord = [&] { return room()->records().record(room()->records().ownSeat())->money; };
  bool won = false;
  for (int round = 0; round < 8 && !won; ++round) {
    ASSERT_TRUE(untilBetting());
    const int64_t before = serverGold();
    press(area(0));
    // The stake must have reached the server before the settlement is awaited; otherwise the
    // record read below might still hold the gold from before the bet.
    ASSERT_TRUE(harness.runUntil([&] { return serverGold() < before; }, 2));
    ASSERT_TRUE(harness.runUntil([&] { return !room()->round().resultShown; }, kRound));
    // At the start of the settlement the record holds the gold after the stake and without the
    // win. The server has already paid by then, so a larger amount on its side means that this
    // round was won.
    const int64_t staked = ownRecord();
    won = serverGold() > staked;
    // The two runs stop at 9.8 and 10.2 seconds, on either side of the moment when the record
    // takes over the server's gold.
    player.run(9.8);
    if (won) EXPECT_EQ(ownRecord(), staked) << "a win shows with the coins, not before";
    player.run(0.4);
    EXPECT_EQ(ownRecord(), serverGold());
    EXPECT_EQ(model()->money, serverGold());
  }
  EXPECT_TRUE(won);
}

TEST_F(DragonTigerRoom, ABetWithTooLittleGoldIsStillSentButFliesNoCoin) {
  // Counts the coins lying within 2 units of the user's own seat in both directions. Positions are
  // converted to world space because seatPoints is compared there. A coin is this close only while
  // its flight begins, so the count has to be taken right after the press, before any time runs.
  auto ownCoins = [&] {
    const engine::Vec2 home = room()->tips()->seatPoints[10];
    int near = 0;
    for (engine::Node* coin : room()->tips()->coinLayer()->getChildren()) {
      const engine::Vec2 at = coin->getParent()->convertToWorldSpace(coin->getPosition());
      near += std::abs(at.x - home.x) < 2 && std::abs(at.y - home.y) < 2 ? 1 : 0;
    }
    return near;
  };
  struct Row {
    const char* what;
    bool poor;  // the gold the table believes is below the cheapest chip
  };
  for (const Row row : {Row{"enough gold", false}, Row{"too little gold", true}}) {
    ASSERT_TRUE(untilBetting());
    player.run(1);
    press("chouma0");
    const int64_t before = serverGold();
    // Only the model is made poor; the server keeps the real gold. That lets the test tell the
    // room's own hint from the server's decision, which takes the 100 in both rows.
    if (row.poor) model()->money = 50;
    press(area(1));
    EXPECT_EQ(ownCoins() > 0, !row.poor) << row.what;
    EXPECT_EQ(shows("当前金币不足~"), row.poor) << row.what;
    EXPECT_TRUE(harness.runUntil([&] { return serverGold() == before - 100; }, 2))
        << "the server decides: " << row.what;
    player.rounds(1);
  }
}

TEST_F(DragonTigerRoom, AnOpenTrendIsRedrawnWholeByEachReply) {
  press("qushi_btn");
  ASSERT_TRUE(harness.runUntil([&] { return RQ_LhdTrend::open() != nullptr; }, 1));
  player.run(0.5);
  auto shown = [&](const char* path) { return harness::findVisible(player.scene(), path) != nullptr; };
  std::string alternating;
  // Twenty results of 0, 1, 0, 1 and so on make twenty runs of length one, more than the 13
  // columns hold, so the bead view is filled up to Panel_12.
  for (int i = 0; i < 20; ++i) alternating += (i ? "," : "") + std::to_string(i % 2);
  deliver(R"({"cmd":3028,"trendCardlist":[)" + alternating + "]}");
  EXPECT_TRUE(shown("zhupan_root/Panel_12/Image_0")) << "the newest 13 runs of one";
  press("shengfu_tab");
  player.run(0.2);
  EXPECT_TRUE(shown("shenfu_root/Panel_0"));

  // Three equal results form a single run: one column with beads Image_0 to Image_2. Whatever
  // still shows in a further column would be left over from the twenty results before.
  deliver(R"({"cmd":3028,"trendCardlist":[2,2,2]})");
  EXPECT_FALSE(shown("shenfu_root/Panel_0")) << "three results, on the right";
  EXPECT_TRUE(shown("shenfu_root/Panel_9"));
  press("zhupan_tab");
  player.run(0.2);
  EXPECT_TRUE(shown("zhupan_root/Panel_0/Image_2"));
  EXPECT_FALSE(shown("zhupan_root/Panel_1/Image_0")) << "no bead left of the reply before";
  EXPECT_FALSE(shown("zhupan_root/Panel_12/Image_0"));
}

TEST_F(DragonTigerRoom, TheMenusBetRewardWaitsWithoutDimmingTheTable) {
  model()->jackpotRequestPending = false;
  room()->actionCallBack(hundred::kMenuBetReward);
  Loading* busy = kit::findOnScene<Loading>(Loading::kTag);
  ASSERT_NE(busy, nullptr);
  engine::Node* backdrop = busy->getChildByTag(Loading::kBackdropTag);
  // A missing backdrop and a hidden one both count, since the table stays undimmed either way.
  EXPECT_TRUE(backdrop == nullptr || !backdrop->isVisible());
  EXPECT_TRUE(harness.runUntil([] { return kit::findOnScene<Loading>(Loading::kTag) == nullptr; }, 3));
}

TEST_F(DragonTigerRoom, TheWinnersCodeClicksAndTheJackpotClosesAtOnce) {
  // The recorder has to be in place and effects switched on before the code is triggered, or the
  // click would not be counted.
  auto played = RecordingOutput::install();
  model()->effectsOn = 1;
  const std::string click = "effect " + std::string(core::sound::gameEffectFile(40, 0, true));
  room()->actionCallback(room()->rules().codes.winners);
  EXPECT_EQ(std::count(played->begin(), played->end(), click), 1);
  ASSERT_TRUE(harness.runUntil([&] { return pressable("close"); }, 1));
  player.run(0.5);
  press("close");
  player.run(0.5);

  // Clearing the stored info first means that a value found later can only come from the reply to
  // this request.
  hundred::lastJackpotInfo(hundred::kDragonTiger) = Json::Value();
  room()->actionCallback(room()->rules().codes.jackpot);
  ASSERT_TRUE(harness.runUntil([&] { return !hundred::lastJackpotInfo(hundred::kDragonTiger).isNull(); }, 2));
  player.run(0.5);
  ASSERT_NE(widget("jinagchi_num"), nullptr);
  press("close");
  // No time runs between the press and this check, so a closing animation would still leave the
  // widget in place and fail it.
  EXPECT_EQ(widget("jinagchi_num"), nullptr) << "no shrinking away first";
}

// The effects are called directly instead of waiting for their steps, with the cards cleared and
// just a game end kept. The banker's stake must come from hasmoney inside bankerinfo, 8888, and
// the user's gold from the top-level hasmoney, 4321.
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
  // Running on for a second lets whatever these three calls started play out without cards, after
  // which the room must still be there.
  player.run(1);
  ASSERT_NE(room(), nullptr);
}

TEST_F(DragonTigerRoom, ARefusedLoginAfterAReconnectAsksForANewLoad) {
  deliver(R"({"cmd":3002,"ret":1})");
  player.run(0.5);
  EXPECT_EQ(alertText(), "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～");
}

// Message 3033 with type 4 leaves the room open, whereas type 5 shows its notice at once and
// closes the room within 3 seconds. The harmless type goes first because nothing could be checked
// once the room is gone.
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
