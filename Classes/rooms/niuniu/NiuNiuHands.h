#pragma once

#include <array>
#include <optional>
#include <span>

/// Five-card bull hands as the NiuNiu tables judge them on the client. A card is one integer, the rank in the low
/// four bits (ace 1 to king 13) and the suit in the high four; suits never count. For every sum a card counts its
/// rank, jack, queen and king counting 10. A selection flag of 1 lifts the card into the bull's three; a flag that
/// is missing counts as 0, and a hand of fewer than five cards is never read past its end and holds no bull.
/// Nothing here allocates.
namespace niuniu {

/// The hand types, by the numbers that the protocol's `cardtype` uses: 5 is bull 9 down to 13, bull 1.
enum HandType : int { kFiveSmall = 1, kFiveFlower = 2, kBomb = 3, kBullBull = 4, kBullNine = 5, kNoBull = 14 };

/// The classic room counts a bull only from three lifted cards; the crazy room from any lifted cards, none included.
enum class Variant { Classic, Crazy };

inline constexpr int kHandCards = 5;

using Hand = std::span<const int>;
using Selection = std::span<const int>;
using Triple = std::array<int, 3>;

inline int rankOf(int card) { return card % 16; }
inline int pointsOf(int card) { return rankOf(card) > 10 ? 10 : rankOf(card); }

bool isFiveSmall(Hand hand);
bool isFiveFlower(Hand hand);
bool isBomb(Hand hand);
/// The lifted cards' points and the others' are both multiples of ten.
bool isBullBull(Hand hand, Selection selection);
int selectedCount(Selection selection);

/// The type of the hand as it is lifted.
int handType(Hand hand, Selection selection, Variant variant);

/// Five small, five flower or bomb: types that the hand makes whatever is lifted.
bool needsNoArrangement(Hand hand);
/// The selection flags that lift exactly the triple.
std::array<int, kHandCards> liftedTriple(const Triple& triple);

/// The three cards to lift for the hand's best type, by index: 0, 1, 2 for the types that need no arrangement, else
/// the first triple in index order whose points make a multiple of ten; none when the hand holds no bull.
std::optional<Triple> bestTriple(Hand hand);

/// `bestTriple`, telling `tried(triple, bull)` of each triple it tries in index order, up to the one it keeps.
template <class Tried>
std::optional<Triple> searchTriples(Hand hand, Tried&& tried) {
  if (hand.size() < kHandCards) return std::nullopt;
  if (needsNoArrangement(hand)) return Triple{0, 1, 2};
  // With the special types ruled out, a lifted triple makes a bull exactly when its points are a multiple of ten.
  for (int i = 0; i < kHandCards; ++i) {
    for (int j = i + 1; j < kHandCards; ++j) {
      for (int k = j + 1; k < kHandCards; ++k) {
        const bool bull = (pointsOf(hand[i]) + pointsOf(hand[j]) + pointsOf(hand[k])) % 10 == 0;
        tried(Triple{i, j, k}, bull);
        if (bull) return Triple{i, j, k};
      }
    }
  }
  return std::nullopt;
}

/// The type of the hand at its best arrangement.
int bestType(Hand hand);

/// The hand laid out for opening: the bull's three cards, `triple` as `bestTriple` found it, first, each part in
/// index order (so the types that need no arrangement, lifted 0, 1, 2, stay as dealt).
void layOutBull(std::span<int> hand, const Triple& triple);

}  // namespace niuniu
