#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "rooms/common/FaceCommands.h"
#include "rooms/common/SeatMap.h"

/// The ZJH room's socket commands, bet actions and the numbers its views share.
namespace zjh {

enum Command : int {
  kHeartbeat = -1,
  kLogin = 1001,
  kQuit = 1002,
  kBet = 1004,
  kChat = 1005,
  kFace = rooms::faces::kTableFace,
  kSwitchTable = 1007,
  kRefreshMoney = 1009,
  kResync = 1010,
  kMagicFace = rooms::faces::kTableMagic,
  kPlayerSat = 4001,
  kLoginError = 4002,
  kPlayerLeft = 4004,
  kTableInfo = 4006,
  kGameStart = 4009,
  kNextTurn = 4010,
  kBetDone = 4011,
  kOwnBetDone = 4012,
  kBetRefused = 4013,
  kGameEnd = 4014,
  kPreReady = 4015,
  kChatShown = 4016,
  kFaceShown = 4017,
  kMagicFaceShown = 4021,
  kJackpotNotice = 5001,
  kShowCards = 5002,
  kJackpotList = 5004,
  kReadyNotice = 5005,
  kReady = 5006,
  kReadyDone = 5008,
  kServerToast = 5010,
  kFriendSwitch = 5015,
  kFriendRoomNumber = 5016,
  kEnterFriendRoom = 8808,
  kQuitFriendRoom = 8810,
};

enum BetAction : int {
  kCall = 2001,
  kRaise = 2002,
  kCompare = 2003,
  kLook = 2004,
  kFold = 2005,
  kAllIn = 2006,
  kAllInCompare = 2007,
};

inline constexpr int kGameType = 1;

/// The room state of the table information: 1 while a hand runs; 0, 2 and 4 between hands.
enum RoomState : int { kStateWaiting = 0, kStatePlaying = 1, kStateShowing = 2, kStateReady = 4 };

/// A seat's `status`.
enum SeatStatus : int { kPlaying = 0, kFolded = 1, kLostCompare = 2 };

/// The card states of the seats view.
enum CardState : int { kLostUnseen = 19, kLostSeen = 20, kFoldedCards = 21, kDealtCards = 22, kLookedCards = 23 };

/// The operation tips over the seats.
enum Hint : int { kHintRaise = 0, kHintCall = 1, kHintFold = 2, kHintLook = 3, kHintCompare = 4, kHintAllIn = 5 };

/// The seats view's reports: a tap on the seat at a position (13 to 17), the turn clock's end, the deal's end.
enum SeatsCode : int { kSeatTapped = 13, kTurnTimedOut = 24, kDealt = 27 };

/// The chip position that lays chips straight onto the table, as the restored pot, with no flight from a seat.
inline constexpr int kOnTable = -1;

/// A seat id of a message, or none when it is missing or names no seat of the table.
inline std::optional<int> seatOf(engine::JsonView message, std::string_view key = "seatid") {
  if (!message[key].isNumber()) return std::nullopt;
  const int seat = message[key].asInt();
  if (!rooms::isTableSeat(seat)) return std::nullopt;
  return seat;
}

inline constexpr int kHandCards = 3;

/// The hand's cards of a message's list.
inline std::vector<int> cardsOf(engine::JsonView list) {
  std::vector<int> cards;
  for (int i = 0; i < kHandCards; ++i) cards.push_back(list[i].asInt());
  return cards;
}

}  // namespace zjh
