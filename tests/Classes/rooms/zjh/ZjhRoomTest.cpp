/*
 * Runs the ZJH room by tapping its widgets and advancing harness time, then checks that the
 * client's state agrees with the practice server's. The tests on ZjhRoom play real hands against
 * bots, so they wait for a condition instead of assuming a course of play. The own friend room
 * stays quiet until the player is ready, which suits the connection tests. On top of it
 * ZjhScriptedTable builds JSON messages and hands them straight to the room's handler, so a table
 * position can be set up exactly. Results are read from the shared model() and data() singletons,
 * from serverGold() and table() on the server's side, and from what is visible on screen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "RQ_Globally/GlobalInstance.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/util/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hall/login/RoomLogin.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/JPacket.h"
#include "practice/games/zjh/ZjhRoom.h"
#include "practice/server/Server.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomAction.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"
#include "rooms/zjh/RQ_ZjhRoomTable.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/Classes/rooms/zjh/ZjhRoomFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/ZjhTable.h"

namespace test {
namespace {

using namespace zjhroom;

TEST_F(ZjhRoom, WhatTheLoaderDecodesAheadIsWhatTheRoomTakes) {
  firstPicturesWereAllTaken(RQ_ZJhRoomScene::firstPictures());
}

TEST_F(ZjhRoom, HandsWithBotsEndPaidOutToTheCoin) {
  player.rounds(3);
  EXPECT_EQ(model()->money, serverGold());
  EXPECT_LT(serverGold(), 100'000) << "at least the antes went";
  // The streamed message is evaluated only when the expectation fails, so front() is not reached
  // on an empty list.
  EXPECT_TRUE(player.stats().missing.empty()) << player.stats().missing.front();
}

TEST_F(ZjhRoom, AHugeBetRatioOrStakeFromTheServerThrowsFewChips) {
  // Once a ratio of 2^31 - 1 and a stake of 2^63 - 1 threw chips for hours.
  const int other = (data()->ownSeat + 1) % 5;
  // The bet comes from the seat after his own, wrapping round the five seats: from own seat 4 it
  // is (4 + 1) % 5 = 0.
  JPacket bet;
  bet.tojson()["cmd"] = 4011;
  bet.tojson()["action"] = 2001;
  bet.tojson()["seatid"] = other;
  bet.tojson()["bet_ratio"] = INT32_MAX;
  bet.tojson()["cur_bet"] = Json::Int64{INT64_MAX};
  // Real time is measured here, not harness time. The handler is called directly, so whatever work
  // it does for the huge amounts before returning falls between the two clock readings.
  const auto start = std::chrono::steady_clock::now();
  room()->handler_cmd(bet);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(ZjhRoom, ThePlayerLooksRaisesAndFolds) {
  ASSERT_TRUE(untilOwnTurn());
  press("kanpai_btn");
  ASSERT_TRUE(harness.runUntil([&] { return shown("card0_0/type"); }, 2)) << "his own cards turn face up";
  EXPECT_FALSE(pressable("kanpai_btn"));
  EXPECT_EQ(own()->see, 1);

  // Looking at the cards does not use up the turn, but the raise button may not be offered on this
  // one, so the wait covers a later turn too.
  ASSERT_TRUE(untilOwnTurn([&] { return pressable("jiazhu_btn"); }));
  press("jiazhu_btn");
  ASSERT_TRUE(harness.runUntil([&] { return shown("raise_bg"); }, 1));
  EXPECT_FALSE(pressable("chouma1")) << "100, the single bet, is no raise";
  player.run(0.3);
  press("chouma1");
  EXPECT_FALSE(shown("raise_bg")) << "a greyed chip is no chip: the tap closes the panel";
  press("jiazhu_btn");
  ASSERT_TRUE(harness.runUntil([&] { return shown("raise_bg"); }, 1));
  player.run(0.3);
  // Read after the panel has been opened a second time and just before the chip is tapped, so that
  // the difference below is the raise alone and not an earlier ante or call.
  const int64_t before = serverGold();
  press("chouma5");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2));
  // He looked at his cards above, so the 2,000 chip costs him 2,000 * 2 = 4,000.
  EXPECT_EQ(before - serverGold(), 2'000 * 2) << "the highest chip, twice over for one who has seen";
  EXPECT_FALSE(shown("raise_bg"));

  ASSERT_TRUE(untilOwnTurn());
  press("qipai_btn");
  ASSERT_TRUE(harness.runUntil([&] { return own()->status == 1; }, 2));
  EXPECT_TRUE(shown("card0_0/black")) << "his cards darken under the folded hand";
  // A fold ends the round for him at once, even if the bots play on: the client's flag drops and
  // the server no longer counts his seat in the hand.
  EXPECT_FALSE(model()->zjhRoundActive);
  EXPECT_FALSE(table()->inHand(data()->ownSeat));
}

TEST_F(ZjhRoom, BlindCallsAreCountedForTheLotteryAndALookClearsTheCount) {
  // A reference into the singleton, so the value set here is the one the room counts on, and each
  // later read sees the room's changes.
  int& blindRounds = GlobalInstance::getInstance()->blindRounds;
  // Starting from 3 tells the outcomes apart: a counted call gives 4, a cleared count gives 0, and
  // a count restarted by the call would give 1.
  blindRounds = 3;
  ASSERT_TRUE(untilOwnTurn([&] { return pressable("genzhu_btn"); }));
  press("genzhu_btn");
  // Checked straight after the tap, with no time run in between: the count moves with the tap and
  // does not wait for the server's answer.
  EXPECT_EQ(blindRounds, 4);
  ASSERT_TRUE(untilOwnTurn([&] { return pressable("kanpai_btn"); }));
  press("kanpai_btn");
  EXPECT_EQ(blindRounds, 0);
  // The tap clears the count before his record says that he has seen his cards. The direct call
  // below needs the record up to date, or it would be made for a player who still counts as blind.
  ASSERT_TRUE(harness.runUntil([&] { return own()->see == 1; }, 2));
  room()->checkNoSeeCard(0);
  EXPECT_EQ(blindRounds, 0) << "a call on seen cards is no blind round";
}

TEST_F(ZjhRoom, ACompareTakesTheChosenSeatAndMarksTheLoser) {
  // Calls until the rounds allow a compare.
  ASSERT_TRUE(harness.runUntil(
      [&] {
        if (pressable("ready_btn")) press("ready_btn");
        const bool ownTurn = model()->zjhRoundActive && data()->curSeat == data()->ownSeat;
        // The compare is looked for before the call, so the wait ends on the first turn that
        // allows one without staking another call. A hand that ends too early is followed by a new
        // one, within 4 * 90 = 360 s in all.
        if (ownTurn && pressable("bipai_btn")) return true;
        if (ownTurn && pressable("genzhu_btn")) press("genzhu_btn");
        return false;
      },
      4 * kHand));
  press("bipai_btn");
  player.run(0.2);
  // A choice is offered when several opponents are left. With a single one the compare goes out by
  // itself and there is no seat to tap.
  if (data()->choosingTarget) {
    ASSERT_FALSE(data()->compareCandidates.empty());
    const int pos = data()->compareCandidates.front();
    EXPECT_TRUE(shown("player" + std::to_string(pos) + "/choose_bipai")) << "the candidates are marked";
    press("player" + std::to_string(pos));
  }
  // The start has to be seen first. Without this wait the next one could succeed at once, before
  // the compare had even begun.
  ASSERT_TRUE(harness.runUntil([&] { return data()->compareUnderWay; }, 2));
  ASSERT_TRUE(harness.runUntil([&] { return !data()->compareUnderWay; }, 6)) << "the compare animation ends";
  int lost = 0;
  // Status 2 marks the loser of a compare. Either side may lose, so the seats are searched instead
  // of naming one.
  for (const auto& [seat, record] : data()->seats) lost += record->status == 2 ? 1 : 0;
  EXPECT_GE(lost, 1);
}

TEST_F(ZjhRoom, FollowToTheEndCallsEveryTurnByItself) {
  ASSERT_TRUE(harness.runUntil(
      [&] {
        if (pressable("ready_btn")) press("ready_btn");
        return model()->zjhRoundActive && pressable("gendaodi_btn");
      },
      kHand));
  press("gendaodi_btn");
  EXPECT_TRUE(shown("gendaodi_btn/label"));
  const int64_t before = serverGold();
  // The wait also ends with the hand, because the bots can finish it before his turn comes round.
  // In that case nothing need have been staked.
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() < before || !model()->zjhRoundActive; }, kHand));
  // He has not looked in this hand, so a call costs the single bet once: with a bet of 100 the
  // gold falls by 100, not 200.
  if (model()->zjhRoundActive) EXPECT_EQ(before - serverGold(), data()->curBet) << "one call, without a tap";
}

TEST_F(ZjhRoom, ReadyCallAllInAndCompareWithOneOrSeveralCandidatesGoByTouch) {
  ASSERT_TRUE(harness.runUntil([&] { return pressable("ready_btn"); }, 10));
  press("ready_btn");
  ASSERT_TRUE(harness.runUntil([&] { return shown("ready0") || model()->zjhRoundActive; }, 2)) << "his ready mark";
  EXPECT_FALSE(pressable("ready_btn"));

  bool called = false, allIn = false, several = false, one = false;
  // Which buttons a turn offers depends on the bots, so hands are played until each of the four
  // actions has been taken once. The limit of 300 turns ends the loop if one of them does not turn
  // up.
  for (int turn = 0; turn < 300 && !(called && allIn && several && one); ++turn) {
    ASSERT_TRUE(untilOwnTurn([&] { return !data()->compareUnderWay && !data()->choosingTarget; }));
    const int64_t before = serverGold();
    // The order of the branches matters. The rarer all-in is taken when it is first offered, then
    // a compare while either kind is still missing, and the plain call fills the other turns and
    // moves the hand on.
    if (!allIn && pressable("quya_btn")) {
      press("quya_btn");
      ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2)) << "the all-in is staked";
      allIn = true;
    } else if ((!several || !one) && pressable("bipai_btn")) {
      press("bipai_btn");
      player.run(0.2);
      // A copy, so that the positions stay the same for the checks and the tap below whatever the
      // room does with its own list.
      const std::vector<int> candidates = data()->compareCandidates;
      if (data()->choosingTarget) {
        ASSERT_GE(candidates.size(), 2u);
        for (int pos : candidates) {
          EXPECT_TRUE(shown("player" + std::to_string(pos) + "/choose_bipai")) << "candidate " << pos << " marked";
        }
        press("player" + std::to_string(candidates.back()));
        // Both kinds of compare start with the same button. What the room offers decides which one
        // is ticked off: two or more candidates to choose from, or a single one taken without a
        // choice.
        several = true;
      } else {
        ASSERT_EQ(candidates.size(), 1u);
        one = true;
      }
      ASSERT_TRUE(harness.runUntil([&] { return data()->compareUnderWay; }, 2)) << "the compare goes out";
      ASSERT_TRUE(harness.runUntil([&] { return !data()->compareUnderWay; }, 6));
      EXPECT_LT(serverGold(), before) << "a compare costs a bet";
    } else if (pressable("genzhu_btn")) {
      // Worked out before the tap, since the call itself may change the bet. At a single bet of
      // 100 a blind call costs 100 and one on seen cards 200.
      const int64_t cost = data()->curBet * (own()->see == 1 ? 2 : 1);
      press("genzhu_btn");
      ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2)) << "the call is staked";
      EXPECT_EQ(before - serverGold(), cost);
      called = true;
    } else {
      player.run(0.3);  // the buttons of his turn are still to come
      // Nothing was done in this pass, so the wait for the turn to pass on is skipped; it would
      // otherwise wait on a turn that he has not used yet.
      continue;
    }
    // Without this wait the next pass could find the same turn still standing and act on it twice,
    // which would upset the gold differences.
    ASSERT_TRUE(harness.runUntil([&] { return data()->curSeat != data()->ownSeat || !model()->zjhRoundActive; }, 10))
        << "the turn passes on";
  }
  EXPECT_TRUE(called);
  EXPECT_TRUE(allIn);
  EXPECT_TRUE(several) << "a compare among several candidates";
  EXPECT_TRUE(one) << "a compare with the one player left";
  // The last action may leave a hand running. The client's money is compared with the server's
  // only once the round is over and the payout has had time to arrive.
  ASSERT_TRUE(harness.runUntil([&] { return !model()->zjhRoundActive; }, kHand));
  player.run(6);
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(ZjhRoom, TheMenuSwitchesToAnotherTable) {
  // Kept for its address alone: it is compared with the new table's address and not dereferenced
  // after the switch, when the old table may be gone.
  const practice::zjh::Table* first = table();
  ASSERT_NE(first, nullptr);
  press("menu_btn");
  ASSERT_TRUE(harness.runUntil([] { return rooms::RoomMenu::find() != nullptr; }, 1));
  player.run(0.4);
  press("menu_switch");
  ASSERT_TRUE(harness.runUntil([&] { return table() != nullptr && table() != first; }, 5)) << "another table";
  ASSERT_TRUE(harness.runUntil([&] { return room() != nullptr && shown("player0"); }, 3));
  EXPECT_EQ(rooms::RoomMenu::find(), nullptr);
  // Both sides are read afresh on each try, because the room's own seat may take a moment to catch
  // up with the seat the server gave him.
  EXPECT_TRUE(harness.runUntil([&] { return table()->seatOf(model()->uid) == data()->ownSeat; }, 3))
      << "the new room shows him where the server sat him";
  EXPECT_TRUE(harness.runUntil([&] { return pressable("ready_btn"); }, 10));
}

/// A friend room of his own, where nothing is played until he is ready.

TEST_F(ZjhOwnFriendRoom, ASilentServerGetsThreeReconnectsAndThenTheRoomIsLeft) {
  // Three more hosts for the same server, so that every warning reconnects.
  auto& hosts = RQ_NetWorkDataManager::getInstance()->endpoints.at(kFriendRoomVenue)->currentHosts;
  hosts.insert(hosts.end(), 3, hosts.front());
  const int first = model()->roomHeartTime;
  // A fresh heartbeat shows that the connection is alive before the server is silenced, so the
  // silence is measured from a beat that really came in.
  ASSERT_TRUE(harness.runUntil([&] { return model()->roomHeartTime > first; }, 4));
  game().setHeartbeat(false);
  const int heard = model()->roomHeartTime;
  const std::size_t halls = screens->halls.size();
  // Waits until the given number of seconds since the last heartbeat, not since the previous step.
  // The steps therefore do not add up their own delays: at(9) after at(7) runs about 2 s more.
  auto at = [&](int second) { return harness.runUntil([&] { return Utils::getCurrentTime() - heard >= second; }, 40); };
  const char* kToast = "网络异常，正在为您重新连接~";

  ASSERT_TRUE(at(7));
  // Seven and nine seconds lie on either side of the threshold at 8 s, so both a reconnect that
  // comes too early and one that does not come are noticed.
  EXPECT_EQ(room()->pump().reconnectCount(), 0);
  ASSERT_TRUE(at(9));
  EXPECT_EQ(room()->pump().reconnectCount(), 1) << "a silent reconnect at 8 s";
  // The first reconnect is kept from the player, so the toast must not be up yet.
  EXPECT_FALSE(shows(kToast));
  ASSERT_TRUE(at(14));
  player.run(0.5);
  EXPECT_TRUE(shows(kToast)) << "at 14 s the player is told";
  ASSERT_TRUE(at(20));
  player.run(0.5);
  EXPECT_TRUE(shows(kToast)) << "and again at 20 s";
  EXPECT_EQ(room()->pump().reconnectCount(), 1) << "three reconnects, the last two to other hosts";
  EXPECT_EQ(screens->halls.size(), halls);
  ASSERT_TRUE(at(28));
  player.run(0.5);
  EXPECT_EQ(screens->halls.size(), halls + 1) << "at 28 s the room is left for the hall";
  EXPECT_EQ(table(), nullptr) << "with the quit message";
  EXPECT_TRUE(model()->leavingRoom);
}

TEST_F(ZjhRoom, ACutConnectionGivesTheSeatBackAtEveryStageAndNoStakeTwice) {
  struct Stage {
    const char* what;
    std::function<bool()> reached;
  };
  // During the deal the round is active but no seat has the turn, which is the -1 in the first
  // condition. At the show-down the pump is paused, so messages wait while the hand is being
  // shown.
  const Stage stages[] = {
      {"the deal", [] { return model()->zjhRoundActive && data()->curSeat == -1; }},
      {"his own turn", [&] { return model()->zjhRoundActive && data()->curSeat == data()->ownSeat; }},
      {"the show-down", [&] { return room()->pump().paused(); }},
  };
  for (const Stage& stage : stages) {
    ASSERT_TRUE(harness.runUntil(
        [&] {
          if (pressable("ready_btn")) press("ready_btn");
          return stage.reached();
        },
        kHand))
        << stage.what;
    const int seat = data()->ownSeat;
    // Seat and gold are taken right before the cut. If the reconnect repeated an action, the
    // server's gold would differ from this value.
    const int64_t gold = serverGold();
    player.cut();
    // Reconnected and logged in again: the server's table information restores the table.
    ASSERT_TRUE(harness.runUntil([&] { return !game().connectionsOf(model()->uid).empty(); }, 5)) << stage.what;
    player.run(1.5);
    EXPECT_EQ(data()->ownSeat, seat) << stage.what;
    EXPECT_EQ(serverGold(), gold) << stage.what << ": nothing staked by the reconnect";
    // The interrupted hand is played out before the money is compared, so the payout is included
    // on both sides. From the show-down stage the pump is already paused and only its release is
    // waited for.
    ASSERT_TRUE(untilHandCleared()) << stage.what;
    EXPECT_EQ(alertText(), "") << stage.what << ": the reconnect in place worked";
    EXPECT_EQ(model()->money, serverGold()) << stage.what;
    // A heartbeat re-arms the reconnect in place before the next cut.
    player.run(3.5);
  }
}

TEST_F(ZjhRoom, ComingBackFromTheBackgroundAtEveryStageAsksForTheTableAndStays) {
  struct Stage {
    const char* what;
    std::function<bool()> reached;
  };
  const Stage stages[] = {
      {"the deal", [] { return model()->zjhRoundActive && data()->curSeat == -1; }},
      {"his own turn", [&] { return model()->zjhRoundActive && data()->curSeat == data()->ownSeat; }},
      {"the show-down", [&] { return room()->pump().paused(); }},
  };
  // Taken once before the stages, so that a hall opened at any of them shows in every later check
  // as well.
  const std::size_t halls = screens->halls.size();
  for (const Stage& stage : stages) {
    ASSERT_TRUE(harness.runUntil(
        [&] {
          if (pressable("ready_btn")) press("ready_btn");
          return stage.reached();
        },
        kHand))
        << stage.what;
    // The seat must be the same after the return. A room that had quietly sat him down again
    // elsewhere would pass the other checks.
    const int seat = data()->ownSeat;
    // Longer than the last warning, shorter than the ten minutes that end the session.
    player.background(40);
    player.run(2);
    ASSERT_NE(room(), nullptr) << stage.what;
    EXPECT_EQ(screens->halls.size(), halls) << stage.what << ": 40 s away is no lost connection";
    EXPECT_EQ(data()->ownSeat, seat) << stage.what;
    EXPECT_TRUE(shown("player0")) << stage.what;
    ASSERT_TRUE(untilHandCleared()) << stage.what;
    EXPECT_EQ(model()->money, serverGold()) << stage.what;
  }
}

TEST_F(ZjhRoom, LeavingMidHandAsksFirstAndThenQuitsTheTable) {
  ASSERT_TRUE(untilOwnTurn());
  const std::size_t halls = screens->halls.size();
  press("menu_btn");
  ASSERT_TRUE(harness.runUntil([] { return rooms::RoomMenu::find() != nullptr; }, 1));
  player.run(0.4);
  press("menu_back");
  player.run(0.5);
  // The question appears because he is in a running hand: he would lose what he has staked.
  // Nothing is sent to the server until he confirms.
  EXPECT_EQ(alertText(), "你正在游戏中，退出下注的金币将不会返还，是否确定退出?");
  answerAlert("smallBg/assure");
  player.run(0.5);
  // He is gone from the server's table as well, so leaving did more than change the scene.
  EXPECT_EQ(table(), nullptr);
  EXPECT_EQ(screens->halls.size(), halls + 1);
  EXPECT_EQ(room(), nullptr) << "the hall is up";
}

TEST_F(ZjhOwnFriendRoom, TheFreeRaiseStakesTheAmountChosenInTheDialog) {
  ASSERT_TRUE(untilOwnTurn([&] { return pressable("fill_jiazhu_btn"); }));
  press("fill_jiazhu_btn");
  ASSERT_TRUE(harness.runUntil([&] { return shown("bgView/assureBtn"); }, 1));
  player.run(0.3);
  player.tap("jiazhu_btn1").tap("jiazhu_btn2");
  // The dialog adds the taps up: 10,000 + 50,000 = 60,000, written as 6 units of 10,000.
  EXPECT_TRUE(shows("6万")) << "10,000 and 50,000 make six units";
  const int64_t before = serverGold();
  player.tap("assureBtn");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2));
  // He has not looked at his cards, so the chosen amount is staked once and not doubled.
  EXPECT_EQ(before - serverGold(), 60'000);
  EXPECT_TRUE(harness.runUntil([&] { return data()->curBet == 60'000; }, 1))
      << "the table's single bet is the free amount";
}

TEST_F(ZjhOwnFriendRoom, TheOwnerInvitesInPlaceOfTheTasksAndAFriendWhoJoinsDoesNot) {
  EXPECT_TRUE(pressable("friendBtn"));
  EXPECT_FALSE(shown("task_btn"));

  // The same bar as a friend who joins the room sees it.
  model()->roomType = RoomType::FriendJoin;
  engine::RefPtr<engine::Widget> layout(engine::LayoutReader::widgetFromFile(RQ_ZJhRoomScene::kLayout));
  ASSERT_TRUE(layout);
  // The bar is built on a layout of its own, so the one on screen stays as it is. The room type is
  // set before this because the bar chooses its buttons when it is created.
  engine::RefPtr<RQ_ZjhRoomAction> bar(RQ_ZjhRoomAction::create(engine::seekWidgetByName(layout.get(), "action_root")));
  ASSERT_TRUE(bar);
  // The layout is not part of the running scene, so visibility is asked of the widget itself and
  // not through shown(), which searches the scene.
  EXPECT_FALSE(engine::seekWidgetByName(layout.get(), "friendBtn")->isVisible());
  EXPECT_TRUE(engine::seekWidgetByName(layout.get(), "task_btn")->isVisible());
}

TEST_F(ZjhOwnFriendRoom, TheSingleBetIsWrittenSmallerPastSixCharacters) {
  engine::RefPtr<engine::Widget> layout(engine::LayoutReader::widgetFromFile(RQ_ZJhRoomScene::kLayout));
  ASSERT_TRUE(layout);
  engine::RefPtr<RQ_ZjhRoomTable> labels(
      RQ_ZjhRoomTable::create(engine::seekWidgetByName(layout.get(), "table_layout")));
  auto* single = dynamic_cast<engine::Text*>(engine::seekWidgetByName(layout.get(), "danzhu"));
  ASSERT_TRUE(labels && single);
  // Length is counted in characters, not bytes: the unit sign takes three bytes in UTF-8 but is
  // one character. So 123,400 gives "12.34" and the sign, six characters, and keeps size 24, while
  // 1,234,500 gives "123.45" and the sign, seven, and drops to 17.
  const struct {
    int64_t amount;
    float size;
  } cases[] = {
      {5'000, 24},              // "5000"
      {123'400, 24},            // "12.34万": six characters in eight bytes
      {123'000'000, 24},        // "1.23亿"
      {1'234'500, 17},          // "123.45万"
      {1'234'567'890'000, 17},  // "12345.68亿"
  };
  for (const auto& c : cases) {
    labels->updateDanZhu(c.amount);
    EXPECT_EQ(single->getFontSize(), c.size) << single->getString();
  }
}

/// His own friend room, quiet while he is not ready, at which a test plays the server's part with messages of its
/// own: the table that they describe is the one the room shows.
class ZjhScriptedTable : public ZjhOwnFriendRoom {
 protected:
  static constexpr int64_t kBig = 3'000'000'000;  // more than 32 bits hold

  void SetUp() override {
    // The base brings up the room, so it has to run before the room is checked and the own seat is
    // read.
    ZjhOwnFriendRoom::SetUp();
    ASSERT_NE(room(), nullptr);
    own_ = data()->ownSeat;
  }
  // Goes past the socket and calls the room's handler directly, so what the handler does at once
  // can be checked on the next line. Animations and delayed steps still need player.run().
  void deliver(Json::Value message) {
    JPacket packet;
    packet.tojson() = std::move(message);
    room()->handler_cmd(packet);
  }
  static Json::Value message(int cmd) {
    Json::Value m(Json::objectValue);
    m["cmd"] = cmd;
    return m;
  }
  /// The seat at a screen position, his own at 0.
  int seatAt(int pos) const { return (own_ + pos) % 5; }
  /// A player in the hand at that position, as the table information lists him.
  Json::Value entry(int pos, int status = zjh::kPlaying, int see = 0) const {
    Json::Value p(Json::objectValue);
    p["seatid"] = seatAt(pos);
    p["uid"] = pos == 0 ? model()->uid : 9'000 + pos;
    p["name"] = "p" + std::to_string(pos);
    p["ready"] = 1;
    // Derived from the status, so that a folded seat or the loser of a compare is not listed as
    // still betting.
    p["betting"] = status == zjh::kPlaying ? 1 : 0;
    p["status"] = status;
    p["see"] = see;
    p["bet"] = 100;
    p["money"] = Json::Int64(100'000);
    return p;
  }
  // A current seat of -1 means that nobody has the turn. The table id and the room owner are both
  // his own uid, as this is the friend room he created.
  Json::Value tableInfo(int state, const std::vector<Json::Value>& players, int curSeat = -1) const {
    Json::Value t = message(zjh::kTableInfo);
    t["seatid"] = own_;
    t["state"] = state;
    t["cur_round"] = 2;
    t["cur_seat"] = curSeat;
    t["basebet"] = 100;
    t["total_bet"] = 400;
    t["jackpotmoney"] = 0;
    t["roomid"] = model()->uid;
    t["roomuid"] = model()->uid;
    // Set to an array explicitly, so that a table without players still carries an empty list and
    // not a null.
    t["players"] = Json::Value(Json::arrayValue);
    for (const Json::Value& p : players) t["players"].append(p);
    return t;
  }
  Json::Value turn(int seat) const {
    Json::Value t = message(zjh::kNextTurn);
    t["seatid"] = seat;
    t["see_flag"] = 1;
    t["compare_flag"] = 1;
    return t;
  }
  // Gives null if the widget is not an ImageView, so callers assert the pointer before they read
  // its texture.
  engine::ImageView* picture(const std::string& name) { return dynamic_cast<engine::ImageView*>(widget(name)); }
  // Each thrown chip is a child of this node, so the count rises when a stake is shown, even
  // though the scripted messages move no gold on the server.
  std::size_t chipsOnTable() { return widget("chip_root")->getChildren().size(); }

  int own_ = 0;
};

TEST_F(ZjhScriptedTable, AHandInPlayComesBackAsItWasLeft) {
  Json::Value mine = entry(0, zjh::kPlaying, 1);
  mine["card_type"] = 3;
  for (int card : {0x11, 0x12, 0x13}) mine["holes"].append(card);
  // The turn is at position 3, so his own buttons play no part. The four players cover the cases a
  // returning player can meet: himself with seen cards, a folded seat, a compare's loser and a
  // seat still playing.
  deliver(tableInfo(zjh::kStatePlaying,
                    {mine, entry(1, zjh::kFolded), entry(2, zjh::kLostCompare), entry(3, zjh::kPlaying, 1)},
                    seatAt(3)));
  player.run(0.2);

  EXPECT_TRUE(model()->zjhRoundActive) << "he is in the hand: leaving now costs his stake";
  EXPECT_TRUE(data()->handRunning);
  EXPECT_TRUE(shown("card0_0/type")) << "his own cards face up, as he had looked";
  // The show-down's dim mask over a hand that goes on would dim the table, and his own cards with the next turn.
  EXPECT_FALSE(shown("mengban"));
  ASSERT_TRUE(picture("card1_state") && picture("card2_state"));
  EXPECT_TRUE(shown("card1_state"));
  EXPECT_EQ(picture("card1_state")->getTextureFile(), "zjh_room/zjh_qipai_card.png") << "the folded seat";
  EXPECT_TRUE(shown("card2_state"));
  EXPECT_EQ(picture("card2_state")->getTextureFile(), "zjh_room/zjh_bipai_shu.png") << "the compare's loser";
  EXPECT_FALSE(shown("card1_0")) << "the folded seat's cards are gone";
  EXPECT_TRUE(shown("card3_0")) << "a seat still playing has its cards back";
  EXPECT_FALSE(shown("card3_state"));
}

TEST_F(ZjhScriptedTable, ASeatTakenDuringAHandGetsTheReadyButtonOnlyAfterItsEnd) {
  Json::Value watcher = entry(0);
  watcher["ready"] = 0;
  watcher["betting"] = 0;
  room()->actionBar()->changeReadyBtnState(false);  // as a room that opens on a hand in play has it
  deliver(tableInfo(zjh::kStatePlaying, {watcher, entry(1), entry(2)}, seatAt(1)));
  EXPECT_TRUE(data()->handRunning);
  // The ready notice comes while the others are still playing. It must not bring the button up
  // yet, but it must not be lost either: no second notice is sent below, and the button is still
  // expected after the hand.
  deliver(message(zjh::kReadyNotice));
  player.run(0.2);
  EXPECT_FALSE(pressable("ready_btn")) << "the hand of the others runs";

  Json::Value end = message(zjh::kGameEnd);
  end["win_seatid"] = seatAt(1);
  end["total_bet"] = 400;
  deliver(end);
  Json::Value cards = message(zjh::kShowCards);
  // From here on this local hides the fixture's shown(), which is why the checks below use
  // pressable().
  Json::Value shown(Json::objectValue);
  shown["seatid"] = seatAt(1);
  shown["cardtype"] = 6;
  for (int card : {0x12, 0x25, 0x39}) shown["cards"].append(card);
  cards["cardinfos"].append(shown);
  deliver(cards);
  ASSERT_TRUE(harness.runUntil([&] { return pressable("ready_btn"); }, 6)) << "the table's reset after the hand";
  EXPECT_FALSE(data()->handRunning);
}

TEST_F(ZjhScriptedTable, MessagesNamingNoSeatOfTheTableChangeNothing) {
  deliver(tableInfo(zjh::kStatePlaying, {entry(0), entry(1), entry(2)}, seatAt(1)));
  player.run(0.2);
  // Flattens the state that a stray message could spoil into one vector, so that a single
  // comparison covers the table's values and five fields of each seat.
  auto snapshot = [&] {
    std::vector<int64_t> values{model()->seatCount, data()->curSeat, model()->money,
                                static_cast<int64_t>(data()->queuedReadySeats.size())};
    for (const auto& [seat, record] : data()->seats) {
      values.insert(values.end(), {record->uid, record->money, record->status, record->betting, record->see});
    }
    return values;
  };
  const std::vector<int64_t> before = snapshot();
  // Seats run from 0 to 4, so these are the values just outside either end.
  for (int seat : {5, -1}) {
    std::vector<Json::Value> messages;
    for (int cmd : {zjh::kPlayerSat, zjh::kPlayerLeft, zjh::kNextTurn, zjh::kBetDone, zjh::kChatShown, zjh::kFaceShown,
                    zjh::kMagicFaceShown, zjh::kReadyDone}) {
      // One message carries the fields of all eight commands, with believable values. The seat is
      // then the one thing wrong with it, and a handler cannot drop the message merely because a
      // field is missing.
      Json::Value m = message(cmd);
      m["seatid"] = seat;
      m["target_seatid"] = seatAt(1);
      m["uid"] = 9'100;
      m["type"] = 3;  // for the own seat: removed from the table
      m["action"] = zjh::kFold;
      m["chatid"] = 1;
      m["faceid"] = 1;
      // The seats hold 100,000, so an amount of 1 that got through would show in the snapshot.
      m["money"] = Json::Int64(1);
      messages.push_back(m);
    }
    // The other way round from the loop above: the sender's seat exists and the target's does not.
    Json::Value magic = message(zjh::kMagicFaceShown);
    magic["seatid"] = own_;
    magic["target_seatid"] = seat;
    magic["money"] = Json::Int64(1);
    messages.push_back(magic);
    for (Json::Value& m : messages) {
      deliver(m);
      ASSERT_NE(room(), nullptr) << m.toStyledString();
      // Compared after each message, so a failure prints the very message that caused the change.
      EXPECT_EQ(snapshot(), before) << m.toStyledString();
    }
  }
  // Gives any step that a message may have put off the time to run, and the room must still be
  // standing afterwards.
  player.run(1);
  EXPECT_NE(room(), nullptr);
}

/// The player card and the room menu open when the server sends the player away, by the leave type.
class ZjhDialogsAtTheEnd : public ZjhScriptedTable, public testing::WithParamInterface<int> {};

TEST_P(ZjhDialogsAtTheEnd, ThePlayerCardAndTheMenuCloseBeforeTheTableGoes) {
  press("player0");
  ASSERT_TRUE(harness.runUntil([] { return rooms::RQ_RoomUserInfo::find() != nullptr; }, 1));
  // Weak references do not keep the dialogs alive, so they can be asked about after the room has
  // closed them.
  engine::WeakRef<rooms::RQ_RoomUserInfo> card(rooms::RQ_RoomUserInfo::find());
  engine::WeakRef<rooms::RoomMenu> menu(RQ_ZJhRoomBack::startRoomBack(50, 0));
  ASSERT_NE(menu.get(), nullptr);
  Json::Value leave = message(zjh::kPlayerLeft);
  leave["seatid"] = own_;
  leave["uid"] = model()->uid;
  leave["type"] = GetParam();
  deliver(leave);
  for (engine::Node* gone : {static_cast<engine::Node*>(card.get()), static_cast<engine::Node*>(menu.get())}) {
    // A dialog counts as closed if it has been destroyed or has merely lost its parent. No time is
    // run after the message, so the closing must happen inside the handler itself.
    EXPECT_TRUE(!gone || !gone->getParent()) << "closed at once, not with the old scene after its fade";
  }
}

INSTANTIATE_TEST_SUITE_P(LeaveTypes, ZjhDialogsAtTheEnd, testing::Values(2, 0, 5),
                         [](const testing::TestParamInfo<int>& info) {
                           // GoogleTest builds the test's name from this, so each leave type needs
                           // a distinct name made of letters and digits.
                           return info.param == 2 ? "Rebuilt" : info.param == 0 ? "SentAway" : "Idle";
                         });

TEST_F(ZjhScriptedTable, AmountsBeyondThirtyTwoBitsArriveWhole) {
  Json::Value rich = entry(1);
  rich["money"] = Json::Int64(kBig);
  // The amounts here and below differ by one from field to field, so a value stored under the
  // wrong name is noticed. Cut to a signed 32-bit integer, 3,000,000,000 would commonly turn into
  // -1,294,967,296.
  Json::Value t = tableInfo(zjh::kStatePlaying, {entry(0), rich, entry(2)}, seatAt(2));
  t["total_bet"] = Json::Int64(kBig + 1);
  t["magicexpressioncost"] = Json::Int64(kBig + 2);
  t["champion_money"] = Json::Int64(kBig + 3);
  deliver(t);

  Json::Value call = message(zjh::kBetDone);
  call["seatid"] = seatAt(2);
  call["action"] = zjh::kCall;
  call["cur_bet"] = Json::Int64(kBig + 4);
  call["money"] = Json::Int64(kBig + 5);
  call["bet"] = Json::Int64(kBig + 6);
  call["total_bet"] = Json::Int64(kBig + 7);
  call["bet_ratio"] = 1;
  Json::Value jackpot = message(zjh::kJackpotNotice);
  jackpot["money"] = Json::Int64(kBig + 8);
  jackpot["jackpotmoney"] = Json::Int64(5'000'000'000);

  const struct {
    const char* what;
    int64_t value;
    int64_t expected;
  } before[] = {
      {"a seat's money", data()->seat(seatAt(1))->money, kBig},
      {"the pot", model()->totalBet, kBig + 1},
      {"a magic face's price", model()->magicExpressionCost, kBig + 2},
      {"the champion's money", model()->championMoney, kBig + 3},
  };
  // The values are copied when the array is built, so it has to stand between the table
  // information and the call: the call overwrites the pot.
  for (const auto& c : before) EXPECT_EQ(c.value, c.expected) << c.what;

  deliver(call);
  deliver(jackpot);
  const RQ_PlayerModel* caller = data()->seat(seatAt(2));
  const struct {
    const char* what;
    int64_t value;
    int64_t expected;
  } after[] = {
      {"the single bet", data()->curBet, kBig + 4},
      {"the caller's money", caller->money, kBig + 5},
      {"the caller's stake", caller->bet, kBig + 6},
      {"the pot after the call", model()->totalBet, kBig + 7},
      {"his money by the jackpot notice", model()->money, kBig + 8},
      {"the jackpot", model()->zjhJackpot, 5'000'000'000},
  };
  for (const auto& c : after) EXPECT_EQ(c.value, c.expected) << c.what;

  room()->seats()->showFloatWord(1, -kBig);
  EXPECT_TRUE(shows("-3000000000")) << "a loss of billions floats in full";
}

TEST_F(ZjhScriptedTable, FollowToTheEndIsWhatItsButtonShows) {
  deliver(tableInfo(zjh::kStatePlaying, {entry(0), entry(1), entry(2)}, seatAt(1)));
  player.run(0.2);
  ASSERT_TRUE(pressable("gendaodi_btn"));
  press("gendaodi_btn");
  ASSERT_TRUE(shown("gendaodi_btn/label"));

  // His compare turns follow to the end off, on the button too.
  room()->compareCallBack(1);
  EXPECT_FALSE(shown("gendaodi_btn/label"));
  // The label and the state behind it are checked separately, since a dark label over a state that
  // is still on would call for him unasked.
  EXPECT_FALSE(room()->actionBar()->followOn());
  data()->compareUnderWay = false;  // as the compare's broadcast leaves it

  // If the state had stayed on behind the dark label, this tap would switch it off and the label
  // would not light.
  press("gendaodi_btn");
  EXPECT_TRUE(shown("gendaodi_btn/label")) << "one tap turns it on again";
  std::size_t chips = chipsOnTable();
  deliver(turn(own_));
  player.run(0.8);
  EXPECT_GT(chipsOnTable(), chips) << "his turn is called by itself";

  press("gendaodi_btn");
  EXPECT_FALSE(shown("gendaodi_btn/label"));
  chips = chipsOnTable();
  deliver(turn(own_));
  // Longer than the 0.8 s in which the automatic call came above, so a call that was merely late
  // would still be caught.
  player.run(1.5);
  EXPECT_EQ(chipsOnTable(), chips) << "off on the button is off";
  EXPECT_TRUE(pressable("genzhu_btn")) << "he calls himself";
}

TEST_F(ZjhScriptedTable, TheDealEndsEvenWithoutThePileInTheLayout) {
  Json::Value ready = entry(0);
  ready["zhunbei"] = 1;
  deliver(tableInfo(zjh::kStateReady, {ready, entry(1)}));
  // The pile is taken away before the deal starts. If the end of the deal depended on that widget,
  // his buttons would not come up below.
  widget("card_dui")->removeFromParent();
  Json::Value start = message(zjh::kGameStart);
  start["cur_bet"] = 100;
  start["total_bet"] = 200;
  start["seatids"].append(own_);
  start["seatids"].append(seatAt(1));
  deliver(start);
  // The turn arrives while the cards are still in the air, so the room has to remember it and show
  // the buttons when the deal is over.
  deliver(turn(own_));
  player.run(0.2);
  EXPECT_FALSE(pressable("qipai_btn")) << "the cards are still flying";
  EXPECT_TRUE(harness.runUntil([&] { return pressable("qipai_btn"); }, 2)) << "his turn once they have landed";
}

TEST_F(ZjhOwnFriendRoom, ThePumpStartsAfreshWhenReadingResumesLongAfterTheLastHeartbeat) {
  const std::size_t halls = screens->halls.size();
  // The table loader of a friend room's join lies over the room for longer than the last warning.
  room()->observerRoomUpdateState(0);
  // Reading is stopped for 35 s, past the 28 s of silence at which a room is otherwise left for
  // the hall.
  player.run(35);
  room()->observerRoomUpdateState(1);
  player.run(2);
  EXPECT_NE(room(), nullptr);
  EXPECT_EQ(screens->halls.size(), halls) << "the loader's wait is no lost connection";

  // A silent server, and a single host: the reconnect alert, confirmed long after the last heartbeat.
  game().setHeartbeat(false);
  // No further hosts are added here, so there is no other one to try and the player is asked
  // instead.
  ASSERT_TRUE(harness.runUntil([&] { return alertText() == "网络异常，确认是否重新连接"; }, 30));
  const int heard = model()->roomHeartTime;
  ASSERT_TRUE(harness.runUntil([&] { return Utils::getCurrentTime() - heard > 40; }, 60));
  // The server speaks again before the alert is answered, so the reconnect finds a heartbeat. What
  // is left to upset it is the old heartbeat time, by now more than 40 s back, which must not
  // count against the new connection.
  game().setHeartbeat(true);
  answerAlert("smallBg/assure");
  player.run(2);
  EXPECT_NE(room(), nullptr);
  EXPECT_EQ(screens->halls.size(), halls) << "the confirmed reconnect keeps the room";
  EXPECT_TRUE(harness.runUntil([&] { return model()->roomHeartTime > heard; }, 5)) << "and hears the server again";
}

TEST_F(ZjhOwnFriendRoom, WhatTheRoomLeftBehindReachesItNoMore) {
  // Both counters start from zero, so a shortage noted after he has left would show as a change.
  model()->brokeNum = 0;
  model()->brokeInRoom = 0;
  // Kept as a raw pointer because the late callback goes to this very scene. It is used only
  // before time runs on, as the hall then replaces the room.
  RQ_ZJhRoomScene* left = room();
  left->exitCallBack(1);
  EXPECT_FALSE(model()->roomSelector);
  EXPECT_FALSE(model()->labaSelector);
  // The room lives on until the hall replaces it; a charge offer that closes meanwhile finds it gone.
  left->chargeCallBack(0);
  EXPECT_EQ(model()->brokeInRoom, 0) << "no shortage is noted for a table he has left";
  EXPECT_EQ(model()->purchaseState, -1);
  player.run(1);
  EXPECT_EQ(room(), nullptr);
}

}  // namespace
}  // namespace test
