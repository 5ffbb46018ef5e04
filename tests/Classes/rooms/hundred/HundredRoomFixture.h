#pragma once

#include <json/reader.h>

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/Widget.h"
#include "net/socket/JPacket.h"
#include "practice/server/Server.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/Nodes.h"

namespace test {

/// In one hundred-player room of the practice server, with its crowd of bots: entered through the table loader of
/// the given room type and venue, `Room` its scene's layer, `Game` the server's room.
template <class Room, class Game, int kRoomType, int kVenue, Room* (*kFind)(engine::Scene*)>
class HundredRoomFixture : public LoginFixture {
 protected:
  static constexpr double kRound = 40;

  static RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

  void SetUp() override {
    launch();
    ASSERT_TRUE(reachesHall());
    model()->venueId = kVenue;
    core::screens().openTableLoader(kRoomType, kVenue);
    ASSERT_TRUE(harness.runUntil([&] { return room() != nullptr; }, 5));
    player.run(1);
  }

  Room* room() { return kFind(player.scene()); }
  Game& game() { return *dynamic_cast<Game*>(harness.server()->game(kVenue)); }
  int64_t serverGold() { return harness.server()->wallet().gold(model()->uid); }
  engine::Widget* widget(const std::string& name) {
    return player.scene() ? engine::findWidgetByName(player.scene(), name) : nullptr;
  }
  bool pressable(const std::string& name) {
    engine::Widget* w = widget(name);
    return w && w->isVisibleInTree() && w->isTouchEnabled();
  }
  void press(const std::string& name) {
    const engine::Rect box = harness::worldBox(widget(name));
    player.tap(box.midX(), box.midY());
  }
  bool untilBetting() {
    return harness.runUntil([&] { return room()->round().bettingOpen && room()->round().resultShown; }, kRound);
  }
  /// A message from the server, straight into the room's dispatch.
  void deliver(const std::string& json) {
    JPacket packet;
    Json::Reader().parse(json, packet.tojson());
    room()->handler_cmd(packet);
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
