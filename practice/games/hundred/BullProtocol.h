/*
 * Fixes the numbers by which the bull room and its client tell messages apart, together with a
 * limit for the trend.
 */
#pragma once

#include <json/value.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "practice/base/Clock.h"
#include "practice/games/hundred/BullHands.h"
#include "practice/games/hundred/HundredProtocol.h"

/// The commands of the hundred-player bull room, shared by its handlers and its messages.
namespace practice::hundred::protocol {

// Each value is written out, so a new name can be put in without renumbering the others; the gaps,
// such as 10012 and 10025, must not be closed. The enum is unscoped: its names land directly in
// this namespace and convert to int without a cast, as case labels on an int command need.
enum Command : int {
  kHeartbeat = -1,
  kLogin = 10000,
  kOwnInfo = 10002,
  kSeats = 10003,
  kTableInfo = 10004,
  kUnseatedList = 10005,
  kUnseated = 10006,
  kBankerListAsk = 10007,
  kBankerList = 10008,
  kBankerApply = 10009,
  kApplied = 10010,
  kBankerChanged = 10011,
  kLeaveBanker = 10013,
  kLeftBanker = 10014,
  kBet = 10015,
  kBetReply = 10016,
  kBetBroadcast = 10017,
  kSit = 10018,
  kSitReply = 10019,
  kStoodUp = 10020,
  kState = 10021,
  kShowCards = 10022,
  kGameEnd = 10023,
  kLeaveRoom = 10024,
  kChat = 10026,
  kChatRefused = 10027,
  kChatLine = 10028,
  kMagicAsk = 10029,
  kMagicCharged = 10030,
  kMagicThrown = 10031,
  kJackpotAsk = 10032,
  kJackpotInfo = 10033,
  kTrendAsk = 10034,
  kTrend = 10035,
  kFaceAsk = 10036,
  kFaceShown = 10037,
  kBankerBust = 10038,
  kRefreshMoney = 10039,
  kRepeatBets = 10043,
  kRepeated = 10044,
  kRedPacket = 10051,
  kRedPacketTap = 10052,
  kRedPacketOpened = 10053,
  kResync = 10058,
};

constexpr int kTrendLimit = 72;

}  // namespace practice::hundred::protocol
