#pragma once

#include <functional>
#include <string>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/ui/Widget.h"
#include "practice/games/zjh/ZjhRoom.h"
#include "practice/server/Server.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "tests/Classes/rooms/common/RoomTableFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/ZjhTable.h"

/// The ZJH room tests' table, shared by the files that test the room and its pop-ups.
namespace test::zjhroom {

inline constexpr int kVenue = 5;
inline constexpr double kHand = 90;

inline RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
inline RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

/// Seated at a table of the lowest venue, with the practice server's bots.
class ZjhRoom : public RoomTableFixture {
 protected:
  ZjhRoom() : RoomTableFixture(RoomType::Zjh, kVenue) {}
  bool seated() override { return room() != nullptr; }

  RQ_ZJhRoomScene* room() { return harness::zjhRoom(player.scene()); }
  practice::zjh::ZjhRoom& game() { return *dynamic_cast<practice::zjh::ZjhRoom*>(harness.server()->game(venue_)); }
  const practice::zjh::Table* table() { return game().tableOf(model()->uid); }
  RQ_PlayerModel* own() { return data()->seat(data()->ownSeat); }

  /// A visible node at the name path "A/B".
  bool shown(const std::string& path) { return harness::findVisible(player.scene(), path) != nullptr; }
  /// Gets ready when asked and waits for the player's own turn, with a hand of his running.
  bool untilOwnTurn(const std::function<bool()>& also = [] { return true; }) {
    return harness.runUntil(
        [&] {
          if (pressable("ready_btn")) press("ready_btn");
          return model()->zjhRoundActive && data()->curSeat == data()->ownSeat && pressable("qipai_btn") && also();
        },
        kHand);
  }

  /// The hand in play has ended and the table is cleared for the next.
  bool untilHandCleared() {
    return harness.runUntil([&] { return room()->pump().paused(); }, kHand) &&
           harness.runUntil([&] { return !room()->pump().paused(); }, 10);
  }
};

class ZjhOwnFriendRoom : public ZjhRoom {
 protected:
  ZjhOwnFriendRoom() {
    roomType_ = RoomType::FriendCreate;
    venue_ = kFriendRoomVenue;
  }
};

}  // namespace test::zjhroom
