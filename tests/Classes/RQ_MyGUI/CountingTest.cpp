/*
 * Checks two labels that count towards a target, first by the size of their step and then by the
 * text or number shown as time passes. The step is fixed when a target is set, and the last step
 * is cut so that the count ends exactly on the target.
 */
#include "RQ_MyGUI/EXDynamicLabel.h"
#include "RQ_MyGUI/ScrollNum.h"
#include "engine/scene/Label.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

using Counting = test::KitFixture;

// A thirtieth of 100 is 3, raised to 311; of 29,999 it is 999, cut to 333; of 30,000 it is 1,000,
// raised to 1,111. The direction does not matter: the step is positive downwards too.
TEST(RollingStep, IsAThirtiethOfTheDistanceWithinBoundsThatGrowWithIt) {
  struct Row {
    int64_t shown, target;
    int step;
  };
  const Row rows[] = {
      {1'000, 1'100, 311}, {0, 29'999, 333},        {29'999, 0, 333},   {0, 30'000, 1'111},        {0, 499'999, 1'111},
      {0, 500'000, 3'333}, {500, 1'000'500, 3'333}, {0, 95'000, 1'111}, {0, 9'999'999'999, 3'333}, {0, 93'999, 1'111},
  };
  for (const Row& row : rows) EXPECT_EQ(rollingStep(row.shown, row.target), row.step) << row.target;
}

TEST_F(Counting, ARollingNumberShowsItsFirstTargetAtOnceAndRollsOntoTheNextExactly) {
  ScrollNum* number = ScrollNum::create();
  ASSERT_NE(number, nullptr);
  scene().addChild(number);
  number->setTagetNum(500);
  EXPECT_EQ(number->label()->getString(), "0000000500");
  number->setTagetNum(1'000'500);
  EXPECT_EQ(number->stepNum(), 3'333);
  seconds(0.09f);
  EXPECT_EQ(number->shownNum(), 3'833);
  // One step gave 500 + 3,333 = 3,833. The whole distance of 1,000,000 needs 300 full steps and a
  // last one of just 100, so 300 more steps after the first reach the target.
  seconds(0.08f * 300);
  EXPECT_EQ(number->shownNum(), 1'000'500);
  EXPECT_EQ(number->label()->getString(), "0001000500");

  // A short roll overshoots nothing: its one step lands on the target.
  ScrollNum* small = ScrollNum::create();
  scene().addChild(small);
  small->setTagetNum(1'000);
  small->setTagetNum(1'100);
  EXPECT_EQ(small->stepNum(), 311);
  seconds(0.09f);
  EXPECT_EQ(small->shownNum(), 1'100);
  EXPECT_TRUE(missing().empty());
}

// The step is the distance divided by 15: -15 gives -1, 1,500 gives 100, 30 gives 2. With no
// distance the step is 1, yet the label stays at 7.
TEST_F(Counting, ACountingLabelStepsByAFifteenthOrByOneAndStopsOnItsTarget) {
  struct Row {
    const char* shown;
    int target;
    int step;
    const char* first;  // after one step
  };
  const Row rows[] = {{"100", 85, -1, "99"}, {"0", 1'500, 100, "100"}, {"7", 7, 1, "7"}, {"-20", 10, 2, "-18"}};
  for (const Row& row : rows) {
    EXDynamicLabel* label = EXDynamicLabel::create(row.shown, "Arial", 24);
    scene().addChild(label);
    label->setDynamicValue(row.target);
    EXPECT_EQ(label->step(), row.step) << row.target;
    seconds(0.075f);
    EXPECT_EQ(label->getString(), row.first);
    seconds(0.07f * 20);
    EXPECT_EQ(label->getString(), std::to_string(row.target));
  }
}

// The text is empty, so the count starts from `initValue`: 30,000 / 15 = 2,000, and one step shows
// 12000.
TEST_F(Counting, TheSecondWayCountsItsOwnValue) {
  EXDynamicLabel* label = EXDynamicLabel::create("", "Arial", 24);
  scene().addChild(label);
  label->initValue(10'000);
  label->setDynamicValue2(40'000);
  EXPECT_EQ(label->step(), 2'000);
  seconds(0.075f);
  EXPECT_EQ(label->getString(), "12000");
  // Worked out again from 12,000, the step would be 1,866; that it stays 2,000 shows the repeated
  // target is ignored.
  label->setDynamicValue2(40'000);  // the same target: nothing changes
  EXPECT_EQ(label->step(), 2'000);
  seconds(0.07f * 20);
  EXPECT_EQ(label->getString(), "40000");
}

}  // namespace
