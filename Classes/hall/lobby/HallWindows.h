#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// The windows that the halls open but that live elsewhere (services, rooms' help, the player's own screens).
/// The application hands each opener in when its window exists; a button whose window has no opener says so in a
/// toast, and a timer whose window has none does nothing.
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
  Count,
};

/// Opens a window over the running scene; `hall` is the hall that asks, for the windows that stand inside it.
using WindowOpener = std::function<void(engine::Node* hall, int argument)>;
/// Closes a window if it is open.
using WindowCloser = std::function<void()>;

void setWindowOpener(HallWindow window, WindowOpener opener, WindowCloser closer = {});
bool hasWindowOpener(HallWindow window);
/// Opens it; without an opener a button (`fromButton`) shows the toast that it is not open yet.
void openWindow(HallWindow window, engine::Node* hall, int argument = 0, bool fromButton = true);
void closeWindow(HallWindow window);
/// What the player reads for a window without an opener.
std::string notOpenYetText(HallWindow window);

/// The task counts that the task service keeps: the red dot, the quit alert and the task window's first tab.
struct TaskCounts {
  int finished = 0;  // rewards waiting
  int newPlayer = 0;
  int achievements = 0;
};
void setTaskCountSource(std::function<TaskCounts()> source);
/// All 0 until a source is set.
TaskCounts taskCounts();

}  // namespace lobby
