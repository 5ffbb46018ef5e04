#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// Three-card hands. A card is one integer: the rank in the low four bits (A = 1 to K = 13), the suit in the high
/// four (0 diamonds, 1 clubs, 2 hearts, 3 spades). From strongest to weakest a hand is three of a kind, straight
/// flush, flush, straight, pair or high card; within a kind the ranks decide, the ace counting high except in A-2-3,
/// the lowest straight. Suits never decide. Two equal hands are settled by the table: whoever asked to compare loses.
namespace practice::zjh {

using Card = int;
using Hand = std::array<Card, 3>;

/// The hand kinds by the numbers that the protocol's `card_type` uses.
enum class HandType : int { Trips = 1, StraightFlush = 2, Flush = 3, Straight = 4, Pair = 5, HighCard = 6 };

inline int rankOf(Card card) { return card & 0x0f; }
inline int suitOf(Card card) { return card >> 4; }
inline Card makeCard(int suit, int rank) { return suit << 4 | rank; }

HandType handType(const Hand& hand);

/// A number that orders hands: a higher one wins; equal numbers are equal hands.
int64_t handStrength(const Hand& hand);

/// The 52 cards, in suit and rank order.
std::vector<Card> fullDeck();

}  // namespace practice::zjh
