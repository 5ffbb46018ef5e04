/*
 * Types a bull hand from the cards and from the flags that lift some of them. The triple from
 * bestTriple becomes flags through liftedTriple, and handType turns those flags into a type
 * number; layOutBull uses the same flags to reorder the cards. The functions share no state, and
 * those that judge a hand check for five cards before reading one.
 */
#include "rooms/niuniu/NiuNiuHands.h"

#include <algorithm>
#include <utility>

namespace niuniu {
namespace {

bool full(Hand hand) { return hand.size() >= kHandCards; }

bool lifted(Selection selection, std::size_t i) { return i < selection.size() && selection[i] == 1; }

bool arrangedAlready(Hand hand) { return isFiveSmall(hand) || isFiveFlower(hand) || isBomb(hand); }

/// The points of the lifted cards and of the others.
std::pair<int, int> liftedSums(Hand hand, Selection selection) {
  int chosen = 0;
  int others = 0;
  // Reads five cards unchecked, so callers test full first.
  for (std::size_t i = 0; i < kHandCards; ++i) (lifted(selection, i) ? chosen : others) += pointsOf(hand[i]);
  return {chosen, others};
}

}  // namespace

std::array<int, kHandCards> liftedTriple(const Triple& triple) {
  std::array<int, kHandCards> flags{};
  for (int i : triple) flags[i] = 1;
  return flags;
}

bool isFiveSmall(Hand hand) {
  if (!full(hand)) return false;
  int sum = 0;
  for (int card : hand.first(kHandCards)) {
    // The sum alone is not enough: 5, 1, 1, 1, 1 adds up to 9 but holds a 5.
    if (rankOf(card) > 4) return false;
    sum += rankOf(card);
  }
  return sum <= 10;
}

bool isFiveFlower(Hand hand) {
  if (!full(hand)) return false;
  return std::all_of(hand.begin(), hand.begin() + kHandCards, [](int card) { return rankOf(card) > 10; });
}

bool isBomb(Hand hand) {
  if (!full(hand)) return false;
  std::array<int, kHandCards> ranks{};
  std::transform(hand.begin(), hand.begin() + kHandCards, ranks.begin(), rankOf);
  std::sort(ranks.begin(), ranks.end());
  // Once sorted, four equal ranks fill places 0 to 3 or 1 to 4, so comparing the ends of each run
  // is enough.
  return ranks[0] == ranks[3] || ranks[1] == ranks[4];
}

int selectedCount(Selection selection) { return static_cast<int>(std::count(selection.begin(), selection.end(), 1)); }

bool isBullBull(Hand hand, Selection selection) {
  if (!full(hand)) return false;
  const auto [chosen, others] = liftedSums(hand, selection);
  return chosen % 10 == 0 && others % 10 == 0;
}

int handType(Hand hand, Selection selection, Variant variant) {
  if (!full(hand)) return kNoBull;
  // This precedes the special types, so in the classic room even a bomb reads as no bull until
  // three cards are lifted.
  if (variant == Variant::Classic && selectedCount(selection) < 3) return kNoBull;
  if (isFiveSmall(hand)) return kFiveSmall;
  if (isFiveFlower(hand)) return kFiveFlower;
  if (isBomb(hand)) return kBomb;
  const auto [chosen, others] = liftedSums(hand, selection);
  if (chosen % 10 != 0) return kNoBull;
  // Lifted ranks 10, 12 and 13 give 30; the remaining 3 and 4 give 7, so the type is 14 - 7 = 7,
  // bull 7.
  return others % 10 == 0 ? kBullBull : kNoBull - others % 10;
}

bool needsNoArrangement(Hand hand) { return arrangedAlready(hand); }

std::optional<Triple> bestTriple(Hand hand) {
  return searchTriples(hand, [](const Triple&, bool) {});
}

int bestType(Hand hand) {
  const std::optional<Triple> triple = bestTriple(hand);
  return triple ? handType(hand, liftedTriple(*triple), Variant::Classic) : kNoBull;
}

void layOutBull(std::span<int> hand, const Triple& triple) {
  if (!full(hand)) return;
  const std::array<int, kHandCards> flags = liftedTriple(triple);
  std::array<int, kHandCards> laid{};
  std::size_t next = 0;
  // The lifted cards go first: with triple 0, 2, 4, cards a b c d e become a c e b d.
  for (int part : {1, 0}) {
    for (std::size_t i = 0; i < kHandCards; ++i) {
      if (flags[i] == part) laid[next++] = hand[i];
    }
  }
  std::copy(laid.begin(), laid.end(), hand.begin());
}

}  // namespace niuniu
