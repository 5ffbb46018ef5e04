#include "tests/support/Registry.h"

#include <algorithm>

namespace harness {

const std::vector<ScreenEntry>& screenTable() {
  static const std::vector<ScreenEntry> table = {};
  return table;
}

const std::vector<GameEntry>& gameTable() {
  static const std::vector<GameEntry> table = {};
  return table;
}

const ScreenEntry* findScreen(std::string_view name) {
  const auto& table = screenTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& entry) { return entry.name == name; });
  return found == table.end() ? nullptr : &*found;
}

const ScreenEntry* screenShowing(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& entry : screenTable()) {
    if (!entry.dialog && entry.showing && entry.showing(scene)) return &entry;
  }
  return nullptr;
}

const GameEntry* findGame(std::string_view screen) {
  const auto& table = gameTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const GameEntry& entry) { return entry.screen == screen; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace harness
