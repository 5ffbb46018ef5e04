#pragma once

#include <json/value.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "practice/base/Clock.h"
#include "practice/games/hundred/BullHands.h"

/// The commands, codes and seats of the hundred-player bull room, shared by its handlers and its messages.
namespace practice::hundred::protocol {

enum Command : int {
  kHeartbeat = -1,
  kMoney = 5001,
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

enum BetResult : int { kBetTaken = 0, kBetRefused = 1, kBankerFull = 2, kAreaFull = 8 };
enum SitResult : int { kSat = 0, kSitTooPoor = 1, kSitAsBanker = 4, kSitAlready = 5, kSitTaken = 6 };
enum LeaveBankerResult : int { kLeftQueue = 0, kLeavesAfterRound = 1, kNotQueued = 2 };
enum EndResult : int { kPlayed = 0, kWatched = 3 };

constexpr int kRichSeats = 8;
constexpr int kCrowdSeat = 8;
constexpr int kBankerSeat = 9;
constexpr int kOwnSeat = 10;
constexpr int kRichBots = 6;
constexpr int kCrowdBots = 24;
constexpr int kFirstBotUid = 100;
constexpr int kTrendLimit = 72;
constexpr int kJackpotWinnersKept = 10;
constexpr int64_t kHouseStake = 50'000'000;
constexpr int64_t kBotTopUp = 10'000;
// A red packet comes every few rounds, a while into the betting, and holds a little gold for each who taps it.
constexpr int kRedPacketRounds = 4;
constexpr Time kRedPacketAfter = std::chrono::seconds(3);
constexpr int kRedPacketSeconds = 8;
constexpr int64_t kRedPacketLeast = 100;
constexpr int64_t kRedPacketMost = 2'000;
// A player on a rich seat who lets this many rounds pass without a bet gives the seat up.
constexpr int kIdleRoundsOnSeat = 5;
// A won area shows 0, a lost one 1.
constexpr int kAreaWon = 0;
constexpr int kAreaLost = 1;

constexpr std::array kBotNames{"清风", "老周", "阿杰", "小满", "大海", "云朵", "阿宝", "晴天", "小鹿", "老王",
                               "花花", "石头", "月半", "橙子", "木木", "北辰", "阿飞", "糖糖", "雷哥", "七七",
                               "小白", "阿福", "豆豆", "星星", "大山", "秋月", "长风", "小雨", "金金", "乐乐"};

inline Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

inline Json::Value cardList(const BullCards& cards) {
  Json::Value list(Json::arrayValue);
  for (int card : cards) list.append(card);
  return list;
}

inline int64_t seconds(Time time) { return std::chrono::duration_cast<std::chrono::seconds>(time).count(); }

}  // namespace practice::hundred::protocol
