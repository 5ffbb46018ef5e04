/*
 * Sorts five-card hands into types and folds type and highest card into one number for comparison.
 */
#include "practice/games/niuniu/NiuNiuHands.h"

#include <algorithm>

namespace practice::niuniu {
namespace {

int rankOf(Card card) { return card & 0x0f; }
int suitOf(Card card) { return card >> 4; }
int pointsOf(Card card) { return std::min(rankOf(card), 10); }

}  // namespace

// The checks run from the strongest type down and the first match counts: four aces and a two are
// five small, not a bomb.
int handType(const Hand& hand) {
  std::array<int, 14> ofRank{};
  int rankSum = 0;
  int points = 0;
  for (Card card : hand) {
    ++ofRank[rankOf(card)];
    rankSum += rankOf(card);
    points += pointsOf(card);
  }
  const bool allSmall = std::all_of(hand.begin(), hand.end(), [](Card c) { return rankOf(c) <= 4; });
  if (allSmall && rankSum <= 10) return 1;
  if (std::all_of(hand.begin(), hand.end(), [](Card c) { return rankOf(c) > 10; })) return 2;
  if (std::find(ofRank.begin(), ofRank.end(), 4) != ofRank.end()) return 3;
  // A bull: two cards that hold the whole hand's remainder leave three that make a multiple of ten.
  for (std::size_t i = 0; i < hand.size(); ++i) {
    for (std::size_t j = i + 1; j < hand.size(); ++j) {
      if ((points - pointsOf(hand[i]) - pointsOf(hand[j])) % 10 == 0) {
        // K 7 3 5 4 makes 29 points; without the 5 and 4, 20 remain, so it is bull 9, type 14 - 9
        // = 5.
        return points % 10 == 0 ? 4 : 14 - points % 10;
      }
    }
  }
  return 14;
}

int64_t handStrength(const Hand& hand) {
  const auto key = [](Card c) { return rankOf(c) * 4 + suitOf(c); };
  const Card high = *std::max_element(hand.begin(), hand.end(), [&](Card a, Card b) { return key(a) < key(b); });
  // The key is at most 13 * 4 + 3 = 55, less than the 100 between two types, so the type outweighs
  // it.
  return static_cast<int64_t>(15 - handType(hand)) * 100 + key(high);
}

std::vector<Card> fullDeck() {
  std::vector<Card> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit << 4 | rank);
  }
  return deck;
}

}  // namespace practice::niuniu
