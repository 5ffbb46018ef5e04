#pragma once

#include <array>
#include <deque>

#include "practice/games/hundred/RedBlackRound.h"
#include "practice/games/hundred/RoundRoom.h"

namespace practice::hundred {

/// The red-black game of one venue: a round every 33 s (15 s of betting, 15 s for the hands and the pay-out, 3 s of
/// rest) on red, black and the lucky strike, with the house as the bank; six rich seats; the table's strip of the
/// last results and the longer trend.
class RedBlackRoom : public RoundRoom<red_black::Round, red_black::Result> {
 public:
  static constexpr Time kBetting = std::chrono::seconds(15);
  static constexpr Time kSettling = std::chrono::seconds(15);
  static constexpr Time kRest = std::chrono::seconds(3);
  static constexpr std::size_t kTrendLimit = 72;
  static constexpr std::size_t kStripLength = 10;
  static constexpr int64_t kBigChips = 50'000'000;
  /// The sixth chip, above the venue's five, for players with at least `kBigChips`.
  static constexpr int64_t kTopChip = 10'000'000;

  RedBlackRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  int64_t jackpot() const { return jackpot_; }

 private:
  struct Past {
    int colour = 0;
    int code = 0;
  };

  bool covers(int uid, const Bets& more) const override { return sum(more) <= gold(uid); }
  bool bankerCovers(const Bets&) const override { return true; }
  void settle(Time now) override;
  Json::Value ownInfo(int uid) const override;
  Json::Value tableInfo(int uid) const override;
  void handleGame(int uid, int cmd, const Json::Value& message) override;

  Json::Value gameEnd(int viewer) const;
  Json::Value trend() const;
  std::string roundsSince(int code) const;
  /// Colours and codes of the last `count` rounds, oldest first.
  void appendResults(Json::Value& message, const char* colours, const char* codes, std::size_t count) const;

  std::deque<Past> trend_;  // oldest first
  int64_t jackpot_ = 5'000'000;
};

}  // namespace practice::hundred
