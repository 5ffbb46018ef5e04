/*
 * Checks the scoring of a round from fixed cards, without a room: scoreRound takes three shared
 * cards and six slots for each side and returns both sides' results. Column i is shared card i
 * with slots 2i and 2i + 1.
 */
#include <gtest/gtest.h>

#include "practice/games/ppl/PplScoring.h"

namespace practice::ppl {
namespace {

using zjh::makeCard;

TEST(PplScoring, EachColumnIsTheSharedCardWithTwoSlotsRankedAsAHand) {
  // Shared: 5, 9, K. Own: a pair of fives, a nine high, three kings; the other: king high, a pair of nines, a
  // queen high.
  const std::array<zjh::Card, 3> shared = {makeCard(0, 5), makeCard(1, 9), makeCard(2, 13)};
  const Slots own = {makeCard(1, 5), makeCard(2, 2), makeCard(3, 3), makeCard(0, 7), makeCard(0, 13), makeCard(1, 13)};
  const Slots other = {makeCard(3, 13), makeCard(2, 8),  makeCard(2, 9),
                       makeCard(0, 4),  makeCard(3, 12), makeCard(0, 2)};
  const Bonuses bonuses;
  const auto sides = scoreRound(shared, own, other, bonuses);
  // Types count from the strongest: 1 is three of a kind, 5 a pair, 6 a high card. In won, 1 means
  // that the first side took the column, 2 the second and 0 that it was level. The winner gets 1
  // plus the bonus for his type, the loser 0.
  EXPECT_EQ(sides[0].types, (std::array<int, 3>{5, 6, 1}));
  EXPECT_EQ(sides[0].won, (std::array<int, 3>{1, 2, 1}));
  EXPECT_EQ(sides[0].scores, (std::array<int, 3>{1 + bonuses.pair, 0, 1 + bonuses.leopard}));
  EXPECT_EQ(sides[1].scores, (std::array<int, 3>{0, 1 + bonuses.pair, 0}));
  EXPECT_EQ(sides[0].fullWin, 0);
  EXPECT_EQ(sides[0].endScore, sides[0].total - sides[1].total);
  EXPECT_EQ(sides[1].endScore, -sides[0].endScore);
}

TEST(PplScoring, AllThreeColumnsAddTheFullWinAndLevelColumnsScoreNothing) {
  const std::array<zjh::Card, 3> shared = {makeCard(0, 1), makeCard(0, 2), makeCard(0, 3)};
  const Slots strong = {makeCard(1, 1), makeCard(2, 1), makeCard(1, 2), makeCard(2, 2), makeCard(1, 3), makeCard(2, 3)};
  const Slots weak = {makeCard(1, 4), makeCard(2, 6), makeCard(3, 4), makeCard(1, 6), makeCard(3, 5), makeCard(2, 8)};
  const Bonuses bonuses;
  const auto sides = scoreRound(shared, strong, weak, bonuses);
  EXPECT_EQ(sides[0].fullWin, bonuses.fullWin);
  EXPECT_EQ(sides[0].total, 3 * (1 + bonuses.leopard) + bonuses.fullWin);
  // Passing the same slots twice makes all columns level, which must bring neither points nor the
  // full win.
  const auto level = scoreRound(shared, strong, strong, bonuses);
  EXPECT_EQ(level[0].won, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(level[0].endScore, 0);
}

}  // namespace
}  // namespace practice::ppl
