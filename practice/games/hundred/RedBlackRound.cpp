/*
 * Round::settle deals two hands of three from one shuffled deck and passes them to settleDealt,
 * which compares them, judges the lucky strike on the winning hand and turns each player's stakes
 * into one net gain or loss. All randomness stays in settle, so the same hands and bets given to
 * settleDealt produce the same result.
 */
#include "practice/games/hundred/RedBlackRound.h"

#include <algorithm>
#include <vector>

namespace practice::hundred::red_black {
namespace {

using zjh::HandType;

constexpr int kLowestLuckyPair = 9;

// The rank that a pair holds twice; the ace is 1.
int pairRank(const Hand& hand) {
  // Valid for a pair only: if the first card matches neither of the others, those two must match,
  // so 5 9 9 gives the second card's rank, 9.
  return zjh::rankOf(hand[0]) == zjh::rankOf(hand[1]) || zjh::rankOf(hand[0]) == zjh::rankOf(hand[2])
             ? zjh::rankOf(hand[0])
             : zjh::rankOf(hand[1]);
}

}  // namespace

int luckyMultiple(const Hand& hand) {
  const HandType type = zjh::handType(hand);
  if (type == HandType::HighCard) return 0;
  if (type == HandType::Pair) {
    const int rank = pairRank(hand);
    // The ace is 1 here and would fail the comparison with nine, so it is let through separately.
    if (rank != 1 && rank < kLowestLuckyPair) return 0;
  }
  return kLuckyMultiples[static_cast<std::size_t>(type) - 1];
}

int resultCode(const Hand& hand) {
  const HandType type = zjh::handType(hand);
  if (type == HandType::HighCard) return kHighCardCode;
  if (type == HandType::Pair) return pairRank(hand);
  return kFirstKindCode + static_cast<int>(type) - 1;
}

Result settleDealt(const std::map<int, Bets>& bets, const Hand& red, const Hand& black) {
  Result result{.red = red, .black = black};
  const int64_t redStrength = zjh::handStrength(red);
  const int64_t blackStrength = zjh::handStrength(black);
  result.winner = redStrength > blackStrength ? kRed : redStrength < blackStrength ? kBlack : -1;
  result.winning = result.winner == kBlack ? black : red;
  result.colour = result.winner == -1 ? kTieColour : result.winner;
  result.code = resultCode(result.winning);
  result.luckyMultiple = luckyMultiple(result.winning);
  for (const auto& [uid, stake] : bets) {
    int64_t won = 0;
    for (int side : {kRed, kBlack}) {
      if (result.winner == -1) continue;  // a tie hands both colours back
      won += side == result.winner ? stake[side] : -stake[side];
    }
    won += result.luckyMultiple > 0 ? stake[kLucky] * result.luckyMultiple : -stake[kLucky];
    // The rake falls on the balance of the three areas: with 1,000 on red, 400 on black and red
    // winning, only the gain of 600 is raked, and a loss pays none.
    const int64_t rake = won > 0 ? won * kRakePercent / 100 : 0;
    result.payouts[uid].net = won - rake;
    result.jackpotAdded += rake * kJackpotPercentOfRake / 100;
  }
  return result;
}

Result Round::settle(std::mt19937_64& random) const {
  std::vector<zjh::Card> deck = zjh::fullDeck();
  std::shuffle(deck.begin(), deck.end(), random);
  return settleDealt(bets(), {deck[0], deck[1], deck[2]}, {deck[3], deck[4], deck[5]});
}

}  // namespace practice::hundred::red_black
