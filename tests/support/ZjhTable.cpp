/*
 * Seats the player at a ZJH table, plays hands there, and supplies the rows for the table's
 * pop-ups and the friend room dialogs. The game keeps no picture of the table: at each step it
 * reads the model, the room's data manager and the buttons that are enabled, and taps accordingly.
 * Openers first reach the room or the hall, then tap, then run a fraction of a second for the
 * animation. A tap on a widget that is not there throws Failure, so a row stops at the step that
 * went wrong.
 */
#include "tests/support/ZjhTable.h"

#include <functional>
#include <random>

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "hall/login/LoginFlow.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/FriendRoomKeypads.h"
#include "rooms/common/RQ_AssureInviteDialog.h"
#include "rooms/common/RQ_ChatRecord.h"
#include "rooms/common/RQ_HallPkRoomDialog.h"
#include "rooms/common/RQ_RoomJuBaoLayer.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/zjh/RQ_FreeJiaZhuLayer.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "tests/support/Failure.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"
#include "tests/support/RoomEntry.h"

namespace harness {
namespace {

constexpr int kLowestVenue = 5;
constexpr int kFreeRaiseCode = 31;
// Seconds for one hand, looked at every kStep: 120 / 0.1 = 1,200 looks. The failure message in
// zjhGame() repeats the number as text.
constexpr double kHandPatience = 120;
constexpr double kStep = 0.1;
// A comparison of two hands plays for about three seconds.
constexpr double kCardPatience = 10;
// One tap a second within kCardPatience makes ten tries at most, enough to outlast a comparison.
constexpr double kCardRetry = 1;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// A button of the action bar the player may press now.
engine::Widget* pressable(engine::Scene* scene, const char* name) {
  // A missing scene, a missing button, a hidden one and a disabled one all give null, which
  // callers read as "not now".
  auto* button = scene ? engine::findWidgetByName(scene, name) : nullptr;
  return button && button->isVisibleInTree() && button->isTouchEnabled() ? button : nullptr;
}

// Throws on null, so callers may hand over the result of a search unchecked. It does not ask
// whether the widget is enabled; playTurn() does that through pressable().
void press(Player& player, engine::Widget* widget) {
  if (!widget) throw Failure("zjh: the button to press is not on the table");
  const engine::Rect box = worldBox(widget);
  player.tap(box.midX(), box.midY());
}

/// One move on the player's own turn, with the odds of a careful player: look now and then, call mostly, compare
/// once the rounds allow it.
bool playTurn(Player& player, std::mt19937& random) {
  engine::Scene* scene = player.scene();
  RQ_ZjhRoomDataManager* data = RQ_ZjhRoomDataManager::getInstance();
  // A comparison may need a second tap to pick the opponent. This comes before the buttons, so
  // that an open choice is finished first; the first candidate whose seat is found is taken.
  if (data->choosingTarget) {
    for (int pos : data->compareCandidates) {
      if (auto* seat = engine::findWidgetByName(scene, "player" + std::to_string(pos))) {
        press(player, seat);
        return true;
      }
    }
  }
  // Throws of 0 and 1 try kanpai_btn first, and the other eight start with genzhu_btn.
  const int dice = std::uniform_int_distribution<int>(0, 9)(random);
  // A list of fallbacks: the first button that can be pressed is tapped and the rest are not
  // looked at. A name that comes twice does no harm, as a button passed over once is passed over
  // again. qipai_btn stands last, so it is reached only when nothing else is enabled.
  const char* order[] = {dice < 2 ? "kanpai_btn" : "genzhu_btn",
                         dice < 5 ? "genzhu_btn" : "bipai_btn",
                         "bipai_btn",
                         "quya_btn",
                         "genzhu_btn",
                         "qipai_btn"};
  for (const char* name : order) {
    if (engine::Widget* button = pressable(scene, name)) {
      press(player, button);
      return true;
    }
  }
  // No button was enabled. The game loop ignores this and tries again at its next step.
  return false;
}

}  // namespace

RQ_ZJhRoomScene* zjhRoom(engine::Scene* scene) { return childOf<RQ_ZJhRoomScene>(scene); }

void openZjhRoom(Player& player, int venue, int roomType) {
  enterRoom(
      player, roomType, venue, [](engine::Scene* scene) { return zjhRoom(scene) != nullptr; }, "zjh");
}

ScreenEntry zjhRoomScreen() {
  return {"zjh", false, [](Player& player) { openZjhRoom(player, kLowestVenue); },
          [](engine::Scene* scene) { return zjhRoom(scene) != nullptr; }};
}

ScreenEntry zjhFreeRaiseDialog() {
  return {"zjh-free-raise", true,
          [](Player& player) {
            // Opened in a friend room of the created type, not at the lowest venue that the other
            // room rows mostly use.
            openZjhRoom(player, kFriendRoomVenue, RoomType::FriendCreate);
            // The room's action handler is called directly with the code, so no button has to be
            // enabled and it need not be his turn.
            zjhRoom(player.scene())->zjhRoomActionCallBack(kFreeRaiseCode);
            // The panel grows in.
            player.run(0.4);
          },
          [](engine::Scene* scene) { return childOf<RQ_FreeJiaZhuLayer>(scene) != nullptr; }};
}

/// A pop-up of the room opened by a tap on the table's button of that name.
ScreenEntry zjhRoomPopUp(const char* name, const char* button, std::function<bool(engine::Scene*)> showing) {
  // The opener keeps the bare `button` pointer and runs later, so the name must outlive the row.
  // The callers pass string literals.
  return {name, true,
          [button](Player& player) {
            openZjhRoom(player, kLowestVenue);
            press(player, engine::findWidgetByName(player.scene(), button));
            // The menu slides in, the chat panel builds its tab.
            player.run(0.5);
          },
          std::move(showing)};
}

/// The first seat beside the own one that holds a player.
engine::Widget* otherSeat(engine::Scene* scene) {
  // Seats 1 to 4 are the others; 0 is his own. Hidden and disabled seats are passed over, and an
  // empty table throws instead of returning null.
  for (int pos = 1; pos < 5; ++pos) {
    engine::Widget* seat = engine::findWidgetByName(scene, "player" + std::to_string(pos));
    if (seat && seat->isVisibleInTree() && seat->isTouchEnabled()) return seat;
  }
  throw Failure("zjh: no other player sits at the table");
}

template <class T>
bool showingChild(engine::Scene* scene) {
  return childOf<T>(scene) != nullptr;
}

// Finds a child of the scene by tag, for pop-ups that carry one. showingChild() above goes by type
// alone.
template <class T>
bool onRunning(engine::Scene* scene, int tag) {
  return scene && scene->getChildByTag<T>(tag) != nullptr;
}

/// The card of the first other player, by a tap on his seat. A seat opens no card while two players' cards are
/// compared, so the tap comes again until it does.
void openOtherCard(Player& player) {
  const auto shown = [&] { return onRunning<rooms::RQ_RoomUserInfo>(player.scene(), rooms::RQ_RoomUserInfo::kTag); };
  // The loop ends as soon as the card shows. The wait after a tap also stops early, so a seat that
  // answers at once costs one tap and little time.
  for (double waited = 0; waited < kCardPatience && !shown(); waited += kCardRetry) {
    // The seat is searched for again on each try, since the player tapped before may have left.
    press(player, otherSeat(player.scene()));
    player.harness().runUntil(shown, kCardRetry);
  }
  if (!shown()) throw Failure("zjh: no tap on another player's seat opened his card");
  // The card grows in.
  player.run(0.4);
}

std::vector<ScreenEntry> zjhPopUps() {
  return {zjhRoomPopUp("zjh-chat", "chat_btn",
                       [](engine::Scene* scene) {
                         RQ_ZJhRoomScene* room = zjhRoom(scene);
                         if (!room) return false;
                         // The panel is a child of the room's layer and is told by its type, so
                         // the room's children are gone through one by one.
                         for (engine::Node* child : room->getChildren()) {
                           if (dynamic_cast<rooms::ChatPanel*>(child)) return true;
                         }
                         return false;
                       }),
          zjhRoomPopUp("zjh-menu", "menu_btn",
                       [](engine::Scene* scene) { return onRunning<rooms::RoomMenu>(scene, rooms::RoomMenu::kTag); }),
          zjhRoomPopUp("zjh-own-card", "player0",
                       [](engine::Scene* scene) {
                         return onRunning<rooms::RQ_RoomUserInfo>(scene, rooms::RQ_RoomUserInfo::kTag);
                       }),
          {"zjh-card", true,
           [](Player& player) {
             openZjhRoom(player, kLowestVenue);
             openOtherCard(player);
           },
           [](engine::Scene* scene) { return onRunning<rooms::RQ_RoomUserInfo>(scene, rooms::RQ_RoomUserInfo::kTag); }},
          {"zjh-report", true,
           [](Player& player) {
             openZjhRoom(player, kLowestVenue);
             openOtherCard(player);
             // The report button is on the other player's card, so that card has to be open before
             // this tap.
             press(player, engine::findWidgetByName(player.scene(), "jubaoBtn"));
             player.run(0.4);
           },
           [](engine::Scene* scene) { return onRunning<RQ_RoomJuBaoLayer>(scene, RQ_RoomJuBaoLayer::kTag); }},
          // Nothing in the game opens the chat record overlay; here it shows the room's recent lines.
          {"zjh-chat-record", true,
           [](Player& player) {
             openZjhRoom(player, kLowestVenue);
             RQ_ChatRecord::startRoomChat(0, 0);
             player.run(0.2);
           },
           [](engine::Scene* scene) { return onRunning<RQ_ChatRecord>(scene, RQ_ChatRecord::kTag); }},
          {"zjh-invite", true,
           [](Player& player) {
             openZjhRoom(player, kFriendRoomVenue, RoomType::FriendCreate);
             press(player, engine::findWidgetByName(player.scene(), "friendBtn"));
             player.run(0.4);
           },
           showingChild<RQ_InviteFriendDialog>}};
}

std::vector<ScreenEntry> friendRoomDialogs() {
  // The rows copy this opener into their own, because they are run after this function has
  // returned.
  auto openWindow = [](Player& player) {
    player.open("hall");
    player.tap("friend_pk");
    // The window grows in, then its list comes.
    player.run(0.8);
  };
  return {{"friend-rooms", true, openWindow, showingChild<RQ_HallPkRoomDialog>},
          {"friend-room-create", true,
           [openWindow](Player& player) {
             openWindow(player);
             // The tab belongs to the same window, so this row's check sees that the window is up,
             // not which tab it shows.
             player.tap("create_tab");
             player.run(0.3);
           },
           showingChild<RQ_HallPkRoomDialog>},
          {"friend-room-search", true,
           [openWindow](Player& player) {
             openWindow(player);
             player.tap("search");
             player.run(0.4);
           },
           showingChild<RQ_SearchRoomDialog>},
          {"friend-invitation", true,
           [](Player& player) {
             player.open("hall");
             RQ_ZJHModel* m = model();
             // showFriendInvitation() takes no arguments, so the inviter and the room are put into
             // the model first.
             m->inviterName = "小鹿";
             m->inviteRoomId = 100001;
             core::screens().showFriendInvitation();
             player.run(0.3);
           },
           showingChild<RQ_AssureInviteDialog>}};
}

GameEntry zjhGame() {
  return {"zjh", [](Player& player, int rounds) {
            std::mt19937 random(static_cast<unsigned>(player.harness().options().seed));
            for (int round = 1; round <= rounds; ++round) {
              // A hand passes through three stages: tookPart once a round is seen active, ended
              // once the room pauses after that, done once the pause is lifted. A pause before he
              // took part is not counted, so one left from an earlier hand cannot end this one.
              bool tookPart = false;
              bool ended = false;
              bool done = false;
              for (double waited = 0; waited < kHandPatience && !done; waited += kStep) {
                RQ_ZJhRoomScene* room = zjhRoom(player.scene());
                if (!room) throw Failure("rounds: the ZJH room was left in hand " + std::to_string(round));
                // A hand is over once its show-down has paused the room and the table is cleared again.
                if (tookPart && room->pump().paused()) ended = true;
                // From here on nothing is tapped; the loop only waits for the table to be cleared.
                if (ended) {
                  done = !room->pump().paused();
                } else {
                  if (engine::Widget* ready = pressable(player.scene(), "ready_btn")) press(player, ready);
                  RQ_ZjhRoomDataManager* data = RQ_ZjhRoomDataManager::getInstance();
                  // Set once and kept, so the hand can still end after the round is no longer
                  // active.
                  if (model()->zjhRoundActive) tookPart = true;
                  // Taps only when the turn is at his own seat. The move is tried again each step
                  // while the turn stays there.
                  if (tookPart && data->curSeat == data->ownSeat) playTurn(player, random);
                }
                player.run(kStep);
              }
              if (!done) throw Failure("rounds: hand " + std::to_string(round) + " did not end within 120 s");
            }
          }};
}

}  // namespace harness
