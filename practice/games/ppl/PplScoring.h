#pragma once

#include <array>

#include "practice/games/zjh/ZjhHands.h"

/// How a PPL round is scored: column k of a player is shared card k with his two cards in slots 2k and 2k + 1,
/// ranked as a ZJH hand. The better column wins one point and the bonus of its hand type; winning all three adds the
/// full-win bonus. The end score is the own total less the opponent's, and it is what the round pays in base bets.
namespace practice::ppl {

inline constexpr int kSlots = 6;
inline constexpr int kColumns = 3;
using Slots = std::array<zjh::Card, kSlots>;

struct Bonuses {
  int leopard = 10, straightFlush = 8, flush = 4, straight = 3, pair = 1, column = 1, fullWin = 3;
  int of(zjh::HandType type) const;
};

struct SideScore {
  std::array<int, kColumns> types{};   // the hand type of each column
  std::array<int, kColumns> scores{};  // the points each column won
  std::array<int, kColumns> won{};     // 1 won, 2 lost, 0 level
  int fullWin = 0;
  int total = 0;
  int endScore = 0;
};

/// Both sides' scores; the first is the own.
std::array<SideScore, 2> scoreRound(const std::array<zjh::Card, kColumns>& shared, const Slots& own, const Slots& other,
                                    const Bonuses& bonuses);

}  // namespace practice::ppl
