#pragma once

#include <vector>

#include "tests/support/Registry.h"

class RQ_NiuNiuRoomScene;

namespace harness {

/// The NiuNiu rooms' rows: each room at its lowest venue, and its game, played by tapping what is enabled.
ScreenEntry niuniuRoomScreen();
ScreenEntry crazyNiuniuRoomScreen();
/// The card-type panel over either table, and the game help over the NiuNiu table.
ScreenEntry niuniuCardTypeDialog(bool crazy);
ScreenEntry gameHelpDialog();
/// The chat panel, the menu and the own player card over the NiuNiu table.
std::vector<ScreenEntry> niuniuPopUps();
GameEntry niuniuGame();
GameEntry crazyNiuniuGame();

/// Logs in if need be and sits down at a table of `venue`, by the table loader's room type.
void openNiuNiuRoom(Player& player, int roomType, int venue);
/// The room scene's layer when one runs.
RQ_NiuNiuRoomScene* niuniuRoom(engine::Scene* scene);

}  // namespace harness
