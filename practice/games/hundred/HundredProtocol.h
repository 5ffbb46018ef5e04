#pragma once

#include <json/value.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>

#include "practice/base/Clock.h"

/// What the hundred-player rooms share on the wire whatever their game: the seats, the answers' codes, the bots and
/// the red packet.
namespace practice::hundred::protocol {

enum BetResult : int { kBetTaken = 0, kBetRefused = 1, kBankerFull = 2, kAreaFull = 8 };
enum SitResult : int { kSat = 0, kSitTooPoor = 1, kSitAsBanker = 4, kSitAlready = 5, kSitTaken = 6 };
enum LeaveBankerResult : int { kLeftQueue = 0, kLeavesAfterRound = 1, kNotQueued = 2 };
enum EndResult : int { kPlayed = 0, kWatched = 3 };

constexpr int kMoney = 5001;
/// A message that a room does not have.
constexpr int kNoCommand = INT_MIN;
constexpr int kRichSeats = 8;
constexpr int kCrowdSeat = 8;
constexpr int kBankerSeat = 9;
constexpr int kOwnSeat = 10;
constexpr int kRichBots = 6;
constexpr int kCrowdBots = 24;
constexpr int kFirstBotUid = 100;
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

/// A hand's cards as the messages list them.
template <typename Cards>
Json::Value cardList(const Cards& cards) {
  Json::Value list(Json::arrayValue);
  for (int card : cards) list.append(card);
  return list;
}

inline int64_t seconds(Time time) { return std::chrono::duration_cast<std::chrono::seconds>(time).count(); }

}  // namespace practice::hundred::protocol
