/*
 * Gathers the rows that the other support sources supply into one table of screens and one of
 * games, and searches them by name or by what a scene shows. Each table is built on the first call
 * that needs it and then stays unchanged, so the pointers that the finders return remain valid
 * until the program ends. Searches run in table order and the first match wins.
 */
#include "tests/support/Registry.h"

#include <algorithm>

#include "tests/support/BullRoom.h"
#include "tests/support/HallScreens.h"
#include "tests/support/HundredViews.h"
#include "tests/support/NiuNiuTable.h"
#include "tests/support/RedBlackDialogs.h"
#include "tests/support/RedBlackViews.h"
#include "tests/support/SideGames.h"
#include "tests/support/ZjhTable.h"

namespace harness {

const std::vector<ScreenEntry>& screenTable() {
  static const std::vector<ScreenEntry> table = [] {
    std::vector<ScreenEntry> rows;
    // The returned vector is a temporary that the loop keeps alive to its end, so its rows can be
    // moved out instead of copied.
    for (auto& row : loginScreens()) rows.push_back(std::move(row));
    for (auto& row : hallScreens()) rows.push_back(std::move(row));
    for (auto& row : kitDialogs()) rows.push_back(std::move(row));
    for (auto& row : accountWindows()) rows.push_back(std::move(row));
    for (auto& row : serviceWindows()) rows.push_back(std::move(row));
    for (auto& row : rewardWindows()) rows.push_back(std::move(row));
    for (auto& row : socialWindows()) rows.push_back(std::move(row));
    rows.push_back(zjhRoomScreen());
    rows.push_back(zjhFreeRaiseDialog());
    for (auto& row : zjhPopUps()) rows.push_back(std::move(row));
    for (auto& row : friendRoomDialogs()) rows.push_back(std::move(row));
    for (auto& row : bullScreens()) rows.push_back(std::move(row));
    for (auto& row : dragonTigerScreens()) rows.push_back(std::move(row));
    for (auto& row : redBlackScreens()) rows.push_back(std::move(row));
    for (auto& row : hundredViewScreens()) rows.push_back(std::move(row));
    for (auto& row : redBlackDialogScreens()) rows.push_back(std::move(row));
    for (auto& row : redBlackViewScreens()) rows.push_back(std::move(row));
    rows.push_back(niuniuRoomScreen());
    rows.push_back(crazyNiuniuRoomScreen());
    rows.push_back(niuniuCardTypeDialog(false));
    rows.push_back(niuniuCardTypeDialog(true));
    rows.push_back(gameHelpDialog());
    for (auto& row : niuniuPopUps()) rows.push_back(std::move(row));
    for (auto& row : lotteryWindows()) rows.push_back(std::move(row));
    for (auto& row : pplScreens()) rows.push_back(std::move(row));
    return rows;
  }();
  return table;
}

const std::vector<GameEntry>& gameTable() {
  static const std::vector<GameEntry> table = {zjhGame(), niuniuGame(), crazyNiuniuGame(), lotteryGame(),
                                               pplGame(), bullGame(),   dragonTigerGame(), redBlackGame()};
  return table;
}

const ScreenEntry* findScreen(std::string_view name) {
  const auto& table = screenTable();
  // With two rows of the same name, the later one could not be reached here. An unknown name gives
  // null, not a failure.
  auto found = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& entry) { return entry.name == name; });
  return found == table.end() ? nullptr : &*found;
}

const ScreenEntry* screenShowing(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& entry : screenTable()) {
    // Dialogs are passed over, as they lie on top of a screen. The test for an empty `showing`
    // comes before the call, because calling an empty std::function throws. Rows may share a
    // predicate: the views, payout and reveal rows of the red-black table do, so the first of the
    // three stands for them all.
    if (!entry.dialog && entry.showing && entry.showing(scene)) return &entry;
  }
  return nullptr;
}

const GameEntry* findGame(std::string_view screen) {
  const auto& table = gameTable();
  // Compares with the name of the room's screen, so a screen without rounds to play gives null.
  auto found = std::find_if(table.begin(), table.end(), [&](const GameEntry& entry) { return entry.screen == screen; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace harness
