#pragma once

#include <array>

/// The hands of the hundred-player bull game. Five cards, each an integer with the rank in the low four bits (A = 1
/// to K = 13) and the suit in the high four. A hand has a bull when three of its cards add up to a multiple of ten
/// (court cards count ten); the other two then give its points, a multiple of ten being bull-bull. Above every bull
/// stand, weakest first, bomb (four of a rank), five flower (five court cards) and five small (five cards below five
/// that add up to at most ten). The type numbers run from 1, the best, to 14, no bull, as the client names them.
/// Between hands of one type the highest card decides, by rank and then by suit; a hand equal to the banker's loses.
namespace practice::hundred {

using BullCards = std::array<int, 5>;

enum BullType : int {
  kFiveSmall = 1,
  kFiveFlower = 2,
  kBomb = 3,
  kBullBull = 4,
  kBullNine = 5,  // bull 9 to bull 1 are 5 to 13
  kNoBull = 14,
};

struct BullHand {
  int type = kNoBull;
  int highest = 0;  // rank * 16 + suit of the highest card
};

BullHand evaluate(const BullCards& cards);
/// What a hand of the type wins or loses per unit of bet.
int multipleOf(int type);
/// The most a hand can win or lose per unit of bet.
inline constexpr int kMostMultiple = 5;
/// Whether an area's hand beats the banker's.
bool beatsBanker(const BullHand& area, const BullHand& banker);

}  // namespace practice::hundred
