#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// Five-card bull hands as the practice tables settle them. A card is one integer: the rank in the low four bits
/// (A = 1 to K = 13), the suit in the high four (0 diamonds, 1 clubs, 2 hearts, 3 spades). Jack, queen and king
/// count ten points. From the strongest: five small (every rank 4 or less, ranks summing to at most 10), five
/// flower (jacks, queens and kings only), bomb (four of a rank), bull-bull, bull 9 down to bull 1, no bull. Between
/// two hands of one type the highest card decides, by rank and then by suit, so two hands are never equal.
namespace practice::niuniu {

using Card = int;
using Hand = std::array<Card, 5>;

/// The protocol's `cardtype`: 1 five small, 2 five flower, 3 bomb, 4 bull-bull, 5 bull 9 to 13 bull 1, 14 no bull.
int handType(const Hand& hand);

/// A number that orders hands: a higher one wins.
int64_t handStrength(const Hand& hand);

/// The 52 cards, in suit and rank order.
std::vector<Card> fullDeck();

}  // namespace practice::niuniu
