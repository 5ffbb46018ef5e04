#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "practice/accounts/Account.h"
#include "tests/support/Harness.h"
#include "tests/support/Nodes.h"

namespace engine {
class Scene;
}

namespace harness {

struct ScreenEntry;

struct Stats {
  std::string scene;                  // its name as the screen table has it, else the scene node's own
  std::optional<int64_t> gold;        // as the library shows it
  std::optional<int64_t> serverGold;  // as the server's wallet holds it
  std::optional<int> uid;             // of the account logged in
  std::size_t liveNodes = 0;
  std::size_t drawCalls = 0;
  std::vector<std::string> missing;  // "kind name" of each file, frame, widget or movement asked for in vain
};

/// The player at the screen: real touches through the dispatcher, the keyboard and the back key, and waiting for
/// what he expects to see. Every action lets frames pass; one that cannot be done throws Failure saying why.
///
///   player.open("bank").type("amount", "0.57").tap("save_btn").until("存入成功");
class Player {
 public:
  /// Clock seconds that a tap or a type waits for its target to show.
  static constexpr double kPatience = 10;

  explicit Player(Harness& harness);

  Player& open(std::string_view screen);
  /// Taps the middle of the topmost visible node at the name path "A/B/C", once it shows.
  Player& tap(std::string_view path);
  Player& tap(float x, float y);
  Player& drag(float fromX, float fromY, float toX, float toY);
  /// Into the text field that has the focus.
  Player& type(std::string_view text);
  /// Taps the field at the path, then types.
  Player& type(std::string_view path, std::string_view text);
  Player& back();
  Player& background(double seconds);
  /// Runs until a visible node has that name or a visible text holds it.
  Player& until(std::string_view nameOrText, double seconds = kPatience);
  Player& run(double seconds);
  /// Seeded visits to random screens of the table, each with random taps, drags, typing, back keys, cuts and spells
  /// in the background; after each, the back keys must lead out of it, and in the hall the gold shown must be the
  /// server's.
  Player& monkey(double seconds);
  /// The monkey's rest after a visit to that row: back keys and taps on a way out lead from whatever is open to the
  /// hall, a row with no way out of its own being taken away once nothing of the table's shows over it, and there the
  /// gold shown comes to the server's. Throws Failure when it does not.
  void rest(const ScreenEntry& visited);
  /// One step towards the hall: the first way out that shows (a dialog's close button, the world talk's, a banker's
  /// step-down button, a room menu's leave row) is pressed, else the back key. Returns false when nothing showed.
  bool stepOut();
  /// The server drops the player's sockets.
  Player& cut();
  /// Plays rounds in the open room, by its row in the game table.
  Player& rounds(int count);

  std::vector<NodeView> tree() const;
  /// A 1280 x 720 PNG of the running scene.
  void shot(const std::filesystem::path& file);
  Stats stats() const;
  /// The server's record of this player.
  practice::Account account() const;

  engine::Scene* scene() const;
  Harness& harness() { return harness_; }

 private:
  void press(engine::Vec2 point);
  void wander(double seconds);
  /// A step as `stepOut()`, passing over the ways named in `passed` (the back key as "back"); past the back key it
  /// presses a dialog's confirm button, and once every way that shows is passed over it starts again from the first.
  /// Returns the way taken.
  std::string_view stepOut(const std::vector<std::string_view>& passed);
  /// The visited row has no way out of its own and nothing of the table's shows over it.
  bool onlyItselfLeft(const ScreenEntry& visited) const;
  /// The first way out that shows, of those tried before the back key.
  engine::Node* wayOut() const;
  /// The names of the visible nodes, to tell whether a step showed or hid anything.
  std::vector<std::string> looks() const;
  engine::Node* waitFor(std::string_view path, std::string_view action);
  std::string where() const;

  Harness& harness_;
  std::mt19937_64 random_;
};

}  // namespace harness
