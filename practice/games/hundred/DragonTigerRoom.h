#pragma once

#include <deque>
#include <optional>

#include "practice/games/hundred/DragonTigerRound.h"
#include "practice/games/hundred/HundredRoom.h"

namespace practice::hundred {

/// The dragon-tiger game of one venue: a round every 30 s (15 s of betting, 12 s for the cards and the pay-out, 3 s
/// of rest) on the dragon, the tiger and the tie against the banker, the trend of the last results and the jackpot.
class DragonTigerRoom : public HundredRoom {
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
  void newRound() override;
  Bets betsOf(int uid) const override { return betsIn(round_, uid); }
  std::vector<int> bettors() const override { return bettorsIn(round_); }
  int64_t areaTotal(int area) const override { return round_.areaTotal(area); }
  void recordBet(int uid, int area, int64_t amount) override { round_.bet(uid, area, amount); }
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

  dragon_tiger::Round round_;
  std::optional<dragon_tiger::Result> result_;
  std::deque<int> trend_;  // oldest first
  int64_t jackpot_ = 5'000'000;
};

}  // namespace practice::hundred
