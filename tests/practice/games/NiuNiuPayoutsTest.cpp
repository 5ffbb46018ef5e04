#include <gtest/gtest.h>

#include "practice/games/niuniu/NiuNiuPayouts.h"

namespace practice::niuniu {
namespace {

// Suits 0 to 3 in the high bits.
constexpr Hand kBullBull{0x0a, 0x1b, 0x2c, 0x3d, 0x1a};  // 10 J Q K 10
constexpr Hand kBullNine{0x07, 0x13, 0x2d, 0x35, 0x04};  // 7 3 K 5 4
constexpr Hand kNoBull{0x09, 0x18, 0x26, 0x34, 0x02};    // 9 8 6 4 2

TEST(NiuNiuPayouts, EachHandMeetsTheBankerWhoCollectsFirst) {
  // Seat 1 banks with a grab of 3; seat 0 beats him with bull-bull on a bet of 2, seat 2 loses on a bet of 4.
  const Payouts p = payouts({{0, kBullBull, 0, 2}, {1, kBullNine, 3, -1}, {2, kNoBull, 1, 4}}, 1, false, 100);
  ASSERT_EQ(p.debts.size(), 2u);
  EXPECT_EQ(p.debts[0].loser, 2) << "the banker collects before he pays";
  EXPECT_EQ(p.debts[0].amount, 100 * 3 * 4 * 2) << "bull 9 pays twice";
  EXPECT_EQ(p.debts[1].winner, 0);
  EXPECT_EQ(p.debts[1].amount, 100 * 3 * 2 * 3) << "bull-bull pays three times, on the player's own bet";
  EXPECT_EQ(p.favoured, 1);
}

TEST(NiuNiuPayouts, TheCrazyGamesBestHandTakesFromEveryOther) {
  const Payouts p = payouts({{0, kNoBull, 0, 3}, {1, kBullNine, 2, -1}, {3, kBullBull, 0, 1}}, 1, true, 100);
  EXPECT_EQ(p.favoured, 3);
  ASSERT_EQ(p.debts.size(), 2u);
  EXPECT_EQ(p.debts[0].amount, 100 * 3 * 3);
  EXPECT_EQ(p.debts[1].amount, 100 * 1 * 3) << "the banker bets 1";
  for (const Debt& d : p.debts) EXPECT_EQ(d.winner, 3);
}

}  // namespace
}  // namespace practice::niuniu
