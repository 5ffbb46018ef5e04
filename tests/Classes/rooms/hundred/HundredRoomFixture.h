#pragma once

#include <json/reader.h>

#include <string>
#include <vector>

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "net/socket/JPacket.h"
#include "practice/server/Server.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"
#include "sidegames/lottery/RQ_LotteryDialog.h"
#include "tests/Classes/rooms/common/RoomTableFixture.h"

namespace test {

/// In one hundred-player room of the practice server, with its crowd of bots: entered through the table loader of
/// the given room type and venue, `Room` its scene's layer, `Game` the server's room.
template <class Room, class Game, int kRoomType, int kVenue, Room* (*kFind)(engine::Scene*)>
class HundredRoomFixture : public RoomTableFixture {
 protected:
  static constexpr double kRound = 40;

  HundredRoomFixture() : RoomTableFixture(kRoomType, kVenue) {}
  static RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

  bool seated() override { return room() != nullptr; }

  Room* room() { return kFind(player.scene()); }
  Game& game() { return *dynamic_cast<Game*>(harness.server()->game(kVenue)); }
  bool untilBetting() {
    return harness.runUntil([&] { return room()->round().bettingOpen && room()->round().resultShown; }, kRound);
  }
  /// A message from the server, straight into the room's dispatch.
  void deliver(const std::string& json) {
    JPacket packet;
    Json::Reader().parse(json, packet.tojson());
    room()->handler_cmd(packet);
  }
  /// The user's own info, with his games won 7 and played 9, lands on his record; another player taking the bank,
  /// "庄家" with 4 games played, fills the banker's record and leaves the user's his.
  void ownAndBankerRecordsStayApart(const std::string& ownInfo, const std::string& bankerTaken) {
    deliver(ownInfo);
    RQ_PlayerModel* mine = room()->records().record(room()->rules().ownSeat);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->totalWin, 7);
    EXPECT_EQ(mine->totalBoard, 9);
    deliver(bankerTaken);
    EXPECT_EQ(mine->name, "me");
    RQ_PlayerModel* banker = room()->records().record(room()->rules().bankerSeat);
    ASSERT_NE(banker, nullptr);
    EXPECT_EQ(banker->name, "庄家");
    EXPECT_EQ(banker->totalBoard, 4);
  }
  /// A bet by touch on the area's widget takes the chip from the server's gold; rounds later the gold is the
  /// server's and the table holds no more nodes than before.
  void roundsWithABetByTouchArePaidOut(const std::string& areaWidget) {
    ASSERT_TRUE(untilBetting());
    const int64_t before = serverGold();
    const int64_t chip = room()->chipAmount();
    ASSERT_GT(chip, 0);
    press(areaWidget);
    ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2)) << areaWidget << " took the bet";
    EXPECT_EQ(before - serverGold(), chip);
    player.rounds(2);
    const std::size_t nodes = player.stats().liveNodes;
    player.rounds(2);
    EXPECT_EQ(model()->money, serverGold());
    EXPECT_LT(player.stats().liveNodes, nodes + 100) << "the table is cleared each round";
  }
  /// A VIP 10 user on a rich seat with the automatic mode set bets its amount once in the next betting.
  void theAutomaticModeBetsOnceARound() {
    ASSERT_TRUE(room()->onRichSeat());
    RQ_ZJHModel* m = model();
    m->autoChatMode = 1;
    m->autoChatInterval = 5;
    m->autoAdText = "来玩啊";
    m->autoAdTextSet = true;
    m->autoChatAmount = 2'000;
    // A VIP 10 player, whatever the hall's refreshes of his profile say.
    auto vip = [&](bool done) {
      m->vlevel = 10;
      return done;
    };
    ASSERT_TRUE(harness.runUntil([&] { return vip(!room()->round().bettingOpen); }, kRound));
    ASSERT_TRUE(
        harness.runUntil([&] { return vip(room()->round().bettingOpen && room()->round().resultShown); }, kRound));
    const int64_t before = serverGold();
    // Within the betting, before the round is settled.
    harness.runUntil([&] { return vip(false); }, 8);
    ASSERT_TRUE(room()->round().bettingOpen);
    EXPECT_EQ(before - serverGold(), 2'000) << "one automatic bet in the round";
  }
  /// The red packet of every few rounds, tapped, gives its gold once; the table shows it with the round's end.
  void theRedPacketIsTakenOnce() {
    engine::Widget* packet = widget("hongbao");
    ASSERT_TRUE(harness.runUntil([&] { return packet->isVisibleInTree(); }, 5 * kRound)) << "every few rounds";
    const int64_t before = serverGold();
    press("hongbao");
    ASSERT_TRUE(harness.runUntil([&] { return !packet->isVisibleInTree(); }, 2));
    EXPECT_GT(serverGold(), before);
    player.rounds(1);
    EXPECT_EQ(model()->money, serverGold());
  }
  /// The room's lottery code waits for the lottery's login, then opens its window once.
  void opensTheLotteryOnceLoggedIn() {
    RQ_LotteryDataManager* lottery = RQ_LotteryDataManager::getInstance();
    lottery->connected = false;
    room()->actionCallback(room()->rules().codes.lottery);
    player.run(0.2);
    EXPECT_FALSE(lottery->dialogOpen);
    lottery->connected = true;
    EXPECT_TRUE(harness.runUntil([&] { return lottery->dialogOpen; }, 1)) << "the room waited for the lottery";
    room()->actionCallback(room()->rules().codes.lottery);
    player.run(0.2);
    EXPECT_EQ(lotteryWindows(), 1);
  }
  static int lotteryWindows() {
    int windows = 0;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
      windows += dynamic_cast<RQ_LotteryDialog*>(child) != nullptr ? 1 : 0;
    return windows;
  }
  /// The round goes through a cut and a return from the background in each of its states, and stays at the table.
  void resumesInEveryState() {
    using State = hundred::RoundState;
    for (State state : {State::Betting, State::Settling, State::Rest}) {
      for (bool cut : {true, false}) {
        ASSERT_TRUE(harness.runUntil([&] { return model()->hundredRoundState == static_cast<int>(state); }, kRound))
            << static_cast<int>(state);
        player.run(cut ? 1 : 2);
        cut ? player.cut() : player.background(3);
        player.run(1);
        // A room that hears no heartbeat reconnects in place only once; later it asks, and a retry goes on.
        if (alertText() == "网络发生异常，是否重试？") answerAlert("assure");
        player.run(3);
        ASSERT_NE(room(), nullptr) << "still at the table";
      }
    }
    player.rounds(1);
    EXPECT_EQ(model()->money, serverGold());
    // Some rooms take bets again at the end of the pay-out, the others from the rest on.
    EXPECT_TRUE(harness.runUntil([&] { return room()->round().resultShown; }, kRound));
  }
};

}  // namespace test
