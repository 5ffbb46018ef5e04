#pragma once

#include <vector>

#include "tests/support/Registry.h"

class RQ_ZJhRoomScene;

namespace harness {

/// The ZJH room's rows: the room at the lowest venue, and its game, which plays hands by tapping what is enabled.
ScreenEntry zjhRoomScreen();
/// The friend room's free raise, opened over a table of the lowest venue.
ScreenEntry zjhFreeRaiseDialog();
/// The table's pop-ups, each opened by a tap on the table.
std::vector<ScreenEntry> zjhPopUps();
/// The friend rooms' window from the hall, its tabs and search, and an invitation over the hall.
std::vector<ScreenEntry> friendRoomDialogs();
GameEntry zjhGame();

/// Logs in if need be and sits down at a ZJH table of `venue`, by the table loader's room type.
void openZjhRoom(Player& player, int venue, int roomType = 0);
/// The room scene's layer when one runs.
RQ_ZJhRoomScene* zjhRoom(engine::Scene* scene);

}  // namespace harness
