#include "practice/games/zjh/ZjhHands.h"

#include <algorithm>

namespace practice::zjh {
namespace {

constexpr int kAceHigh = 14;

struct Reading {
  HandType type = HandType::HighCard;
  std::array<int, 3> ranks{};  // highest first, in the order that decides within the kind
};

Reading read(const Hand& hand) {
  std::array<int, 3> ranks{};
  for (int i = 0; i < 3; ++i) ranks[i] = rankOf(hand[i]) == 1 ? kAceHigh : rankOf(hand[i]);
  std::sort(ranks.begin(), ranks.end(), std::greater<>());
  const bool flush = suitOf(hand[0]) == suitOf(hand[1]) && suitOf(hand[1]) == suitOf(hand[2]);
  const bool run = ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1;
  const bool lowAce = ranks == std::array<int, 3>{kAceHigh, 3, 2};
  Reading reading;
  if (ranks[0] == ranks[2]) {
    reading = {HandType::Trips, ranks};
  } else if (run || lowAce) {
    // A-2-3 is the lowest straight: its ace counts one.
    const std::array<int, 3> straight = lowAce ? std::array<int, 3>{3, 2, 1} : ranks;
    reading = {flush ? HandType::StraightFlush : HandType::Straight, straight};
  } else if (flush) {
    reading = {HandType::Flush, ranks};
  } else if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) {
    // The pair first, then the odd card.
    const int pair = ranks[1];
    const int odd = ranks[0] == ranks[1] ? ranks[2] : ranks[0];
    reading = {HandType::Pair, {pair, pair, odd}};
  } else {
    reading = {HandType::HighCard, ranks};
  }
  return reading;
}

}  // namespace

HandType handType(const Hand& hand) { return read(hand).type; }

int64_t handStrength(const Hand& hand) {
  const Reading reading = read(hand);
  // Kind 1 is the strongest, so it gets the highest place value; ranks follow in base 16.
  int64_t strength = 7 - static_cast<int>(reading.type);
  for (int rank : reading.ranks) strength = strength * 16 + rank;
  return strength;
}

std::vector<Card> fullDeck() {
  std::vector<Card> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(makeCard(suit, rank));
  }
  return deck;
}

}  // namespace practice::zjh
