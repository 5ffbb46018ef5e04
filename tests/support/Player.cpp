#include "tests/support/Player.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "hall/lobby/HallBase.h"
#include "practice/server/Server.h"
#include "tests/support/Failure.h"
#include "tests/support/LibraryView.h"
#include "tests/support/Registry.h"

namespace harness {

namespace {

// One finger is all the player has, as with the mouse.
constexpr int kFinger = 0;
constexpr int kDragMoves = 8;

// The monkey's visits: clock seconds on each screen, then at rest, seconds between back keys and how many it may take.
// A NiuNiu table deals the player into every round and lets him go only in the few seconds between one round's end
// and the next deal: the menu, its leaving row and the refusal's close take three presses, which must come round
// faster than that, and enough of them to outlast a whole round.
constexpr double kVisit = 20;
constexpr double kSettle = 2;
constexpr double kLeavingPause = 1;
// Enough for the longest game that the player leaves alone to end by its clocks (two minutes of PPL).
constexpr int kLeavingBacks = 180;
// The ways out that the rest takes, the first it finds: a dialog's close button, the world talk's, the step-down button
// of a hundred-player room, whose banker may not leave (dragon-tiger's, the bull's), a room menu's leave row, else the
// back key. A way that showed or hid nothing (a room's clocks may tick on) is passed over the next time, down to a
// dialog's confirm button: the close of the failed wheel claim's alert ends the application, which here goes on, and
// the wheel asks again at once.
constexpr std::string_view kBackKey = "back";
constexpr std::string_view kWaysOut[] = {
    "close", "world_root/cancelBtn", "xiazhuang_btn", "xiazhuangBtn", "menu_back", kBackKey, "assure"};
constexpr int kClosingOverHall = 5;
constexpr std::string_view kHall = "hall";
// In a thousand of its actions, how many cut the sockets and how many send the application away, for how long.
constexpr int kCutPermille = 4;
constexpr int kAwayPermille = 1;
constexpr double kShortestAway = 0.5;
constexpr double kLongestAway = 20;

engine::TouchDispatcher& touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
engine::KeyDispatcher& keys() { return engine::Director::getInstance()->getKeyDispatcher(); }

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string names(const std::vector<ScreenEntry>& table) {
  std::string text;
  for (const auto& entry : table) text += (text.empty() ? "" : ", ") + entry.name;
  return text.empty() ? "none yet" : text;
}

}  // namespace

Player::Player(Harness& harness) : harness_(harness), random_(harness.options().seed) {}

engine::Scene* Player::scene() const { return engine::Director::getInstance()->getRunningScene(); }

std::string Player::where() const {
  const auto nodes = visibleNodes(scene());
  return " (scene " + inQuotes(stats().scene) + ", " + std::to_string(nodes.size()) + " visible nodes)";
}

Player& Player::open(std::string_view screen) {
  const ScreenEntry* entry = findScreen(screen);
  if (!entry)
    throw Failure("open: no screen or dialog is named " + inQuotes(screen) + "; known: " + names(screenTable()));
  entry->open(*this);
  return *this;
}

engine::Node* Player::waitFor(std::string_view path, std::string_view action) {
  engine::Node* found = nullptr;
  const bool shown = harness_.runUntil([&] { return (found = findVisible(scene(), path)) != nullptr; }, kPatience);
  if (!shown) {
    throw Failure(std::string(action) + " " + inQuotes(path) + ": no visible node at that path after " +
                  secondsText(kPatience) + " s" + where());
  }
  return found;
}

Player& Player::tap(std::string_view path) {
  const engine::Rect box = worldBox(waitFor(path, "tap"));
  press({box.midX(), box.midY()});
  return *this;
}

Player& Player::tap(float x, float y) {
  press({x, y});
  return *this;
}

void Player::press(engine::Vec2 point) {
  touches().touchBegan(kFinger, point);
  harness_.step();
  touches().touchEnded(kFinger, point);
  harness_.step();
}

Player& Player::drag(float fromX, float fromY, float toX, float toY) {
  touches().touchBegan(kFinger, {fromX, fromY});
  harness_.step();
  for (int move = 1; move <= kDragMoves; ++move) {
    const float share = static_cast<float>(move) / kDragMoves;
    touches().touchMoved(kFinger, {fromX + (toX - fromX) * share, fromY + (toY - fromY) * share});
    harness_.step();
  }
  touches().touchEnded(kFinger, {toX, toY});
  harness_.step();
  return *this;
}

Player& Player::type(std::string_view text) {
  if (!keys().getTextFocus()) throw Failure("type: no text field has the focus" + where());
  keys().dispatchText(text);
  harness_.step();
  return *this;
}

Player& Player::type(std::string_view path, std::string_view text) {
  tap(path);
  if (!keys().getTextFocus())
    throw Failure("type: tapping " + inQuotes(path) + " gave no text field the focus" + where());
  return type(text);
}

Player& Player::back() {
  keys().dispatchBack();
  harness_.step();
  return *this;
}

Player& Player::background(double seconds) {
  harness_.background(seconds);
  return *this;
}

Player& Player::until(std::string_view nameOrText, double seconds) {
  if (!harness_.runUntil([&] { return shows(scene(), nameOrText); }, seconds)) {
    throw Failure("until " + inQuotes(nameOrText) +
                  ": no visible node of that name and no visible text holding it after " + secondsText(seconds) + " s" +
                  where());
  }
  return *this;
}

Player& Player::run(double seconds) {
  harness_.run(seconds);
  return *this;
}

Player& Player::monkey(double seconds) {
  const auto& table = screenTable();
  std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
  for (const double end = engine::Clock::seconds() + seconds; engine::Clock::seconds() < end;) {
    const ScreenEntry& entry = table[pick(random_)];
    try {
      open(entry.name);
    } catch (const Failure& failure) {
      throw Failure("monkey: opening " + inQuotes(entry.name) + ": " + failure.what());
    }
    wander(std::min(kVisit, end - engine::Clock::seconds()));
    rest(entry);
  }
  return *this;
}

void Player::wander(double seconds) {
  static constexpr std::string_view kTexts[] = {"7", "0.57", "abc", "牌局", "😀", "10000"};
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  std::uniform_real_distribution<float> x(0, size.width), y(0, size.height);
  std::uniform_real_distribution<double> away(kShortestAway, kLongestAway);
  std::uniform_int_distribution<int> permille(0, 999);
  std::uniform_int_distribution<std::size_t> text(0, std::size(kTexts) - 1);
  const bool cuttable = harness_.server() != nullptr;
  for (const double end = engine::Clock::seconds() + seconds; engine::Clock::seconds() < end;) {
    const int roll = permille(random_);
    if (roll < kCutPermille) {
      if (cuttable) cut();
    } else if (roll < kCutPermille + kAwayPermille) {
      background(away(random_));
    } else if (roll < 100) {
      back();
    } else if (roll < 250 && keys().getTextFocus()) {
      type(kTexts[text(random_)]);
    } else if (roll < 450) {
      drag(x(random_), y(random_), x(random_), y(random_));
    } else {
      tap(x(random_), y(random_));
    }
  }
}

void Player::rest(const ScreenEntry& visited) {
  run(kSettle);
  // Whatever the taps left open, the back key leads out of it to the hall, a round in play holding it at most until
  // it ends. On a scene that stands in for the library's own, it is left once what was visited no longer shows.
  const auto left = [&] {
    engine::Scene* now = scene();
    return lobby::HallBase::running() ||
           (now && now->getTag() == kStandInSceneTag && (!visited.dialog || !visited.showing(now)));
  };
  std::vector<std::string_view> fruitless;  // the ways taken since something last showed or hid, in vain
  for (int tries = 0; tries < kLeavingBacks && !left(); ++tries) {
    // Some dialogs leave the back key to what lies beneath and close by their button alone; a room's back key opens
    // its menu, whose first row leaves.
    if (!wayOut() && onlyItselfLeft(visited)) {
      // A row with no way out of its own is taken away by the table, but only once nothing opened over it is left.
      visited.takeAway(*this);
      run(kLeavingPause);
      continue;
    }
    const std::vector<std::string> before = looks();
    const std::string_view taken = stepOut(fruitless);
    run(kLeavingPause);
    if (looks() != before) {
      fruitless.clear();
    } else {
      // Said in the log, so that a dialog whose close is broken can still be found.
      std::fprintf(stderr, "monkey: at rest after \"%s\", \"%.*s\" showed or hid nothing\n", visited.name.c_str(),
                   static_cast<int>(taken.size()), taken.data());
      fruitless.push_back(taken);
    }
  }
  if (!left()) {
    throw Failure("monkey: after " + inQuotes(visited.name) + ", " + std::to_string(kLeavingBacks) +
                  " back keys or taps on a way out did not lead to the hall" + where());
  }
  // The last back key may have asked over the hall whether to quit: what it opened there is closed as well, so that
  // the next visit's taps reach the hall.
  for (int tries = 0; tries < kClosingOverHall && lobby::HallBase::running(); ++tries) {
    engine::Node* close = findVisible(scene(), kWaysOut[0]);
    if (!close) break;
    const engine::Rect box = worldBox(close);
    press({box.midX(), box.midY()});
    run(kLeavingPause);
  }
  if (!lobby::HallBase::running()) open(kHall);
  // Once what was cut is back, the gold the hall shows is the server's.
  const auto agrees = [&] {
    const Stats now = stats();
    return !now.gold || !now.serverGold || *now.gold == *now.serverGold;
  };
  if (!harness_.runUntil(agrees, kPatience)) {
    const Stats now = stats();
    throw Failure("monkey: after " + inQuotes(visited.name) + ", the hall shows " + std::to_string(*now.gold) +
                  " gold, the server holds " + std::to_string(*now.serverGold) + where());
  }
}

engine::Node* Player::wayOut() const {
  for (std::string_view name : kWaysOut) {
    if (name == kBackKey) break;
    if (engine::Node* way = findVisible(scene(), name)) return way;
  }
  return nullptr;
}

bool Player::stepOut() { return stepOut({}) != kBackKey; }

std::string_view Player::stepOut(const std::vector<std::string_view>& passed) {
  const auto take = [&](std::string_view name) {
    if (name == kBackKey) {
      back();
      return true;
    }
    engine::Node* way = findVisible(scene(), name);
    if (!way) return false;
    const engine::Rect box = worldBox(way);
    press({box.midX(), box.midY()});
    return true;
  };
  // When every way that shows has been passed over, the first is taken again.
  for (int round = 0; round < 2; ++round) {
    for (std::string_view name : kWaysOut) {
      const bool passedOver = round == 0 && std::find(passed.begin(), passed.end(), name) != passed.end();
      if (!passedOver && take(name)) return name;
    }
  }
  return kBackKey;
}

std::vector<std::string> Player::looks() const {
  std::vector<std::string> seen;
  for (engine::Node* node : visibleNodes(scene())) seen.push_back(node->getName());
  return seen;
}

bool Player::onlyItselfLeft(const ScreenEntry& visited) const {
  engine::Scene* now = scene();
  if (!visited.takeAway || !now || !visited.showing(now)) return false;
  const auto& table = screenTable();
  return std::none_of(table.begin(), table.end(), [&](const ScreenEntry& other) {
    return &other != &visited && other.dialog && other.showing && other.showing(now);
  });
}

Player& Player::cut() {
  practice::Server* server = harness_.server();
  if (!server) throw Failure("cut: the server runs outside this process");
  server->cutSockets();
  harness_.step();
  return *this;
}

Player& Player::rounds(int count) {
  const std::string screen = stats().scene;
  // A game that is played in a window over the scene (the lottery) goes before the scene's own.
  const GameEntry* game = nullptr;
  for (const GameEntry& entry : gameTable()) {
    const ScreenEntry* shown = findScreen(entry.screen);
    if (shown && shown->dialog && shown->showing && shown->showing(scene())) game = &entry;
  }
  if (!game) game = findGame(screen);
  if (!game) throw Failure("rounds: no game is played in scene " + inQuotes(screen));
  game->play(*this, count);
  return *this;
}

std::vector<NodeView> Player::tree() const {
  std::vector<NodeView> views;
  for (engine::Node* node : visibleNodes(scene())) views.push_back(viewOf(node));
  return views;
}

void Player::shot(const std::filesystem::path& file) {
  engine::Window* window = harness_.window();
  if (!window) throw Failure("shot: no offscreen GL ES 2.0 context can be made here");
  if (!window->shot(file.string())) throw Failure("shot: cannot write " + file.string());
}

Stats Player::stats() const {
  Stats stats;
  if (engine::Scene* running = scene()) {
    const ScreenEntry* entry = screenShowing(running);
    stats.scene = entry ? entry->name : running->getName();
    engine::Renderer list;
    engine::buildFrame(*running, list);
    stats.drawCalls = list.drawCalls();
  }
  stats.gold = LibraryView::gold();
  stats.uid = LibraryView::uid();
  if (stats.uid && harness_.server()) stats.serverGold = harness_.server()->wallet().gold(*stats.uid);
  stats.liveNodes = engine::Node::liveCount();
  for (const auto& entry : engine::Missing::entries()) {
    stats.missing.push_back(std::string(engine::Missing::kindName(entry.kind)) + " " + entry.name);
  }
  return stats;
}

practice::Account Player::account() const {
  practice::Server* server = harness_.server();
  if (!server) throw Failure("account: the server runs outside this process");
  const auto uid = LibraryView::uid();
  if (!uid) throw Failure("account: nobody is logged in");
  auto account = server->wallet().account(*uid);
  if (!account) throw Failure("account: the server has no account " + std::to_string(*uid));
  return *account;
}

}  // namespace harness
