#pragma once

#include <functional>

#include "engine/director/PicturesAhead.h"

namespace engine {
class Node;
}

/// The windows that the halls open but that live elsewhere (services, rooms' help, the side games, the player's own
/// screens). The application hands in each window's opener, and its closer and state where the hall needs them; a
/// window without an opener opens nothing.
namespace lobby {

enum class HallWindow {
  Rank,         // the rank window
  Activities,   // the activity centre
  Tasks,        // the task window
  Mail,         // the mail box
  Bank,         // the bank
  FriendRooms,  // the friend-room choice
  UserCentre,   // the player's own centre, on the tab of the model's `userCentreTab`
  Settings,     // the settings window
  NovicePack,   // the novice gift pack
  CouponCard,   // the week and month cards
  FirstCharge,  // the first-charge offer
  LoginBonus,   // the daily login bonus (start-up)
  Marquee,      // the loudspeaker bar; its argument is 1 at the window's top edge, 0 at y 619 (start-up)
  WorldTalk,    // the world chat that the loudspeaker bar opens
  PlayerInfo,   // a player's card; the argument is the rank entry
  NiuNiuHelp,   // the card-type help; the argument is its type
  QuickBuyTab,  // the open quick buy turns to the tab of the argument
  Lottery,      // the lottery dialog; ready while its connection is up
  Count,
};

/// How the application reaches one window. Any part may be empty.
struct WindowEntry {
  /// Opens it over the running scene; `hall` is the hall that asks, for the windows that stand inside it.
  std::function<void(engine::Node* hall, int argument)> open;
  /// Closes it if it is open.
  std::function<void()> close;
  std::function<bool()> isOpen;
  /// Whether it can open now; without this, it can.
  std::function<bool()> ready;
  /// Starts decoding its pictures, for a window that is about to open, and returns at once, with what can be done
  /// ahead of it a slice a frame until it opens (copying those pictures to the GPU, reading its layout).
  std::function<engine::Preparation()> prefetch;
  /// What of it is drawn ahead once that is done (its texts' pictures), in the frames before it opens.
  std::function<engine::Preparation()> drawAhead;
};

void setWindow(HallWindow window, WindowEntry entry);
void openWindow(HallWindow window, engine::Node* hall, int argument = 0);
/// True when the window was open and is closed now.
bool closeWindow(HallWindow window);
bool isWindowOpen(HallWindow window);
bool isWindowReady(HallWindow window);
engine::Preparation prefetchWindow(HallWindow window);
engine::Preparation drawWindowAhead(HallWindow window);

/// The task counts that the task service keeps: the red dot, the quit alert and the task window's first tab.
struct TaskCounts {
  int finished = 0;  // rewards waiting
  int newPlayer = 0;
  int achievements = 0;
};
void setTaskCountSource(std::function<TaskCounts()> source);
/// All 0 until a source is set.
TaskCounts taskCounts();

/// What the halls ask of other parts without a window.
enum class HallHook {
  TableReset,            // a hall that opens clears the ZJH table's data
  LotteryForgetsDialog,  // the lottery forgets the dialog it last stood in, before another window opens
  Count,
};
void setHook(HallHook hook, std::function<void()> action);
void runHook(HallHook hook);

}  // namespace lobby
