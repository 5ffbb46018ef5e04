/*
 * Checks the ppl rules on plain values: which slot a dropped card lands in, how columns and scores
 * are written, and when the timer's rings take their fading steps. Neither a window nor a clock is
 * needed.
 */
#include <gtest/gtest.h>

#include "sidegames/ppl/PplRules.h"

namespace ppl {
namespace {

TEST(PplDrop, ASlotTakesADropStrictlyWithinThirtyEightPoints) {
  // The slots are 80 apart and the reach is under 38 on either side, so no drop can fall within
  // two of them.
  const std::vector<engine::Vec2> slots = {{100, 100}, {180, 100}, {260, 100}, {340, 100}, {420, 100}, {500, 100}};
  EXPECT_EQ(slotUnder({137.9f, 100}, slots), 0);
  EXPECT_EQ(slotUnder({138, 100}, slots), -1) << "38 away is outside";
  EXPECT_EQ(slotUnder({100, 62}, slots), -1);
  EXPECT_EQ(slotUnder({100, 62.1f}, slots), 0);
  // 1 across and 20 up is about 20 away from the second slot.
  EXPECT_EQ(slotUnder({181, 120}, slots), 1);
  EXPECT_EQ(slotUnder({640, 360}, slots), -1);
  EXPECT_EQ(slotUnder({100, 100}, {}), -1);
}

TEST(PplTexts, ColumnsTotalsAndTheEndScore) {
  EXPECT_EQ(columnTypeText(1), "豹子");
  EXPECT_EQ(columnTypeText(5), "对子");
  EXPECT_EQ(columnTypeText(6), "散牌");
  // A type of 0 is written like type 6.
  EXPECT_EQ(columnTypeText(0), "散牌");
  EXPECT_EQ(totalScoreText(3, 12), "得分+12(全胜+3)");
  EXPECT_EQ(totalScoreText(0, 4), "得分+4");
  EXPECT_EQ(endScoreText(0), "0");
  EXPECT_EQ(endScoreText(25), "+25");
  EXPECT_EQ(endScoreText(-10), "-10");
  // The flag decides between the index itself and the one after it.
  EXPECT_EQ(winSlot(2, true), 2);
  EXPECT_EQ(winSlot(2, false), 3);
}

TEST(PplTimer, TheGreenRingFadesFirstThenTheYellowOne) {
  const TimerSteps fifteen = timerSteps(15);
  EXPECT_EQ(fifteen.yellowStep, 6);
  EXPECT_EQ(fifteen.greenStep, 11);
  EXPECT_FLOAT_EQ(fifteen.fadeStep, 51);
  // Under three seconds no step falls within the turn.
  const TimerSteps two = timerSteps(2);
  EXPECT_GT(two.yellowStep, 2);
  EXPECT_GT(two.greenStep, 2);
}

}  // namespace
}  // namespace ppl
