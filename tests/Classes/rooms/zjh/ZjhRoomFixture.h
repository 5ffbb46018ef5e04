#pragma once

#include <functional>
#include <string>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/Widget.h"
#include "hall/login/RoomLogin.h"
#include "practice/games/zjh/ZjhRoom.h"
#include "practice/server/Server.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/ZjhTable.h"

/// The ZJH room tests' table, shared by the files that test the room and its pop-ups.
namespace test::zjhroom {

inline constexpr int kVenue = 5;
inline constexpr int kFriendVenue = 10;
inline constexpr double kHand = 90;

inline RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
inline RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

/// Seated at a table of the lowest venue, with the practice server's bots.
class ZjhRoom : public LoginFixture {
 protected:
  void SetUp() override {
    launch();
    ASSERT_TRUE(reachesHall());
    core::screens().openTableLoader(roomType_, venue_);
    ASSERT_TRUE(harness.runUntil([&] { return room() != nullptr; }, 5));
    player.run(1);
  }

  RQ_ZJhRoomScene* room() { return harness::zjhRoom(player.scene()); }
  practice::zjh::ZjhRoom& game() { return *dynamic_cast<practice::zjh::ZjhRoom*>(harness.server()->game(venue_)); }
  const practice::zjh::Table* table() { return game().tableOf(model()->uid); }
  int64_t serverGold() { return harness.server()->wallet().gold(model()->uid); }
  RQ_PlayerModel* own() { return data()->seat(data()->ownSeat); }

  engine::Widget* widget(const std::string& name) {
    return player.scene() ? engine::findWidgetByName(player.scene(), name) : nullptr;
  }
  bool pressable(const std::string& name) {
    engine::Widget* w = widget(name);
    return w && w->isVisibleInTree() && w->isTouchEnabled();
  }
  /// A visible node at the name path "A/B".
  bool shown(const std::string& path) { return harness::findVisible(player.scene(), path) != nullptr; }
  void press(const std::string& name) {
    const engine::Rect box = harness::worldBox(widget(name));
    player.tap(box.midX(), box.midY());
  }
  /// Gets ready when asked and waits for the player's own turn, with a hand of his running.
  bool untilOwnTurn(const std::function<bool()>& also = [] { return true; }) {
    return harness.runUntil(
        [&] {
          if (pressable("ready_btn")) press("ready_btn");
          return model()->zjhRoundActive && data()->curSeat == data()->ownSeat && pressable("qipai_btn") && also();
        },
        kHand);
  }
  int roomType_ = login::kRoomZjh;
  int venue_ = kVenue;

  /// The hand in play has ended and the table is cleared for the next.
  bool untilHandCleared() {
    return harness.runUntil([&] { return room()->pump().paused(); }, kHand) &&
           harness.runUntil([&] { return !room()->pump().paused(); }, 10);
  }
};

class ZjhOwnFriendRoom : public ZjhRoom {
 protected:
  ZjhOwnFriendRoom() {
    roomType_ = login::kRoomFriendCreate;
    venue_ = kFriendVenue;
  }
};

}  // namespace test::zjhroom
