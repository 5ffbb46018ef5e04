#include "practice/games/hundred/BullHands.h"

#include <algorithm>

namespace practice::hundred {
namespace {

int rankOf(int card) { return card & 0x0f; }
int suitOf(int card) { return card >> 4; }
int pointsOf(int card) { return std::min(rankOf(card), 10); }

// Points of the best bull: 0 for bull-bull, 1 to 9 otherwise; -1 without a bull.
int bullPoints(const BullCards& cards) {
  int total = 0;
  for (int card : cards) total += pointsOf(card);
  // Three cards make a multiple of ten exactly when the other two add up to the total, modulo ten.
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      if ((total - pointsOf(cards[a]) - pointsOf(cards[b])) % 10 == 0) return total % 10;
    }
  }
  return -1;
}

}  // namespace

BullHand evaluate(const BullCards& cards) {
  BullHand hand;
  for (int card : cards) hand.highest = std::max(hand.highest, rankOf(card) * 16 + suitOf(card));
  int total = 0;
  int small = 0;
  int courts = 0;
  std::array<int, 14> ranks{};
  for (int card : cards) {
    total += pointsOf(card);
    small += rankOf(card) < 5 ? 1 : 0;
    courts += rankOf(card) > 10 ? 1 : 0;
    ++ranks[static_cast<std::size_t>(rankOf(card))];
  }
  if (small == 5 && total <= 10) {
    hand.type = kFiveSmall;
  } else if (courts == 5) {
    hand.type = kFiveFlower;
  } else if (std::ranges::find(ranks, 4) != ranks.end()) {
    hand.type = kBomb;
  } else if (const int points = bullPoints(cards); points == 0) {
    hand.type = kBullBull;
  } else if (points > 0) {
    hand.type = kBullNine + 9 - points;
  }
  return hand;
}

int multipleOf(int type) {
  if (type <= kFiveFlower) return 5;
  if (type == kBomb) return 4;
  if (type == kBullBull) return 3;
  if (type <= kBullNine + 2) return 2;  // bull 9 to bull 7
  return 1;
}

bool beatsBanker(const BullHand& area, const BullHand& banker) {
  if (area.type != banker.type) return area.type < banker.type;
  return area.highest > banker.highest;
}

}  // namespace practice::hundred
