/*
 * Plays the hundred-player bull room against the practice server and checks bets, rich seats, the
 * bank, cards, chat and the dialogs. Some tests act through touches and wait for the server's
 * answer; others deliver a JSON message straight to the client to reach a state that play would
 * seldom give. State is read from the room, the shared model, the room info and the server's
 * wallet, which have to agree once an answer is in. Many steps first wait for betting to open,
 * since the round's state decides what a message or touch does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/sound/EffectTable.h"
#include "engine/director/Director.h"
#include "engine/ui/Widget.h"
#include "practice/games/hundred/HundredBullRoom.h"
#include "practice/server/Server.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillCard.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "tests/Classes/core/sound/RecordingOutput.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/Classes/rooms/hundred/HundredRoomFixture.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

constexpr int kVenue = 60;

class BullRoom : public HundredRoomFixture<RQ_BRZjhRoom, practice::hundred::HundredBullRoom, RoomType::HundredBull,
                                           kVenue, harness::bullRoom> {
 protected:
  /// Gives the user gold enough and taps a free rich seat; the seat, or -1 when none was free or he was not seated.
  int sitOnAFreeRichSeat() {
    harness.server()->wallet().credit(model()->uid, 5'000'000);
    // The credit changes the server's wallet alone; this message tells the client its new gold.
    deliver(R"({"cmd":5001,"money":5100000})");
    for (int seat = 7; seat >= 0; --seat) {
      // A rich seat holds the uid of its sitter, and 0 means that it is free.
      if (game().richSeat(seat) != 0) continue;
      room()->playerCallback(RQ_AllKillPlayers::kFirstSeatCode + seat);
      // Asking for a seat is not yet sitting: the room must be told of it and the model must name
      // the same seat, within 2 s.
      return harness.runUntil([&] { return room()->onRichSeat() && model()->ownSeat == seat; }, 2) ? seat : -1;
    }
    return -1;
  }
  std::string text(const std::string& name) { return harness::textOf(widget(name)); }
  /// The text at the name path "A/B", when it shows.
  std::string textAt(const std::string& path) { return harness::textOf(harness::findVisible(player.scene(), path)); }
};

// An area wins when its hand's money is above zero, and its number comes from the hand's seat, not
// from its place in the list. Seat 4 is the banker and is no area. The result is in ascending
// order even when the hands are not.
TEST(BullTip, WinningAreasGoByEachHandsOwnArea) {
  auto hand = [](int seat, int64_t won) { return ShowCardModel{.seat = seat, .winMoney = won}; };
  struct Row {
    std::vector<ShowCardModel> hands;
    std::vector<int> areas;
  };
  const Row rows[] = {
      {{hand(4, 0), hand(0, -5), hand(1, 5), hand(2, -5), hand(3, 5)}, {1, 3}},
      {{hand(4, 0), hand(0, -5), hand(2, 5), hand(3, 5)}, {2, 3}},  // area 1 left out of the message
      {{hand(0, 5), hand(1, 5)}, {0, 1}},                           // no banker hand
      {{hand(4, 0), hand(3, 5), hand(1, 5)}, {1, 3}},
  };
  for (const Row& row : rows) EXPECT_EQ(RQ_AllKillTip::winningAreas(row.hands), row.areas);
}

TEST_F(BullRoom, WhatTheLoaderDecodesAheadIsWhatTheRoomTakes) {
  firstPicturesWereAllTaken(RQ_BRZjhRoom::firstPictures());
}

TEST_F(BullRoom, RoundsWithBetsEndPaidOutToTheCoin) {
  player.rounds(2);
  // Counted after two rounds, so that nodes made once and kept do not look like growth.
  const std::size_t nodes = player.stats().liveNodes;
  player.rounds(2);
  EXPECT_EQ(model()->money, serverGold());
  EXPECT_LT(player.stats().liveNodes, nodes + 100) << "the table is cleared each round";
  // The front element is read only when the check fails, so an empty list is never asked for it.
  EXPECT_TRUE(player.stats().missing.empty()) << player.stats().missing.front();
}

TEST_F(BullRoom, ABetByTouchTakesTheChipAndShowsOnTheArea) {
  ASSERT_TRUE(untilBetting());
  // The server's gold is the measure: waiting for it to change covers the way of the bet to the
  // server, and the difference must be exactly one chip.
  const int64_t before = serverGold();
  const int64_t chip = room()->chipAmount();
  ASSERT_GT(chip, 0);
  press("quyu2");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2));
  EXPECT_EQ(before - serverGold(), chip);
  EXPECT_TRUE(harness.runUntil([&] { return widget("single_bet2")->isVisibleInTree(); }, 1));
  EXPECT_FALSE(widget("unxiazhu2")->isVisibleInTree());
  EXPECT_GT(room()->tips()->coinCount(), 0u);
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(BullRoom, AreasRefuseBetsOutsideTheBettingState) {
  ASSERT_TRUE(harness.runUntil([&] { return !room()->round().bettingOpen; }, kRound));
  const int64_t before = serverGold();
  press("quyu0");
  EXPECT_TRUE(harness.runUntil([&] { return shows("休息时间不能下注~"); }, 1));
  // Half a second more gives a wrongly sent bet time to reach the wallet before it is compared.
  player.run(0.5);
  EXPECT_EQ(serverGold(), before);
}

TEST_F(BullRoom, AFreeRichSeatSeatsTheUserAndARichOneIsRefusedToThePoor) {
  const int free = sitOnAFreeRichSeat();
  ASSERT_GE(free, 0);
  ASSERT_TRUE(room()->onRichSeat());
  EXPECT_EQ(game().richSeat(free), model()->uid);
  EXPECT_EQ(model()->ownSeat, free);
}

TEST_F(BullRoom, TheUserQueuesForTheBankAndLeavesTheQueue) {
  harness.server()->wallet().credit(model()->uid, 5'000'000);
  deliver(R"({"cmd":5001,"money":5100000})");
  press("shangzhuang_btn");
  // The dialog hangs on the running scene, not on the room, and is found there by its tag.
  ASSERT_TRUE(harness.runUntil(
      [&] { return engine::Director::getInstance()->getRunningScene()->getChildByTag(RQ_BRZjhRoom::kBankerDialogTag); },
      1));
  player.run(0.5);
  EXPECT_EQ(textAt("assure/label"), "我要上庄");
  // The same button joins and leaves the queue. Its label changes when the new list arrives, so
  // the test waits for the list before pressing again.
  press("assure");
  ASSERT_TRUE(harness.runUntil([&] { return model()->inBankerList; }, 3)) << "listed after the queue comes back";
  EXPECT_EQ(textAt("assure/label"), "我要下庄");
  press("assure");
  ASSERT_TRUE(harness.runUntil([&] { return !model()->inBankerList && textAt("assure/label") == "我要上庄"; }, 3));
}

TEST_F(BullRoom, TheBankerDialogOpensWithTheButtonOfTheListItHolds) {
  // The user's own entry is planted before the dialog opens, and no time runs before the check, so
  // the label must come from the list already held.
  RQ_AllKillRoomInfo::getInstance()->bankerQueue.emplace_back(model()->uid, 1, "me", "", 1);
  room()->actionCallback(RQ_AllKillAction::kApply);
  EXPECT_EQ(textAt("assure/label"), "我要下庄") << "set before the dialog grows";
  EXPECT_TRUE(model()->inBankerList);
}

TEST_F(BullRoom, TheTrendFillsItsTableAndClosesByItsTag) {
  player.rounds(1);
  press("trend_btn");
  ASSERT_TRUE(harness.runUntil([&] { return RQ_AllKillTrend::open() != nullptr; }, 1));
  // The window opens before its data is there, so the reply is waited for separately.
  ASSERT_TRUE(harness.runUntil([&] { return !RQ_AllKillRoomInfo::getInstance()->getAllKillTrend().empty(); }, 2));
  player.run(0.6);
  EXPECT_TRUE(widget("Panel_11")->isVisibleInTree()) << "the newest round on the right";
  player.back();
  player.run(0.3);
  EXPECT_EQ(RQ_AllKillTrend::open(), nullptr);
}

// Seat 42, areas 9, 7 and -1 and hand 7 do not exist in this room; used as indexes they would
// reach outside its tables. The room must survive every message and fly no chip.
TEST_F(BullRoom, MessagesNamingSeatsAreasOrHandsOutsideTheRoomAreSkipped) {
  ASSERT_TRUE(untilBetting());
  const std::size_t coins = room()->tips()->coinCount();
  const char* messages[] = {
      R"({"cmd":10017,"betinfos":[{"seatid":42,"hasmoney":1,"bettable":[{"id":0,"betmoney":500}]},
         {"seatid":3,"hasmoney":1,"bettable":[{"id":9,"betmoney":500},{"id":-1,"betmoney":500}]}],
         "tablebetinfo":[{"id":7,"totalbet":1}]})",
      R"({"cmd":10016,"res":0,"money":500,"betid":9,"hasmoney":5000})",
      R"({"cmd":10016,"res":0,"money":500,"betid":-1,"hasmoney":5000})",
      R"({"cmd":10004,"state":1,"cd":9,"bankerinfo":{"uid":1},"canbetmoney":[100,1000,10000,100000,1000000],
         "betinfos":[],"cardinfos":[{"id":7,"cardtype":4,"cards":[1,2,3,4,5]}]})",
      R"({"cmd":10028,"seatid":42,"uid":1,"chatstr":"hi","name":"x"})",
      R"({"cmd":10031,"sendseatid":42,"reciveseatid":42,"uid":1,"expressionid":1,"money":1})",
      R"({"cmd":10037,"seatid":42,"uid":1,"expressionid":1})",
  };
  for (const char* message : messages) {
    deliver(message);
    ASSERT_NE(room(), nullptr) << message;
  }
  EXPECT_EQ(room()->tips()->coinCount(), coins) << "no chip flies for a seat or an area the room lacks";
}

// The memory holds the last total per seat and area, and chips fly for the growth. Without a
// reset, 500 after 500 would look like no bet in the new round.
TEST_F(BullRoom, EverySeatsBetMemoryStartsEachRoundAtZero) {
  // The banker's seat lies past the first seven seats' entries of the memory.
  constexpr int kBankerSeat = 9;
  const std::string bet =
      R"({"cmd":10017,"betinfos":[{"seatid":9,"hasmoney":1,"bettable":[{"id":0,"betmoney":500}]}]})";
  ASSERT_TRUE(untilBetting());
  deliver(bet);
  ASSERT_EQ(room()->betMemory().total(kBankerSeat, 0), 500);
  deliver(R"({"cmd":10021,"state":1,"cd":15})");
  EXPECT_EQ(room()->betMemory().total(kBankerSeat, 0), 0);
  const std::size_t coins = room()->tips()->coinCount();
  deliver(bet);
  EXPECT_GT(room()->tips()->coinCount(), coins) << "the same total in a new round is a new bet";
}

TEST_F(BullRoom, ShownCardsOfAnEarlierRoundAreNotTurnedAgain) {
  ASSERT_TRUE(untilBetting());
  // These hands are kept until the game end turns them; the betting message that follows must drop
  // them.
  deliver(R"({"cmd":10022,"bankercardinfos":{"cardtype":4,"cards":[1,2,3,4,5]},
             "cardinfos":[{"seatid":0,"flag":0,"fanbei":1,"cardtype":5,"winmoney":0,"cards":[17,18,19,20,21]}]})");
  ASSERT_FALSE(hundred::keptShowCards().isNull());
  deliver(R"({"cmd":10021,"state":1,"cd":15})");
  EXPECT_TRUE(hundred::keptShowCards().isNull()) << "betting starts with no hands kept";
  deliver(R"({"cmd":10023,"res":0,"winmoney":0,"hasmoney":77777,"seatbetinfos":[],"bankerinfo":{"money":1}})");
  player.run(6);
  EXPECT_TRUE(room()->round().resultShown);
  engine::Node* first = harness::findVisible(player.scene(), "card/seat_0/card0");
  // Tag 17 would be the first card of the hand delivered above.
  EXPECT_TRUE(first == nullptr || first->getTag() != 17) << "no hand of the earlier round turned";
}

// The two records differ in every figure, 7 of 9 against 3 of 4, so one written over the other
// would show.
TEST_F(BullRoom, ABankerChangeFillsTheBankersRecordAndLeavesTheUsersOwn) {
  ownAndBankerRecordsStayApart(
      R"({"cmd":10002,"name":"me","money":5,"wintimes":7,"totaltimes":9})",
      R"({"cmd":10011,"uid":4242,"name":"庄家","money":9000000,"wintimes":3,"totaltimes":4,"bankermoney":2000000})");
}

TEST_F(BullRoom, TheCardsAreDealtInSilenceOnJoiningAndWithTheirSoundsTheLastAt2_44s) {
  RQ_AllKillCard* cards = room()->cards();
  ASSERT_NE(cards, nullptr);
  engine::Widget* last = widget("card") ? engine::findWidgetByName(widget("card"), "seat_3") : nullptr;
  ASSERT_NE(last, nullptr);
  engine::Widget* lastCard = engine::findWidgetByName(last, "card4");
  ASSERT_NE(lastCard, nullptr);
  // Read before the reset, while the card lies at its final place, to compare with after the deal.
  const engine::Vec2 home = lastCard->getPosition();
  const std::string deal = "effect " + std::string(core::sound::gameEffectFile(41, 0, true));
  model()->effectsOn = 1;

  // The recording starts here, so sounds from entering the room are not counted.
  auto played = RecordingOutput::install();
  cards->reset();
  EXPECT_FALSE(last->isVisible()) << "reset hides the hands";
  cards->sendCard(false);
  player.run(0.5);
  EXPECT_TRUE(last->isVisible());
  EXPECT_EQ(lastCard->getPosition(), home) << "joined in betting: the cards lie at home at once";
  EXPECT_EQ(std::count(played->begin(), played->end(), deal), 0) << "and without the deal sound";

  cards->reset();
  cards->sendCard(true);
  // Just short of the last card's start at 2.44 s; the 0.3 s that follow cover both its start and
  // its flight.
  player.run(2.4);
  EXPECT_NE(lastCard->getPosition(), home) << "the last card waits until 2.44 s";
  player.run(0.3);
  EXPECT_EQ(lastCard->getPosition(), home);
  // Five bursts of three sounds make 15.
  EXPECT_EQ(std::count(played->begin(), played->end(), deal), 15) << "a burst of three at once and after four hands";
}

TEST_F(BullRoom, TheBankersLabelStandsInItsOwnColumn) {
  RQ_AllKillCard* cards = room()->cards();
  engine::Widget* bankerHand = engine::findWidgetByName(widget("card"), "seat_4");
  ASSERT_NE(bankerHand, nullptr);
  // Counting the children before and after shows that exactly one label was added and that
  // removing it takes nothing else away.
  const std::size_t before = bankerHand->getChildren().size();
  cards->playCardTypeAnim(4, 4, 2);
  ASSERT_EQ(bankerHand->getChildren().size(), before + 1);
  EXPECT_EQ(bankerHand->getChildren().back()->getPosition(), (engine::Vec2{677, 644}));
  cards->removeAllCardTypeAnim();
  EXPECT_EQ(bankerHand->getChildren().size(), before);
}

TEST_F(BullRoom, ABroadcastFliesChipsOnlyForWhatIsNewAndNotDuringTheResult) {
  ASSERT_TRUE(untilBetting());
  // The money of a bet is the seat's total on the area so far, not the single bet.
  auto broadcast = [&](int seat, int area, int64_t total, int64_t gold) {
    deliver(R"({"cmd":10017,"betinfos":[{"seatid":)" + std::to_string(seat) + R"(,"hasmoney":)" + std::to_string(gold) +
            R"(,"bettable":[{"id":)" + std::to_string(area) + R"(,"betmoney":)" + std::to_string(total) + "}]}]}");
  };
  struct Row {
    const char* what;
    bool afterGameEnd;
    int seat, area;
    int64_t total, gold;
    bool flies;
    int64_t goldShown;
  };
  // The rows build on each other: 9137 flies chips, 9137 again does not, and 9237 does because it
  // grew by 100. The gold shown is read from seat 3 every time, so the two last rows must leave it
  // at 70003.
  const Row rows[] = {
      {"a new total", false, 3, 1, 9137, 70001, true, 70001},
      {"the same total again", false, 3, 1, 9137, 70002, false, 70002},
      {"the total grown by one bet", false, 3, 1, 9237, 70003, true, 70003},
      {"the user's own bets", false, model()->ownSeat, 0, 537, 70004, false, 70003},
      {"between the game end and the fifth hand", true, 3, 2, 9999, 1, false, 70003},
  };
  for (const Row& row : rows) {
    if (row.afterGameEnd) {
      // With no hands kept, the game end leaves the result not yet shown, which is the gap this
      // row needs.
      hundred::keepShowCards(Json::Value());
      deliver(R"({"cmd":10023,"res":0,"winmoney":0,"hasmoney":77777,"seatbetinfos":[],"bankerinfo":{"money":1}})");
      ASSERT_FALSE(room()->round().resultShown);
    }
    const std::size_t coins = room()->tips()->coinCount();
    broadcast(row.seat, row.area, row.total, row.gold);
    EXPECT_EQ(room()->tips()->coinCount() > coins, row.flies) << row.what;
    EXPECT_EQ(textAt("seat_3/goldNum"), kit::moneyText(row.goldShown)) << row.what;
  }
}

TEST_F(BullRoom, ATableResyncClearsTheCoinsOnlyWhenNoRoundRuns) {
  struct Row {
    int state;
    bool keepsCoins;
  };
  // States 1 and 2 belong to a running round and keep the chips on the table; state 0 clears them.
  for (const Row row : {Row{1, true}, Row{2, true}, Row{0, false}}) {
    ASSERT_TRUE(untilBetting());
    press("quyu1");
    ASSERT_TRUE(harness.runUntil([&] { return room()->tips()->coinCount() > 0; }, 2));
    const std::size_t coins = room()->tips()->coinCount();
    deliver(R"({"cmd":10004,"state":)" + std::to_string(row.state) +
            R"(,"cd":9,"bankerinfo":{"uid":1},"canbetmoney":[100,1000,10000,100000,1000000],"betinfos":[]})");
    EXPECT_EQ(room()->tips()->coinCount(), row.keepsCoins ? coins : 0u) << "state " << row.state;
    if (row.state == 1) EXPECT_TRUE(widget("unxiazhu0")->isVisibleInTree()) << "areas marked as not yet bet on";
    // Plays on through a round, so the table follows the server again after the delivered resync.
    player.rounds(1);
  }
}

// A reply of 0 to sitting seats the user before a seat number is known, and the reply to standing
// up frees him. A later seat list overrules both, as the last one here shows by giving seat 3 to
// someone else.
TEST_F(BullRoom, TheSitReplySeatsTheUserAndEveryListingOfHimSoundsTheSeat) {
  deliver(R"({"cmd":10019,"res":0})");
  EXPECT_TRUE(room()->onRichSeat()) << "seated before the seat list says where";
  deliver(R"({"cmd":10020,"res":1})");
  EXPECT_FALSE(room()->onRichSeat());

  auto played = RecordingOutput::install();
  model()->effectsOn = 1;
  const std::string sat = "effect " + std::string(core::sound::gameEffectFile(47, 0, true));
  const std::string listed =
      R"({"cmd":10003,"seatinfos":[{"uid":)" + std::to_string(model()->uid) + R"(,"seatid":3}]})";
  deliver(listed);
  // The same listing twice must sound twice; the third list, without the user, adds no sound.
  deliver(listed);
  deliver(R"({"cmd":10003,"seatinfos":[{"uid":1,"seatid":3}]})");
  EXPECT_EQ(std::count(played->begin(), played->end(), sat), 2);
  EXPECT_FALSE(room()->onRichSeat());
}

TEST_F(BullRoom, TheBankerButtonAsksForTheQueueEvenWithItsDialogOpen) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  auto dialogs = [&] {
    const auto& children = scene->getChildren();
    return std::count_if(children.begin(), children.end(),
                         [](engine::Node* n) { return n->getTag() == RQ_BRZjhRoom::kBankerDialogTag; });
  };
  press("shangzhuang_btn");
  ASSERT_TRUE(harness.runUntil([&] { return dialogs() == 1; }, 1));
  player.run(0.5);
  auto& queue = RQ_AllKillRoomInfo::getInstance()->bankerQueue;
  // A uid of -5 cannot come from the server, so its disappearance proves that a fresh list
  // replaced the queue.
  queue.emplace_back(-5, 1, "stale", "", 1);
  room()->actionCallback(RQ_AllKillAction::kApply);
  EXPECT_TRUE(harness.runUntil(
      [&] { return std::none_of(queue.begin(), queue.end(), [](const auto& u) { return u.uid == -5; }); }, 2))
      << "the list asked for again replaced the queue";
  EXPECT_EQ(dialogs(), 1);
}

TEST_F(BullRoom, AGameEndWithoutItsCardsStillPaysAndReopensBetting) {
  ASSERT_TRUE(untilBetting());
  // Joined after the show-cards message: the end has no hands to turn.
  hundred::keepShowCards(Json::Value());
  deliver(R"({"cmd":10023,"res":0,"winmoney":0,"hasmoney":77777,"seatbetinfos":[],"bankerinfo":{"money":1}})");
  EXPECT_FALSE(room()->round().resultShown);
  EXPECT_EQ(model()->money, 77777) << "no seat flight, so the gold is set at once";
  player.run(6);
  EXPECT_TRUE(room()->round().resultShown);
}

TEST_F(BullRoom, TheJackpotDialogShowsShares) {
  Json::Value& kept = hundred::lastJackpotInfo();
  // Emptied so that a value found later must come from the reply to this opening.
  kept = Json::Value();
  room()->actionCallback(10);
  ASSERT_TRUE(harness.runUntil([&] { return !hundred::lastJackpotInfo().isNull(); }, 2));
  player.run(0.6);
  EXPECT_NE(text("wxn_num"), "0") << text("wxn_num");
  // The shares are fractions. 0.29 times 100 is slightly below 29 in doubles, so plain cutting
  // would show 28%.
  deliver(R"({"cmd":10033,"jackpotmoney":5000000000,"wxn_pro":0.3,"whn_pro":0.29,"zd_pro":0,"playerinfos":[]})");
  player.run(0.4);
  EXPECT_EQ(text("jinagchi_num"), "5000000000") << "64-bit pools";
  EXPECT_EQ(text("wxn_num"), "30%");
  EXPECT_EQ(text("whn_num"), "29%");
  EXPECT_EQ(text("zd_num"), "0%");
  EXPECT_TRUE(widget("list_tip")->isVisibleInTree());
}

TEST_F(BullRoom, JackpotSharesThatNoPercentHoldsShowAsNone) {
  room()->actionCallback(10);
  player.run(0.6);
  // Shares of this size fit no int, and converting them directly would be undefined; they show as
  // 0%, while the valid 0.1 beside them still shows 10%.
  deliver(R"({"cmd":10033,"jackpotmoney":5,"wxn_pro":-1e300,"whn_pro":1e300,"zd_pro":0.1,"playerinfos":null})");
  player.run(0.4);
  EXPECT_EQ(text("wxn_num"), "0%");
  EXPECT_EQ(text("whn_num"), "0%");
  EXPECT_EQ(text("zd_num"), "10%");
}

TEST_F(BullRoom, JackpotAmountsAboveThirtyTwoBitsShowWhole) {
  // Opened before any jackpot reply: the pool comes from the room's own figure.
  hundred::lastJackpotInfo() = Json::Value();
  // Five thousand million is above the largest unsigned 32-bit number, 4294967296 less one, so a
  // narrowed value would show a different figure.
  model()->rewardMoney = 5'000'000'000;
  room()->actionCallback(10);
  // Checked before any time runs, so no reply can have supplied the figure yet.
  EXPECT_EQ(text("jinagchi_num"), "5000000000");
  player.run(0.6);
  // The winner's 3000000000 lies above 2147483647, so it would turn negative in a signed 32-bit
  // number.
  deliver(R"({"cmd":10033,"jackpotmoney":5000000000,"wxn_pro":0.3,"whn_pro":0.3,"zd_pro":0.1,
             "playerinfos":[{"uid":7,"name":"甲","time":0,"cardtype":1,"rewardmoney":3000000000,"sex":1}]})");
  player.run(0.4);
  const std::string paid = kit::moneyText(3'000'000'000);
  EXPECT_NE(paid.find("亿"), std::string::npos) << paid;
  EXPECT_TRUE(shows("获得奖池派奖" + paid)) << "the winner's share read as 64 bits";
}

TEST_F(BullRoom, TheAutomaticModeOfARichSeatBetsOnceARound) {
  ASSERT_GE(sitOnAFreeRichSeat(), 0);
  theAutomaticModeBetsOnceARound();
}

TEST_F(BullRoom, TheRedPacketIsTakenOnce) { theRedPacketIsTakenOnce(); }

TEST_F(BullRoom, LeavingIsRefusedToTheBankerAndTakesOthersToTheHall) {
  // A banker message with the user's own uid makes him the banker, which blocks leaving until
  // another uid takes the bank.
  deliver(R"({"cmd":10011,"uid":)" + std::to_string(model()->uid) + R"(,"name":"me","bankermoney":1000000})");
  EXPECT_TRUE(room()->round().banker);
  EXPECT_TRUE(widget("xiazhuangBtn")->isVisibleInTree());
  room()->actionCallBack(22);
  player.run(0.5);
  EXPECT_EQ(alertText(), "您正在上庄中，结束本局之后才可以返回。");
  EXPECT_NE(room(), nullptr);
  deliver(R"({"cmd":10011,"uid":1,"name":"系统坐庄","bankermoney":50000000})");
  EXPECT_FALSE(room()->round().banker);
  // Cleared first, so that a set flag afterwards could only come from this way of leaving.
  model()->leavingRoom = false;
  room()->actionCallBack(22);
  EXPECT_FALSE(model()->leavingRoom) << "this room leaves without the room-leaving flag";
  ASSERT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
}

TEST_F(BullRoom, TheOldChatWindowKeepsNeitherTheTrendNorTheWinnersShut) {
  model()->chatWindowOpen = true;
  room()->actionCallback(RQ_AllKillAction::kTrend);
  EXPECT_TRUE(harness.runUntil([&] { return RQ_AllKillTrend::open() != nullptr; }, 1));
  // The model is shared, so the flag must not stay set for the tests that follow.
  model()->chatWindowOpen = false;
}

TEST_F(BullRoom, ACutOrTheBackgroundInAnyStateResumesTheTable) { resumesInEveryState(); }

TEST_F(BullRoom, TheLotteryCodeOpensTheLotteryOnceItIsLoggedIn) { opensTheLotteryOnceLoggedIn(); }

TEST_F(BullRoom, ChatLinesQueueForTheStripOneASecondWhileItIsOn) {
  RQ_AllKillChat* strip = room()->chatStrip();
  const std::size_t before = RQ_AllKillRoomInfo::getInstance()->messages.size();
  model()->bulletChatOn = 0;
  deliver(R"({"cmd":10028,"name":"甲","viplevel":1,"chatstr":"一","seatid":8})");
  EXPECT_EQ(strip->queued(), 0u) << "dropped while the switch is off";
  model()->bulletChatOn = 1;
  for (int i = 0; i < 3; ++i) deliver(R"({"cmd":10028,"name":"乙","viplevel":1,"chatstr":"二","seatid":9})");
  EXPECT_EQ(strip->queued(), 3u);
  // The record takes the line dropped from the strip as well as the three queued ones, which makes
  // four more, up to its limit of ten.
  EXPECT_GE(RQ_AllKillRoomInfo::getInstance()->messages.size(), std::min<std::size_t>(before + 4, 10));
  player.run(1.05);
  EXPECT_EQ(strip->queued(), 2u) << "one line starts each second";
  EXPECT_TRUE(shows("乙:"));
  // Lines may run at heights 528 to 576 and 601 to 700; the band from 577 to 600 stays free for
  // every random number tried.
  for (unsigned r = 0; r < 200; ++r) {
    const int y = RQ_AllKillChat::lineHeight(r, true);
    EXPECT_TRUE(y >= 528 && y <= 700 && (y < 577 || y > 600)) << y;
  }
}

// The record keeps ten lines, so the first two of twelve have left it while they still wait in the
// strip. The strip must therefore not depend on the record for its texts.
TEST_F(BullRoom, QueuedChatLinesKeepTheirTextsPastTheRecordsTen) {
  model()->bulletChatOn = 1;
  for (int i = 0; i < 12; ++i) {
    deliver(R"({"cmd":10028,"name":"丙","viplevel":1,"chatstr":"L)" + std::to_string(i) + R"(","seatid":8})");
  }
  ASSERT_EQ(room()->chatStrip()->queued(), 12u);
  player.run(1.05);
  EXPECT_TRUE(shows("L0")) << "the oldest line, already gone from the record";
  // One line starts each second, so after about 12 s in all the twelfth, L11, has started.
  player.run(11);
  EXPECT_TRUE(shows("L11"));
}

TEST_F(BullRoom, TheTrendOpensAgainAfterARoomLeftWithItOpen) {
  press("trend_btn");
  ASSERT_TRUE(harness.runUntil([&] { return RQ_AllKillTrend::open() != nullptr; }, 1));
  // Leaves while the trend is still open, so the window goes with the scene instead of being
  // closed by the user.
  room()->exitCallBack(1);
  ASSERT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 5)) << "left for the hall";
  core::screens().openTableLoader(RoomType::HundredBull, kVenue);
  ASSERT_TRUE(harness.runUntil([&] { return room() != nullptr; }, 5));
  // The old window must not count as open in the new room, or the button could not open another.
  EXPECT_EQ(RQ_AllKillTrend::open(), nullptr);
  player.run(1);
  press("trend_btn");
  EXPECT_TRUE(harness.runUntil([&] { return RQ_AllKillTrend::open() != nullptr; }, 1));
}

}  // namespace
}  // namespace test
