#pragma once

#include <json/value.h>

#include <optional>
#include <vector>

#include "rooms/niuniu/NiuNiuFlow.h"

/// What the table information (4006) rebuilds: the whole table as the server sees it, also for a player who joins
/// a running game. Read into a plan of view steps, in the order the room carries them out, and the values that the
/// table model takes; the room scene only replays it.
namespace niuniu {

enum class RestoreOp {
  Deal,         // the dealt cards without animation, `value` cards face up
  LastCard,     // the own last cards face up from `value`
  Finish,       // the hand shown as arranged
  Open,         // the hand face up
  TypeAnim,     // the hand's type, `value`
  GrabTip,      // the grab multiple `value` on the seat
  HideGrabTip,  //
  BetTip,       // the bet multiple `value` on the seat
  ReadyOn,      //
  ReadyOff,     //
  GrabButtons,  // grab mode on and the grab buttons
  BetButtons,   // grab mode off and the bet buttons
  OwnArranged,  // the claim buttons off, the grab and bet buttons hidden
  Arrange,      // the own arrangement reopens: clock, panel, claim buttons, the best-card hint
};

struct RestoreStep {
  RestoreOp op;
  int position;
  int value = 0;
};

struct RestoredSeat {
  int seat = 0;
  Json::Value player;  // the entry of `players`
  std::optional<std::vector<int>> cards;
};

struct RestorePlan {
  int tableState = 0;
  int gameState = 0;
  int countdown = 10;
  std::optional<int> ownSeat;  // empty when the list lacks the user
  int positionsFrom = 0;  // the own seat that the views' positions count from: the user's entry's, else the held one
  int ownPhase = -1;
  bool takingPart = false;
  std::vector<int> takingPartSeats;
  std::optional<int> banker;
  std::optional<int> ownCardType;
  int faceUp = 3;
  int betFaceUp = 3;  // the face-up count of a seat in the bet phase
  bool betDone = false;
  std::vector<RestoredSeat> seats;  // the occupied seats, in list order
  std::vector<RestoreStep> steps;
  std::vector<int> betPowers, betStates, grabPowers, grabFlags;
  bool replacesBetPowers = false, replacesGrabPowers = false;
  /// The own player waits for the next game: the waiting hint; otherwise the chat and face button hides.
  bool waiting = false;
  /// A resync landed in a game the player takes no part in: ask for another table (when the money allows).
  bool askOtherTable = false;
};

/// A list of {`power`, `flag`} objects into the multiples and their flags (a flag of 1: not available).
void readPowers(const Json::Value& entries, const char* power, const char* flag, std::vector<int>& powers,
                std::vector<int>& flags);

/// What the scene holds when the table information arrives: the own seat id (kept when the list lacks the user),
/// the multiple that it last sent (-1 none) and whether it asked for the table after the background.
struct HeldTable {
  int ownSeat = 0;
  int ownBetMultiple = 0;
  bool resync = false;
};

/// Entries whose seat id lies outside 0 to 4 are ignored.
RestorePlan planRestore(const RoomVariant& variant, const Json::Value& info, int ownUid, const HeldTable& held);

}  // namespace niuniu
