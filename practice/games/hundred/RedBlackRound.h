#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>

#include "practice/games/hundred/BetBook.h"
#include "practice/games/hundred/BullRound.h"
#include "practice/games/zjh/ZjhHands.h"

/// One round of the red-black table as the house settles it. Red and black get three cards each, ranked as in ZJH
/// (suits never decide); the stronger hand wins. A bet on the winning colour wins its stake once and a bet on the
/// other is lost; equal hands are a tie, on which both colours' bets come back whole. The lucky strike wins when the
/// winning hand (on a tie, either) is a pair of nines or better, aces high, or a straight or better: it pays the
/// stake times its kind's multiple. A winner pays the rake on what he wins, a part of which goes to the jackpot. The
/// house banks every round; an area takes at most the table's limit.
namespace practice::hundred::red_black {

enum Area : int { kRed = 0, kBlack = 1, kLucky = 2 };
inline constexpr int kAreas = 3;
/// The lucky multiples by kind: three of a kind, straight flush, flush, straight, pair.
inline constexpr std::array<int, 5> kLuckyMultiples{10, 5, 3, 2, 1};
/// Codes of the result lists: 1 to 13 a pair of that rank, then the kinds from three of a kind to the straight,
/// then the high card.
inline constexpr int kFirstKindCode = 20;
inline constexpr int kHighCardCode = 30;
/// A tie's colour in the result lists, which the room draws as black.
inline constexpr int kTieColour = 2;

using Book = BetBook<kAreas>;
using Bets = Book::Bets;
using zjh::Hand;

/// The kind's multiple on the lucky area; 0 when the hand is no lucky strike.
int luckyMultiple(const Hand& hand);
/// The code of the hand in the result strip and the trend.
int resultCode(const Hand& hand);

struct Result {
  Hand red{};
  Hand black{};
  int winner = kRed;  // kRed, kBlack, or -1 for a tie
  Hand winning{};     // the hand the lucky area is judged on
  int luckyMultiple = 0;
  int colour = 0;                 // 0 red, 1 black, kTieColour
  int code = 0;                   // the winning hand's code
  std::map<int, Payout> payouts;  // by uid, for everybody who bet
  int64_t jackpotAdded = 0;
};

/// The settlement of two dealt hands, for a test that deals exact cards.
Result settleDealt(const std::map<int, Bets>& bets, const Hand& red, const Hand& black);

class Round : public Book {
 public:
  /// Deals both hands from a shuffled deck and settles every bet.
  Result settle(std::mt19937_64& random) const;
};

}  // namespace practice::hundred::red_black
