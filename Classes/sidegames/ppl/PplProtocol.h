#pragma once

#include "rooms/common/FaceCommands.h"

/// The PPL game connection's commands. Requests carry no game type; each has "cmd" and "uid".
namespace ppl {

enum Command : int {
  kLogin = 8000,
  kTableInfo = 8002,
  kPlayerJoined = 8003,
  kLogout = 8004,
  kReady = 8005,
  kReadyAnswer = 8006,
  kRoundStart = 8007,
  kNextTurn = 8008,
  kPlace = 8009,
  kPlaced = 8010,
  kRoundEnd = 8011,
  kLeave = 8012,
  kLeaveAnswer = 8013,
  kChat = 8014,
  kChatAnswer = 8015,
  kChatShown = 8016,
  kMagicFace = rooms::faces::kPplMagic,
  kMagicFaceAnswer = 8018,
  kMagicFaceShown = 8019,
  kJackpotInfo = 8020,
  kJackpotAnswer = 8021,
  kFace = rooms::faces::kPplFace,
  kFaceShown = 8023,
  kRewardNotice = 8024,
  kOnlineCount = 8025,
  kOnlineAnswer = 8026,
  kChangeTable = 8027,
  kCardsToPlace = 8028,
};

/// Why the server logs a player out (8004 "type").
enum LogoutType : int { kConnectionLost = 0, kMovedTable = 1, kBroke = 2, kIdle = 3, kElsewhere = 5 };

inline constexpr int kVid = 20;

}  // namespace ppl
