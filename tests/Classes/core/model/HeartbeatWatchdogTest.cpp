/*
 * Calls core::watchHeartbeat with chosen seconds for the last message and for now, and checks the
 * stage it returns. Its three flags live in a Warnings that a test hands to call after call, so a
 * stage that has fired stays quiet when the same second comes round again.
 */
#include <gtest/gtest.h>

#include "core/util/HeartbeatWatchdog.h"

namespace {

using core::Silence;

struct Warnings {
  bool first = true, second = true, third = true;
};

Silence watch(int lastHeard, int now, Warnings& warnings) {
  return core::watchHeartbeat(lastHeard, now, {8, 14, 20, 28}, warnings.first, warnings.second, warnings.third);
}

TEST(HeartbeatWatchdog, EachStageFiresOnceOnItsSecondAndLostHoldsFromTheLast) {
  struct Step {
    int silent;
    Silence stage;
  };
  const Step steps[] = {{1, Silence::Quiet},  {7, Silence::Quiet},   {8, Silence::First},  {8, Silence::Quiet},
                        {9, Silence::Quiet},  {14, Silence::Second}, {14, Silence::Quiet}, {20, Silence::Third},
                        {27, Silence::Quiet}, {28, Silence::Lost},   {40, Silence::Lost}};
  Warnings warnings;
  for (const Step& step : steps) {
    EXPECT_EQ(watch(100, 100 + step.silent, warnings), step.stage) << "after " << step.silent << " s";
  }
}

TEST(HeartbeatWatchdog, NothingBeforeTheFirstMessageNorForASkippedSecond) {
  Warnings warnings;
  // A last-heard time of 0 stands for no message yet, so even 500 s of silence stay quiet.
  EXPECT_EQ(watch(0, 500, warnings), Silence::Quiet);
  // A frame that jumps over the first threshold does not fire it late.
  EXPECT_EQ(watch(100, 109, warnings), Silence::Quiet);
  EXPECT_TRUE(warnings.first);
}

}  // namespace
