#pragma once

#include <vector>

#include "tests/support/Registry.h"

class RQ_BRZjhRoom;

namespace harness {

/// The hundred-player bull room's rows: the room, its dialogs, and its game, which bets by tapping the areas.
std::vector<ScreenEntry> bullScreens();
GameEntry bullGame();

/// Logs in if need be and enters the bull room through the table loader.
void openBullRoom(Player& player);
/// The room scene's layer when one runs.
RQ_BRZjhRoom* bullRoom(engine::Scene* scene);

}  // namespace harness
