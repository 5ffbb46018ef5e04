#pragma once

#include <vector>

#include "tests/support/Registry.h"

class RQ_BRZjhRoom;
class RQ_LhdRoom;
class RQ_PkRoom;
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
/// The red-black room, which no hall opens: on its own connection to the practice venue.
std::vector<ScreenEntry> redBlackScreens();
GameEntry redBlackGame();

/// Logs in if need be and enters the room through the table loader.
void openBullRoom(Player& player);
void openDragonTigerRoom(Player& player);
void openRedBlackRoom(Player& player);
/// The room scene's layer when one runs.
RQ_BRZjhRoom* bullRoom(engine::Scene* scene);
RQ_LhdRoom* dragonTigerRoom(engine::Scene* scene);
RQ_PkRoom* redBlackRoom(engine::Scene* scene);

}  // namespace harness
