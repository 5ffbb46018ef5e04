/*
 * Checks that the reward bar's percentage is cut to a whole number and held at 100, also for
 * amounts beyond 32 bits.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/BetReward.h"

namespace hundred {
namespace {

TEST(BetReward, TheBarFillsTowardsTheTopTier) {
  EXPECT_EQ(rewardPercent(999, 1'000), 99) << "cut, not rounded";
  EXPECT_EQ(rewardPercent(5'000, 1'000), 100);
  EXPECT_EQ(rewardPercent(5'000, 0), 0) << "a top tier of 0";
  EXPECT_EQ(rewardPercent(3'000'000'000'000, 6'000'000'000'000), 50);
}

}  // namespace
}  // namespace hundred
