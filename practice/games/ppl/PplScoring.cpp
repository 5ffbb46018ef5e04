/*
 * Scores a finished PPL round without keeping any state. For each column scoreRound builds a
 * three-card hand per side, lets ZJH strength decide, and records the result for both sides in one
 * pass. A second pass sums the columns and adds the full-win bonus, and the two totals are then
 * netted against each other.
 */
#include "practice/games/ppl/PplScoring.h"

namespace practice::ppl {

int Bonuses::of(zjh::HandType type) const {
  switch (type) {
    case zjh::HandType::Trips: return leopard;
    case zjh::HandType::StraightFlush: return straightFlush;
    case zjh::HandType::Flush: return flush;
    case zjh::HandType::Straight: return straight;
    case zjh::HandType::Pair: return pair;
    case zjh::HandType::HighCard: return 0;
  }
  return 0;
}

std::array<SideScore, 2> scoreRound(const std::array<zjh::Card, kColumns>& shared, const Slots& own, const Slots& other,
                                    const Bonuses& bonuses) {
  std::array<SideScore, 2> sides;
  const Slots* slots[2] = {&own, &other};
  for (int k = 0; k < kColumns; ++k) {
    zjh::Hand hands[2];
    int64_t strength[2];
    for (int side = 0; side < 2; ++side) {
      hands[side] = {shared[k], (*slots[side])[2 * k], (*slots[side])[2 * k + 1]};
      strength[side] = zjh::handStrength(hands[side]);
      sides[side].types[k] = static_cast<int>(zjh::handType(hands[side]));
    }
    // A level column keeps the zeros of SideScore, so it pays nobody and rules out a full win for
    // both.
    if (strength[0] == strength[1]) continue;
    const int winner = strength[0] > strength[1] ? 0 : 1;
    sides[winner].won[k] = 1;
    sides[1 - winner].won[k] = 2;
    // With the default bonuses a column won by a flush gives 1 + 4 = 5.
    sides[winner].scores[k] = bonuses.column + bonuses.of(zjh::handType(hands[winner]));
  }
  for (SideScore& side : sides) {
    bool all = true;
    for (int k = 0; k < kColumns; ++k) {
      side.total += side.scores[k];
      all = all && side.won[k] == 1;
    }
    if (all) {
      side.fullWin = bonuses.fullWin;
      side.total += bonuses.fullWin;
    }
  }
  // Totals of 12 and 2 become 10 and -10, so the round is zero-sum.
  sides[0].endScore = sides[0].total - sides[1].total;
  sides[1].endScore = -sides[0].endScore;
  return sides;
}

}  // namespace practice::ppl
