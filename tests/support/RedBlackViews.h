#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "tests/support/Registry.h"

class RQ_PkRoomAction;
class RQ_PkRoomCard;
class RQ_PkRoomPlayers;
class RQ_PkRoomTip;

namespace harness {

/// The red-black table's views on its layout, wired as the room wires them, over a scene of their own: what the
/// pictures of its views stand on, and what the view tests drive.
struct RedBlackViews {
  engine::Scene* scene = nullptr;
  engine::Widget* layout = nullptr;
  RQ_PkRoomAction* action = nullptr;
  RQ_PkRoomPlayers* players = nullptr;
  RQ_PkRoomCard* cards = nullptr;
  RQ_PkRoomTip* tip = nullptr;
};

/// Builds the views on a scene of their own and puts it up; the model's own player as he is.
RedBlackViews buildRedBlackViews();
/// Fills the table as it stands in the middle of betting: four rich seats, the chips and coins on the areas.
void seatRedBlackTable(const RedBlackViews& views);

/// The rows of the red-black views that no room of the halls opens.
std::vector<ScreenEntry> redBlackViewScreens();

}  // namespace harness
