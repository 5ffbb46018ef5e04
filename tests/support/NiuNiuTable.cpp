/*
 * Supplies the screen table and the game table with their rows for the two NiuNiu rooms and for
 * what opens over them. Both rooms run the same scene class, so a row tells them apart by the
 * variant's gtype and not by type. The openers all pass through openNiuNiuRoom, and the dialog
 * rows then open their panel over the room. The game rows run a polling loop that reads the room's
 * table to decide on a move but acts through taps alone.
 */
#include "tests/support/NiuNiuTable.h"

#include <random>

#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/niuniu/RQ_NiuNiuAction.h"
#include "rooms/niuniu/RQ_NiuNiuCardType.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"
#include "rooms/niuniu/RQ_NiuNiuHelp.h"
#include "rooms/niuniu/RQ_NiuNiuRoomScene.h"
#include "tests/support/Failure.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"
#include "tests/support/RoomEntry.h"

namespace harness {
namespace {

constexpr int kNiuNiuVenue = 1;
constexpr int kCrazyVenue = 18;
// Seconds allowed for one game, not for a whole call. The failure text in game() spells out 120
// itself, so the two change together.
constexpr double kGamePatience = 120;
constexpr double kStep = 0.1;

// Null for a button that is absent, hidden or disabled, so playStep can also use this to ask
// whether a move is open now.
engine::Widget* pressable(engine::Scene* scene, const std::string& name) {
  auto* button = scene ? engine::findWidgetByName(scene, name) : nullptr;
  return button && button->isVisibleInTree() && button->isTouchEnabled() ? button : nullptr;
}

// Taps the middle of the widget and tells whether there was one to tap. The tap runs two frames,
// so table state read before it may be stale afterwards.
bool press(Player& player, const std::string& name) {
  const std::size_t slash = name.find('/');
  // A name with a slash, such as "player0/head", is a path for findVisible. That way asks only
  // that the widget is visible, not that it takes touches.
  engine::Widget* widget = slash == std::string::npos
                               ? pressable(player.scene(), name)
                               : dynamic_cast<engine::Widget*>(harness::findVisible(player.scene(), name));
  if (!widget) return false;
  const engine::Rect box = worldBox(widget);
  player.tap(box.midX(), box.midY());
  return true;
}

/// One move of a careful player: a multiple when the buttons are up, the bull lifted and claimed when arranging.
/// Now and then he claims wrongly, or lets the time run out.
void playStep(Player& player, std::mt19937& random) {
  // The caller must have made sure that the room is on the scene; nothing here checks for null.
  RQ_NiuNiuRoomScene* room = niuniuRoom(player.scene());
  RQ_NiuNiuDataManager* table = room->table();
  auto dice = [&random](int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random); };
  if (!room->variant().answersReadyAsk) press(player, "ready_btn");
  if (dice(10) == 0) return;  // he hesitates
  // Starts at a random button of the five and wraps round, so one that is up is found wherever the
  // start falls: pick 3 tries qiang_btn4, 5, 1, 2 and 3.
  const int pick = dice(5);
  for (int i = 0; i < 5; ++i) {
    if (press(player, "qiang_btn" + std::to_string((pick + i) % 5 + 1))) return;
  }
  if (table->gameState != 3 || !pressable(player.scene(), "hasNiu_btn")) return;
  if (dice(8) == 0) return;  // he lets the clock run
  const std::vector<int>& hand = table->hand(0);
  // Without a full hand of five, or without a triple, nothing is wanted and the loop below lowers
  // whatever is lifted.
  const std::optional<niuniu::Triple> best = hand.size() == 5 ? niuniu::bestTriple(hand) : std::nullopt;
  // Lift the best bull by touches, lowering what else is lifted.
  for (int i = 0; i < 5; ++i) {
    // The triple holds positions in the hand, not card values. With best {0, 2, 4} and selection
    // {0, 1, 1, 0, 0}, cards 0 and 4 are tapped up, card 1 is tapped down, and 2 and 3 stay.
    const bool wanted = best && std::find(best->begin(), best->end(), i) != best->end();
    // Read afresh for each card, since every tap runs frames; a selection shorter than the hand
    // counts as not lifted.
    const bool lifted = i < static_cast<int>(table->selection.size()) && table->selection[i] == 1;
    if (wanted != lifted) press(player, "card0_" + std::to_string(i));
  }
  const bool wrongly = dice(6) == 0;
  const bool bull = table->ownCardType != niuniu::kNoBull;
  // The inequality flips the answer when he errs: a bull claimed wrongly taps noNiu_btn, and no
  // bull claimed wrongly taps hasNiu_btn.
  press(player, bull != wrongly ? "hasNiu_btn" : "noNiu_btn");
}

GameEntry game(const char* screen) {
  // The name is copied into the closure because it is used long after this call, in the failure
  // text.
  return {screen, [screen = std::string(screen)](Player& player, int rounds) {
            // Seeded once per call from the harness options, so the same seed draws the same
            // numbers, and later rounds carry the sequence on.
            std::mt19937 random(static_cast<unsigned>(player.harness().options().seed));
            for (int round = 1; round <= rounds; ++round) {
              // A game passes through three marks in order: the player is in it, it settles, the
              // settling ends. A settlement seen before he took part belongs to a round he only
              // watched and does not count.
              bool tookPart = false;
              bool settled = false;
              bool done = false;
              // Only the 0.1 s steps are counted, about 1200 of them; the frames that taps run
              // come on top.
              for (double waited = 0; waited < kGamePatience && !done; waited += kStep) {
                // Looked up anew each step, because a tap or the server may have ended the room
                // since the last one.
                RQ_NiuNiuRoomScene* room = niuniuRoom(player.scene());
                if (!room) throw Failure("rounds: the " + screen + " room was left in game " + std::to_string(round));
                if (room->table()->inGame) tookPart = true;
                if (tookPart && room->settling()) settled = true;
                // No moves are made from the first sight of the settling on, so nothing is tapped
                // while its end is awaited.
                if (settled) {
                  done = !room->settling();
                } else {
                  playStep(player, random);
                }
                player.run(kStep);
              }
              if (!done) throw Failure("rounds: game " + std::to_string(round) + " did not end within 120 s");
            }
          }};
}

}  // namespace

RQ_NiuNiuRoomScene* niuniuRoom(engine::Scene* scene) { return childOf<RQ_NiuNiuRoomScene>(scene); }

void openNiuNiuRoom(Player& player, int roomType, int venue) {
  // The test accepts either variant; which of the two rooms comes up rests on roomType and venue.
  enterRoom(
      player, roomType, venue, [](engine::Scene* scene) { return niuniuRoom(scene) != nullptr; }, "niuniu");
}

ScreenEntry niuniuRoomScreen() {
  return {"niuniu", false, [](Player& player) { openNiuNiuRoom(player, RoomType::NiuNiu, kNiuNiuVenue); },
          [](engine::Scene* scene) {
            RQ_NiuNiuRoomScene* room = niuniuRoom(scene);
            return room && room->variant().gtype == niuniu::kNiuNiu.gtype;
          }};
}

ScreenEntry crazyNiuniuRoomScreen() {
  return {"crazy-niuniu", false, [](Player& player) { openNiuNiuRoom(player, RoomType::CrazyNiuNiu, kCrazyVenue); },
          [](engine::Scene* scene) {
            RQ_NiuNiuRoomScene* room = niuniuRoom(scene);
            return room && room->variant().gtype == niuniu::kCrazyNiuNiu.gtype;
          }};
}

ScreenEntry niuniuCardTypeDialog(bool crazy) {
  return {crazy ? "crazy-niuniu-card-types" : "niuniu-card-types", true,
          [crazy](Player& player) {
            openNiuNiuRoom(player, crazy ? RoomType::CrazyNiuNiu : RoomType::NiuNiu,
                           crazy ? kCrazyVenue : kNiuNiuVenue);
            // Asks the room for the panel directly instead of tapping, so the room must already
            // stand when openNiuNiuRoom returns.
            niuniuRoom(player.scene())->actionCallback(RQ_NiuNiuAction::kCardType);
            // The panel slides in.
            player.run(0.4);
          },
          [](engine::Scene* scene) { return scene->getChildByTag<RQ_NiuNiuCardType>(RQ_NiuNiuCardType::kTag); }};
}

ScreenEntry gameHelpDialog() {
  return {"game-help", true,
          [](Player& player) {
            openNiuNiuRoom(player, RoomType::NiuNiu, kNiuNiuVenue);
            RQ_NiuNiuHelp::startHelpInfo(0);
            // The frame grows in.
            player.run(0.4);
          },
          [](engine::Scene* scene) { return scene->getChildByTag<RQ_NiuNiuHelp>(RQ_NiuNiuHelp::kTag); }};
}

std::vector<ScreenEntry> niuniuPopUps() {
  // Each opens over the NiuNiu table by a tap on its button.
  auto popUp = [](const char* name, const char* button, std::function<bool(engine::Scene*)> showing) {
    // The button's name is kept as a bare pointer, which holds because the calls below pass string
    // literals.
    return ScreenEntry{name, true,
                       [button](Player& player) {
                         openNiuNiuRoom(player, RoomType::NiuNiu, kNiuNiuVenue);
                         press(player, button);
                         // The menu slides down, the card grows in.
                         player.run(0.5);
                       },
                       std::move(showing)};
  };
  return {popUp("niuniu-chat", "chat_btn",
                [](engine::Scene* scene) {
                  RQ_NiuNiuRoomScene* room = niuniuRoom(scene);
                  if (!room) return false;
                  // The chat panel hangs on the room's layer and is found by class, whereas the
                  // menu and the player card are children of the scene and are found by tag.
                  for (engine::Node* child : room->getChildren()) {
                    if (dynamic_cast<rooms::ChatPanel*>(child)) return true;
                  }
                  return false;
                }),
          popUp("niuniu-menu", "back_btn",
                [](engine::Scene* scene) { return scene->getChildByTag<rooms::RoomMenu>(rooms::RoomMenu::kTag); }),
          popUp("niuniu-own-card", "player0/head", [](engine::Scene* scene) {
            return scene->getChildByTag<rooms::RQ_RoomUserInfo>(rooms::RQ_RoomUserInfo::kTag);
          })};
}

// The name must equal that of the room's ScreenEntry, since Player::rounds looks a game up by the
// name of the screen showing.
GameEntry niuniuGame() { return game("niuniu"); }
GameEntry crazyNiuniuGame() { return game("crazy-niuniu"); }

}  // namespace harness
