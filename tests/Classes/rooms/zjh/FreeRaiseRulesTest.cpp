/*
 * Pins the arithmetic of the free raise, where typed digits count units of 10,000 and amounts stop
 * at 2,000,000,000, and the outcome of confirming an amount.
 */
#include <gtest/gtest.h>

#include "rooms/zjh/FreeRaiseRules.h"

namespace zjh {
namespace {

TEST(FreeRaise, TheAmountIsEditedInUnitsOfTenThousand) {
  EXPECT_EQ(typedAmount("123"), 1'230'000);
  EXPECT_EQ(typedAmount("300000"), 2'000'000'000) << "at most 200,000 units";
  int64_t amount = addQuickAmount(addQuickAmount(0, 10'000), 50'000);
  EXPECT_EQ(unitsText(amount), "6");
  // The plain sum would be 2,000,040,000, so the step is cut to the cap rather than refused.
  EXPECT_EQ(addQuickAmount(1'999'990'000, 50'000), 2'000'000'000);
  EXPECT_EQ(withoutLastDigit(1'230'000), 120'000);
  EXPECT_EQ(withoutLastDigit(50'000), 0);
}

TEST(FreeRaise, ConfirmingRaisesFromTheSingleBetOn) {
  // Zero closes even on his turn, whereas 9,999 against a single bet of 10,000 is reported as too
  // low.
  EXPECT_EQ(confirmFreeRaise(0, 10'000, true), FreeRaiseOutcome::Close);
  EXPECT_EQ(confirmFreeRaise(50'000, 10'000, false), FreeRaiseOutcome::Close) << "not his turn";
  EXPECT_EQ(confirmFreeRaise(9'999, 10'000, true), FreeRaiseOutcome::TooLow);
  EXPECT_EQ(confirmFreeRaise(10'000, 10'000, true), FreeRaiseOutcome::Raise) << "the single bet itself raises";
}

}  // namespace
}  // namespace zjh
