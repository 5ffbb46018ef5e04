#pragma once

#include "tests/support/Registry.h"

class RQ_ZJhRoomScene;

namespace harness {

/// The ZJH room's rows: the room at the lowest venue, and its game, which plays hands by tapping what is enabled.
ScreenEntry zjhRoomScreen();
GameEntry zjhGame();

/// Logs in if need be and sits down at a ZJH table of `venue`.
void openZjhRoom(Player& player, int venue);
/// The room scene's layer when one runs.
RQ_ZJhRoomScene* zjhRoom(engine::Scene* scene);

}  // namespace harness
