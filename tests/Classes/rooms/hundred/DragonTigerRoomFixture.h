/*
 * Sets up the dragon-tiger room against the practice server by filling in the shared hundred-room
 * fixture, and adds the few lookups its tests need: the widget name of an area, the user's id as
 * text for splicing into messages, and the gold on display.
 */
#pragma once

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/ui/Widget.h"
#include "practice/games/hundred/DragonTigerRoom.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "tests/Classes/rooms/hundred/HundredRoomFixture.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Nodes.h"

namespace test {

constexpr int kDragonTigerVenue = 61;

/// At the dragon-tiger table of the practice server.
class DragonTigerRoom : public HundredRoomFixture<RQ_LhdRoom, practice::hundred::DragonTigerRoom, RoomType::RedBlack,
                                                  kDragonTigerVenue, harness::dragonTigerRoom> {
 protected:
  /// An area's widget.
  static std::string area(int a) { return "bet" + std::to_string(a); }
  std::string own() const { return std::to_string(model()->uid); }
  /// The gold the own panel shows.
  std::string shownGold() {
    // The search goes through seat_10 first, so that the gold_num found is the one in the user's
    // own panel.
    return harness::textOf(engine::findWidgetByName(engine::findWidgetByName(player.scene(), "seat_10"), "gold_num"));
  }
};

}  // namespace test
