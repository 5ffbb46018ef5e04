#pragma once

#include <json/reader.h>

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "net/socket/JPacket.h"
#include "practice/server/Server.h"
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
  /// The round goes through a cut and a return from the background in each of its states, and stays at the table.
  void resumesInEveryState() {
    using State = hundred::RoundState;
    for (State state : {State::Betting, State::Settling, State::Rest}) {
      for (bool cut : {true, false}) {
        ASSERT_TRUE(harness.runUntil([&] { return model()->hundredRoundState == static_cast<int>(state); }, kRound))
            << static_cast<int>(state);
        player.run(cut ? 1 : 2);
        cut ? player.cut() : player.background(3);
        player.run(4);
        ASSERT_NE(room(), nullptr) << "still at the table";
      }
    }
    player.rounds(1);
    EXPECT_EQ(model()->money, serverGold());
    EXPECT_TRUE(room()->round().resultShown);
  }
};

}  // namespace test
