#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>

#include "practice/games/hundred/BetBook.h"
#include "practice/games/hundred/BullRound.h"

/// One round of the dragon-tiger table as the house settles it. The dragon and the tiger get one card each (rank in
/// the low four bits, A = 1 to K = 13); the higher rank wins and equal ranks are a tie. A bet on the winner wins its
/// stake once, a bet on a tie eight times; on a tie the dragon's and the tiger's bets lose only half. A winner pays
/// the rake on what he wins, a part of which goes to the jackpot. A tie of aces, kings or queens also wins a share of
/// the jackpot for the tie's bettors, by their stakes.
namespace practice::hundred::dragon_tiger {

enum Area : int { kDragon = 0, kTiger = 1, kTie = 2 };
inline constexpr int kAreas = 3;
inline constexpr int kSideMultiple = 1;
inline constexpr int kTieMultiple = 8;

using Bets = std::array<int64_t, kAreas>;

/// The ties that the jackpot pays for, by the names of the three-card hands that the room's jackpot reply uses.
enum JackpotHand : int { kNoJackpotHand = 0, kLeopard = 1, kStraightFlush = 2, kAces = 7 };
inline constexpr std::array<int, 3> kJackpotHands{kAces, kLeopard, kStraightFlush};

/// The jackpot hand of the two dealt cards: a tie of aces, of kings or of queens.
int jackpotHandOf(int dragonCard, int tigerCard);
/// Share of the jackpot paid for the hand, in percent.
int jackpotShare(int hand);

struct Result {
  int dragonCard = 0;
  int tigerCard = 0;
  Area winner = kTie;
  std::array<int64_t, kAreas> areaNet{};  // the bettors' result on each area, before the rake
  std::map<int, Payout> payouts;          // by uid, for everybody who bet
  int64_t bankerNet = 0;
  int64_t jackpotAdded = 0;
  int jackpotHand = kNoJackpotHand;
  int64_t jackpotPaid = 0;
};

class Round : public BetBook<kAreas> {
 public:
  /// The most the banker pays out over the three results, were these bets added.
  int64_t bankerRisk(const Bets& more = {}) const;
  /// Deals two cards from a shuffled deck and settles every bet against the banker and the jackpot.
  Result settle(std::mt19937_64& random, int64_t jackpot = 0) const;
};

/// The settlement of two dealt cards, for a test that deals exact cards.
Result settleDealt(const std::map<int, Bets>& bets, int dragonCard, int tigerCard, int64_t jackpot = 0);
/// What a bet on the area brings per unit of stake for a result, in halves: 2 its stake once, -1 half lost.
int halvesPerUnit(int area, Area winner);

}  // namespace practice::hundred::dragon_tiger
