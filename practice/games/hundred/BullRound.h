#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "practice/games/hundred/BullHands.h"

/// One round of the hundred-player bull table as the house settles it: the bets of each player on the four areas,
/// the five hands dealt, and what each player, the banker and the jackpot win or lose. A winner pays a rake on what
/// he wins, of which the jackpot keeps a part; an area that wins with one of the three best hands also takes a share
/// of the jackpot for its bettors, by their stakes.
namespace practice::hundred {

inline constexpr int kAreas = 4;
inline constexpr int kRakePercent = 5;
inline constexpr int kJackpotPercentOfRake = 20;

using AreaBets = std::array<int64_t, kAreas>;

/// Share of the jackpot paid for an area that wins with the hand, in percent.
int jackpotPercent(int type);

struct Payout {
  int64_t net = 0;     // what he won or lost, after the rake
  int64_t reward = 0;  // from the jackpot
};

struct RoundResult {
  BullCards bankerCards{};
  BullHand banker;
  std::array<BullCards, kAreas> areaCards{};
  std::array<BullHand, kAreas> areas{};
  std::array<bool, kAreas> areaWins{};
  std::array<int, kAreas> multiples{};
  std::array<int64_t, kAreas> areaNet{};  // the bettors' result on each area, before the rake
  std::map<int, Payout> payouts;          // by uid, for everybody who bet
  int64_t bankerNet = 0;
  int64_t jackpotAdded = 0;
  int64_t jackpotPaid = 0;
};

class BullRound {
 public:
  void bet(int uid, int area, int64_t amount) { bets_[uid][static_cast<std::size_t>(area)] += amount; }
  const std::map<int, AreaBets>& bets() const { return bets_; }
  AreaBets betsOf(int uid) const;
  int64_t areaTotal(int area) const;
  int64_t total() const;
  /// Deals from a shuffled deck and settles every bet against the banker.
  RoundResult settle(std::mt19937_64& random, int64_t jackpot) const;

 private:
  std::map<int, AreaBets> bets_;
};

/// The settlement of a dealt round, for a test that deals exact cards.
RoundResult settleDealt(const std::map<int, AreaBets>& bets, const BullCards& banker,
                        const std::array<BullCards, kAreas>& areas, int64_t jackpot);

}  // namespace practice::hundred
