#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/ui/Widget.h"
#include "hall/login/RoomLogin.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "practice/games/zjh/ZjhRoom.h"
#include "practice/server/Server.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/Classes/rooms/zjh/ZjhRoomFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/ZjhTable.h"

namespace test {
namespace {

using namespace zjhroom;

TEST_F(ZjhRoom, HandsWithBotsEndPaidOutToTheCoin) {
  player.rounds(3);
  EXPECT_EQ(model()->money, serverGold());
  EXPECT_LT(serverGold(), 100'000) << "at least the antes went";
  EXPECT_TRUE(player.stats().missing.empty()) << player.stats().missing.front();
}

TEST_F(ZjhRoom, ThePlayerLooksRaisesAndFolds) {
  ASSERT_TRUE(untilOwnTurn());
  press("kanpai_btn");
  ASSERT_TRUE(harness.runUntil([&] { return shown("card0_0/type"); }, 2)) << "his own cards turn face up";
  EXPECT_FALSE(pressable("kanpai_btn"));
  EXPECT_EQ(own()->see, 1);

  ASSERT_TRUE(untilOwnTurn([&] { return pressable("jiazhu_btn"); }));
  press("jiazhu_btn");
  ASSERT_TRUE(harness.runUntil([&] { return shown("raise_bg"); }, 1));
  EXPECT_FALSE(pressable("chouma1")) << "100, the single bet, is no raise";
  player.run(0.3);
  const int64_t before = serverGold();
  press("chouma5");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2));
  EXPECT_EQ(before - serverGold(), 2'000 * 2) << "the highest chip, twice over for one who has seen";
  EXPECT_FALSE(shown("raise_bg"));

  ASSERT_TRUE(untilOwnTurn());
  press("qipai_btn");
  ASSERT_TRUE(harness.runUntil([&] { return own()->status == 1; }, 2));
  EXPECT_TRUE(shown("card0_0/black")) << "his cards darken under the folded hand";
  EXPECT_FALSE(model()->zjhRoundActive);
  EXPECT_FALSE(table()->inHand(data()->ownSeat));
}

TEST_F(ZjhRoom, ACompareTakesTheChosenSeatAndMarksTheLoser) {
  // Calls until the rounds allow a compare.
  ASSERT_TRUE(harness.runUntil(
      [&] {
        if (pressable("ready_btn")) press("ready_btn");
        const bool ownTurn = model()->zjhRoundActive && data()->curSeat == data()->ownSeat;
        if (ownTurn && pressable("bipai_btn")) return true;
        if (ownTurn && pressable("genzhu_btn")) press("genzhu_btn");
        return false;
      },
      4 * kHand));
  press("bipai_btn");
  player.run(0.2);
  if (data()->choosingTarget) {
    ASSERT_FALSE(data()->compareCandidates.empty());
    const int pos = data()->compareCandidates.front();
    EXPECT_TRUE(shown("player" + std::to_string(pos) + "/choose_bipai")) << "the candidates are marked";
    press("player" + std::to_string(pos));
  }
  ASSERT_TRUE(harness.runUntil([&] { return data()->compareUnderWay; }, 2));
  ASSERT_TRUE(harness.runUntil([&] { return !data()->compareUnderWay; }, 6)) << "the compare animation ends";
  int lost = 0;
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
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() < before || !model()->zjhRoundActive; }, kHand));
  if (model()->zjhRoundActive) EXPECT_EQ(before - serverGold(), data()->curBet) << "one call, without a tap";
}

/// A friend room of his own, where nothing is played until he is ready.

TEST_F(ZjhOwnFriendRoom, ASilentServerGetsThreeReconnectsAndThenTheRoomIsLeft) {
  // Three more hosts for the same server, so that every warning reconnects.
  auto& hosts = RQ_NetWorkDataManager::getInstance()->endpoints.at(kFriendVenue)->currentHosts;
  hosts.insert(hosts.end(), 3, hosts.front());
  const int first = model()->roomHeartTime;
  ASSERT_TRUE(harness.runUntil([&] { return model()->roomHeartTime > first; }, 4));
  game().setHeartbeat(false);
  const int heard = model()->roomHeartTime;
  const std::size_t halls = screens->halls.size();
  auto at = [&](int second) { return harness.runUntil([&] { return Utils::getCurrentTime() - heard >= second; }, 40); };
  const char* kToast = "网络异常，正在为您重新连接~";

  ASSERT_TRUE(at(7));
  EXPECT_EQ(room()->pump().reconnectCount(), 0);
  ASSERT_TRUE(at(9));
  EXPECT_EQ(room()->pump().reconnectCount(), 1) << "a silent reconnect at 8 s";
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
    const int64_t gold = serverGold();
    player.cut();
    // Reconnected and logged in again: the server's table information restores the table.
    ASSERT_TRUE(harness.runUntil([&] { return !game().connectionsOf(model()->uid).empty(); }, 5)) << stage.what;
    player.run(1.5);
    EXPECT_EQ(data()->ownSeat, seat) << stage.what;
    EXPECT_EQ(serverGold(), gold) << stage.what << ": nothing staked by the reconnect";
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
  const std::size_t halls = screens->halls.size();
  for (const Stage& stage : stages) {
    ASSERT_TRUE(harness.runUntil(
        [&] {
          if (pressable("ready_btn")) press("ready_btn");
          return stage.reached();
        },
        kHand))
        << stage.what;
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
  // The room menu's leave.
  room()->zjhRoomActionCallBack(25);
  player.run(0.5);
  EXPECT_EQ(alertText(), "你正在游戏中，退出下注的金币将不会返还，是否确定退出?");
  answerAlert("smallBg/assure");
  player.run(0.5);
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
  EXPECT_TRUE(shows("6万")) << "10,000 and 50,000 make six units";
  const int64_t before = serverGold();
  player.tap("assureBtn");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2));
  EXPECT_EQ(before - serverGold(), 60'000);
  EXPECT_TRUE(harness.runUntil([&] { return data()->curBet == 60'000; }, 1))
      << "the table's single bet is the free amount";
}

}  // namespace
}  // namespace test
