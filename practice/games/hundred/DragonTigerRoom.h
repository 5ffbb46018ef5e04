#pragma once

#include <deque>

#include "practice/games/hundred/DragonTigerRound.h"
#include "practice/games/hundred/RoundRoom.h"

namespace practice::hundred {

/// The dragon-tiger game of one venue: a round every 30 s (15 s of betting, 12 s for the cards and the pay-out, 3 s
/// of rest) on the dragon, the tiger and the tie against the banker, the trend of the last results and the jackpot.
class DragonTigerRoom : public RoundRoom<dragon_tiger::Round, dragon_tiger::Result> {
 public:
  static constexpr Time kBetting = std::chrono::seconds(15);
  static constexpr Time kSettling = std::chrono::seconds(12);
  static constexpr Time kRest = std::chrono::seconds(3);
  static constexpr std::size_t kTrendLimit = 53;
  /// The rounds the table played before the server started, in its trend from the start.
  static constexpr int kPastRounds = 40;

  DragonTigerRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  int64_t jackpot() const { return jackpot_; }

 private:
  bool covers(int uid, const Bets& more) const override;
  bool bankerCovers(const Bets& more) const override;
  void settle(Time now) override;
  Json::Value ownInfo(int uid) const override;
  Json::Value tableInfo(int uid) const override;
  void handleGame(int uid, int cmd, const Json::Value& message) override;

  Json::Value gameEnd(int viewer) const;
  /// The game end's "res" for a viewer: won, lost, or no bets.
  int endResult(int viewer) const;
  Json::Value trendList(int cmd, const char* key) const;
  Json::Value jackpotInfo() const;

  std::deque<int> trend_;  // oldest first
  int64_t jackpot_ = 5'000'000;
};

}  // namespace practice::hundred
