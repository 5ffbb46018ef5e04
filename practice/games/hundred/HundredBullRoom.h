#pragma once

#include <array>
#include <deque>

#include "practice/games/hundred/BullRound.h"
#include "practice/games/hundred/RoundRoom.h"

namespace practice::hundred {

/// The hundred-player bull game of one venue: a round every 33 s (15 s of betting, 15 s for the cards and the
/// pay-out, 3 s of rest) on four areas against the banker, the trend and the jackpot.
class HundredBullRoom : public RoundRoom<BullRound, RoundResult> {
 public:
  static constexpr Time kBetting = std::chrono::seconds(15);
  static constexpr Time kSettling = std::chrono::seconds(15);
  static constexpr Time kRest = std::chrono::seconds(3);
  /// The rounds the table played before the server started, in its trend from the start.
  static constexpr int kPastRounds = 30;

  HundredBullRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  int64_t jackpot() const { return jackpot_; }

 private:
  bool covers(int uid, const Bets& more) const override;
  bool bankerCovers(const Bets& more) const override;
  void settle(Time now) override;
  Json::Value ownInfo(int uid) const override;
  Json::Value tableInfo(int uid) const override;
  void handleGame(int uid, int cmd, const Json::Value& message) override;
  /// The banker speaks from his own seat.
  int chatSeat(int uid) const override { return seatSeenBy(uid, 0); }

  Json::Value gameEnd(int viewer) const;
  Json::Value trend() const;
  Json::Value jackpotInfo() const;

  std::deque<std::array<int, kAreas>> trend_;  // newest first
  int64_t jackpot_ = 5'000'000;
};

}  // namespace practice::hundred
