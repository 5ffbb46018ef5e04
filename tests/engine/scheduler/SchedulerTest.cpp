/*
 * Checks when timed calls run, using frames of fixed length instead of a real clock. The first
 * tests drive a Scheduler of their own through run(), which stamps the time into a Counter before
 * each update; the Counter's callbacks record that stamp, so its list shows when the scheduler
 * called. The last three tests go through the Director singleton and a Screen node, because they
 * ask how scenes affect a node's timers. They reset the Director first and last, so that one
 * test's scene does not carry over into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

struct Counter : Ref {
  std::vector<float> times;
  float now = 0;
  Scheduler* scheduler = nullptr;
  void tick(float) { times.push_back(now); }
  // Takes its own entry away from inside the callback, so update() has to cope with its entries
  // changing while it runs them.
  void stopSelf(float) {
    times.push_back(now);
    scheduler->unschedule(this, &Counter::stopSelf);
  }
  void rescheduleSelf(float) {
    times.push_back(now);
    scheduler->schedule(this, &Counter::rescheduleSelf, 0.5f);
  }
};

/// Advances the scheduler in frames of 1/10 s and notes the time of each run.
void run(Scheduler& scheduler, Counter& counter, float seconds) {
  // Rounded, not cut off: a float product such as 0.3f * 10 need not be exactly 3, and a lost
  // frame would change the counts. The stamp is worked out from i, so it gathers no error and
  // starts at 0.1 again with each call.
  for (int i = 0; i < static_cast<int>(std::lround(seconds * 10)); ++i) {
    counter.now = (i + 1) / 10.f;
    scheduler.update(0.1f);
  }
}

TEST(Scheduler, RepeatCountsExtraRunsAfterTheDelay) {
  Scheduler scheduler;
  RefPtr<Counter> counter(new Counter);
  // The RefPtr holds its own reference; giving up the one from new leaves it the only owner.
  counter->release();
  scheduler.schedule(counter.get(), &Counter::tick, 1, 1, 2);
  run(scheduler, *counter, 6);
  ASSERT_EQ(counter->times.size(), 2u);
  // One run after the delay of 2, one extra run an interval later, then nothing up to 6. The
  // tolerance is far below a frame, so a run one frame late fails.
  EXPECT_NEAR(counter->times[0], 2, 1e-4);
  EXPECT_NEAR(counter->times[1], 3, 1e-4);
}

TEST(Scheduler, SchedulingAgainSetsTheIntervalInsteadOfAddingAnEntry) {
  Scheduler scheduler;
  RefPtr<Counter> counter(new Counter);
  counter->release();
  scheduler.schedule(counter.get(), &Counter::tick, 1);
  scheduler.schedule(counter.get(), &Counter::tick, 1);
  EXPECT_EQ(scheduler.size(), 1u);
  run(scheduler, *counter, 3);
  // Two entries would have given six runs.
  EXPECT_EQ(counter->times.size(), 3u);
}

TEST(Scheduler, EntriesMayUnscheduleAndRescheduleThemselves) {
  Scheduler scheduler;
  RefPtr<Counter> counter(new Counter);
  counter->release();
  counter->scheduler = &scheduler;
  scheduler.schedule(counter.get(), &Counter::stopSelf, 0.2f);
  run(scheduler, *counter, 2);
  EXPECT_EQ(counter->times.size(), 1u);

  counter->times.clear();
  scheduler.schedule(counter.get(), &Counter::rescheduleSelf, 0.5f);
  run(scheduler, *counter, 2);
  // Due at 0.5, 1, 1.5 and 2: scheduling again from the callback neither stops the entry nor
  // doubles it.
  EXPECT_EQ(counter->times.size(), 4u);
  EXPECT_EQ(scheduler.size(), 1u);
}

TEST(Scheduler, ZeroDelayRunsOnTheNextFrameAndOnlyOnce) {
  Scheduler scheduler;
  RefPtr<Counter> counter(new Counter);
  counter->release();
  scheduler.scheduleOnce(counter.get(), &Counter::tick, 0);
  run(scheduler, *counter, 1);
  EXPECT_EQ(counter->times, std::vector<float>{0.1f});
}

TEST(Scheduler, UnkeyedStepsMayBePendingSeveralTimesAndRunInOrder) {
  Scheduler scheduler;
  RefPtr<Counter> counter(new Counter);
  counter->release();
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) scheduler.after(counter.get(), 0.5f, [&order, i] { order.push_back(i); });
  run(scheduler, *counter, 1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(Scheduler, PausedTargetsWaitAndDeadTargetsAreDropped) {
  Scheduler scheduler;
  auto* counter = new Counter;
  scheduler.schedule(counter, &Counter::tick, 0.1f);
  scheduler.pause(counter);
  run(scheduler, *counter, 1);
  EXPECT_TRUE(counter->times.empty());
  scheduler.resume(counter);
  run(scheduler, *counter, 0.3f);
  // Three frames, three runs: the second spent paused is not made up for.
  EXPECT_EQ(counter->times.size(), 3u);
  counter->release();
  // Calls update() directly because run() would write to the counter, which is gone after the
  // release.
  scheduler.update(0.1f);
  EXPECT_EQ(scheduler.size(), 0u);
}

struct Screen : Node {
  static Screen* create() { return static_cast<Screen*>((new Screen)->autorelease()); }
  int ticks = 0;
  void tick(float) { ++ticks; }
};

TEST(Scheduler, ANodesTimersStartWhenItEntersTheSceneAndStopWhenItLeaves) {
  Director* director = Director::getInstance();
  director->reset();
  director->runWithScene(Scene::create());
  RefPtr<Screen> screen(Screen::create());
  screen->schedule(&Screen::tick, 0);
  director->frame(0.1f);
  EXPECT_EQ(screen->ticks, 0);
  director->getRunningScene()->addChild(screen.get());
  director->frame(0.1f);
  EXPECT_EQ(screen->ticks, 1);
  screen->removeFromParent();
  director->frame(0.1f);
  EXPECT_EQ(screen->ticks, 1);
  director->reset();
}

TEST(Scheduler, ARemovedScreensTimersDieWithItUnlessItWasOnlyTakenOut) {
  Director* director = Director::getInstance();
  director->reset();
  director->runWithScene(Scene::create());
  Scene* scene = director->getRunningScene();
  RefPtr<Screen> moved(Screen::create());
  RefPtr<Screen> closed(Screen::create());
  for (Screen* screen : {moved.get(), closed.get()}) {
    scene->addChild(screen);
    screen->schedule(&Screen::tick, 0);
  }
  // Both screens leave and come back before the only frame, so the flag alone decides whose timer
  // is left to run.
  moved->removeFromParent(false);
  closed->removeFromParent(true);
  scene->addChild(moved.get());
  scene->addChild(closed.get());
  director->frame(0.1f);
  EXPECT_EQ(moved->ticks, 1);
  EXPECT_EQ(closed->ticks, 0);
  director->reset();
}

TEST(Scheduler, ADetachedNodesTimersRunWithoutASceneAndSurviveSceneChanges) {
  Director* director = Director::getInstance();
  director->reset();
  director->runWithScene(Scene::create());
  RefPtr<Screen> service(Screen::create());
  service->runDetached();
  service->schedule(&Screen::tick, 0);
  director->frame(0.1f);
  director->replaceScene(Scene::create());
  director->frame(0.1f);
  director->frame(0.1f);
  EXPECT_EQ(service->ticks, 3);
  director->reset();
}

}  // namespace
}  // namespace engine
