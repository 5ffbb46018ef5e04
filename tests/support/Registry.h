#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace harness {

class Player;

/// A screen or dialog that `open` reaches by name, also one that no button opens.
struct ScreenEntry {
  std::string name;
  bool dialog = false;
  /// Brings it up from wherever the player is, logging in first if need be.
  std::function<void(Player&)> open;
  /// True while it shows in the running scene.
  std::function<bool(engine::Scene*)> showing;
  /// For a row with no way out of its own, which no screen of the library opens (a panel of a larger screen, a
  /// screen reached only by its scene): takes it away again. Empty for every row the player can leave.
  std::function<void(Player&)> takeAway;
};

/// How a game's room is played: `play` plays that many rounds by tapping what is enabled, and returns once the
/// last one is paid out.
struct GameEntry {
  /// The room's screen, as in the screen table.
  std::string screen;
  std::function<void(Player&, int rounds)> play;
};

/// The tag of every scene the table builds in place of the library's own (the backdrop, the views' stages): the
/// player cannot leave those, only what opens over them.
inline constexpr int kStandInSceneTag = 0x57a9d;

/// Every screen and dialog, in the order `screens` lists them. The issue that builds one adds its row.
const std::vector<ScreenEntry>& screenTable();
/// One row per game with rounds to play, added with its room.
const std::vector<GameEntry>& gameTable();

const ScreenEntry* findScreen(std::string_view name);
/// The screen (not a dialog) that shows in the scene, or null.
const ScreenEntry* screenShowing(engine::Scene* scene);
const GameEntry* findGame(std::string_view screen);

}  // namespace harness
