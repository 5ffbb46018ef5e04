#pragma once

#include <json/value.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <vector>

#include "practice/base/Clock.h"
#include "practice/games/hundred/BullRound.h"

namespace practice::hundred {

/// The latest players whom a room's jackpot paid, newest first, as the room's jackpot reply lists them. The table
/// has been playing before the server started, so a room begins with a few earlier winners among its bots.
class JackpotWinners {
 public:
  static constexpr std::size_t kKept = 10;
  static constexpr int kEarlier = 5;

  struct Winner {
    int uid = 0;
    int64_t amount = 0;
    int hand = 0;  // the hand type that won, in the room's own numbers
    int64_t time = 0;
  };

  /// The earlier winners: bots among `uids`, each paid his share of what one of `hands` takes from `jackpot` at
  /// `percentOf` it, an hour or two apart; their times count back from the room's opening.
  void seed(std::mt19937_64& random, const std::vector<int>& uids, std::span<const int> hands, int (*percentOf)(int),
            int64_t jackpot);
  /// Dates the earlier winners at the room's first moment.
  void open(Time now);
  /// Every reward of a settled round, with the hand each winner won it with.
  void record(const std::map<int, Payout>& payouts, const std::function<int(int uid)>& handOf, Time now);
  /// The reply's "playerinfos": each winner's keys with his amount, time and hand.
  Json::Value list(const std::function<Json::Value(int uid)>& keysOf) const;

  const std::deque<Winner>& winners() const { return winners_; }

 private:
  void add(Winner winner);

  std::deque<Winner> winners_;  // newest first
  bool opened_ = false;
};

}  // namespace practice::hundred
