#pragma once

#include <vector>

#include "tests/support/Registry.h"

class RQ_BRZjhRoom;
class RQ_LhdRoom;
namespace hundred {
class HundredRoom;
}

namespace harness {

/// The hundred-player rooms' rows: each room (the bull room with its dialogs), and its game, which bets by tapping
/// the areas.
std::vector<ScreenEntry> bullScreens();
GameEntry bullGame();
std::vector<ScreenEntry> dragonTigerScreens();
GameEntry dragonTigerGame();

/// Logs in if need be and enters the room through the table loader.
void openBullRoom(Player& player);
void openDragonTigerRoom(Player& player);
/// The room scene's layer when one runs.
RQ_BRZjhRoom* bullRoom(engine::Scene* scene);
RQ_LhdRoom* dragonTigerRoom(engine::Scene* scene);

}  // namespace harness
