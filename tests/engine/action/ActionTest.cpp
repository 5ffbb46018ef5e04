/*
 * Steps actions by hand through the director and checks the node after an exact number of frames.
 * The fixture gives each test a fresh scene with one node, and each frame adds 0.1 seconds. Since
 * the first step of a timed action only starts its clock, an action of 0.3 seconds needs 1 + 3
 * frames, and the frame counts below follow from that. The tests cover order, removal in mid-run,
 * repeats, the motion formulas, reverses, and actions that wait while the node is outside the
 * scene. The last test checks the animation cache on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/action/AnimationCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The director is a singleton, so it is reset before and after each test to keep scenes and
// running actions from leaking into the next. The node is owned by the scene; the plain pointer is
// valid only as long as something holds the node.
struct Actions : testing::Test {
  Actions() {
    director->reset();
    director->runWithScene(Scene::create());
    node = Node::create();
    director->getRunningScene()->addChild(node);
  }
  ~Actions() override { director->reset(); }
  /// Frames of 0.1 s; the first step of a timed action only starts its clock.
  void frames(int count) {
    for (int i = 0; i < count; ++i) director->frame(0.1f);
  }
  Director* director = Director::getInstance();
  Node* node = nullptr;
};

TEST_F(Actions, ASequenceRunsInstantActionsWhenTimeReachesThem) {
  std::vector<std::string> log;
  auto note = [&log](std::string text) { return CallFunc::create([&log, text] { log.push_back(text); }); };
  node->runAction(Sequence::create(note("first"), DelayTime::create(0.3f), note("after delay"),
                                   MoveBy::create(0.2f, {10, 0}), note("after move")));
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  // The clock stands at 0.3 seconds, just the end of the delay, so the call after it runs in this
  // same frame while the move has yet to finish.
  frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "after delay"}));
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "after delay", "after move"}));
  EXPECT_EQ(node->getPosition(), (Vec2{10, 0}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, ASequenceOfInstantActionsRunsWhollyOnTheFirstStep) {
  int calls = 0;
  node->runAction(Sequence::create(CallFunc::create([&calls] { ++calls; }), Hide::create(),
                                   CallFunc::create([&calls] { ++calls; })));
  // The sequence has no length in time, so it does not wait for a second frame as a timed action
  // would.
  frames(1);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, ACallThatRemovesItsNodeEndsTheSequenceAndTheNodeLivesThroughTheCall) {
  // A weak reference watches the node without keeping it alive, so it turns empty when the last
  // owner lets go.
  WeakRef<Node> weak(node);
  int after = 0;
  std::string seen;
  node->setName("coin");
  node->runAction(Sequence::create(MoveBy::create(0.1f, {5, 5}), CallFunc::create([&seen](Node* self) {
                                     self->removeFromParent();
                                     // Reading the name after the removal works only if the node
                                     // is still held while its own call runs, although its parent
                                     // has dropped it.
                                     seen = self->getName();
                                   }),
                                   CallFunc::create([&after] { ++after; })));
  frames(2);
  EXPECT_EQ(seen, "coin");
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(weak);
}

TEST_F(Actions, RemoveSelfInsideARepeatStopsTheRest) {
  int calls = 0;
  node->runAction(
      RepeatForever::create(Sequence::create(CallFunc::create([&calls] { ++calls; }), RemoveSelf::create())));
  // Three frames would give three calls if the removal did not also end the repeat.
  frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(director->getRunningScene()->getChildrenCount(), 0u);
}

struct Listener : Ref {
  int calls = 0;
  void done() { ++calls; }
};

TEST_F(Actions, ACallbackWhoseTargetDiedCallsNothing) {
  auto* listener = new Listener;
  node->runAction(
      Sequence::create(DelayTime::create(0.2f), CallFunc::create(Callback<void()>(listener, &Listener::done))));
  // Gives up the test's only reference while the delay still runs, so the callback finds its
  // target gone when its turn comes.
  listener->release();
  frames(4);  // would crash or count if the dead listener were called
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatRunsTheGivenNumberOfTimesAndForeverRestartsEachRound) {
  int calls = 0;
  node->runAction(
      Repeat::create(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&calls] { ++calls; })), 3));
  // Three rounds of 0.2 seconds end at 0.6, and ten frames reach 0.9, so a fourth round would show
  // up in the count.
  frames(10);
  EXPECT_EQ(calls, 3);

  node->runAction(RepeatForever::create(MoveBy::create(0.2f, {1, 0})));
  // One frame to start the clock, then 2.0 seconds: ten rounds that each move the node by 1.
  frames(1 + 20);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  // A long frame owes whole rounds.
  director->frame(1.0f);
  // One second in a single frame holds five rounds of 0.2 seconds, so x goes from 10 to 15.
  EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
}

TEST_F(Actions, MovesAddUpAndReverseBack) {
  node->setPosition(100, 100);
  // Both moves change the same position at once, so each has to add its own share instead of
  // writing an absolute place.
  node->runAction(Spawn::create(MoveBy::create(0.4f, {40, 0}), MoveBy::create(0.2f, {0, 20})));
  frames(5);
  EXPECT_EQ(node->getPosition(), (Vec2{140, 120}));
  auto* there = MoveBy::create(0.2f, {-30, 10});
  node->runAction(Sequence::create(there, there->reverse()));
  frames(6);
  EXPECT_EQ(node->getPosition(), (Vec2{140, 120}));
}

TEST_F(Actions, JumpsPeakAtTheirHeightAndLandExactly) {
  node->runAction(JumpTo::create(0.8f, {100, 0}, 50, 2));
  // After 0.2 of 0.8 seconds the node is half way through the first of two hops, with x at a
  // quarter of 100.
  frames(1 + 2);  // a quarter of the way: the top of the first hop
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
  frames(8);
  EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
}

TEST_F(Actions, BezierFollowsTheCubicCurve) {
  node->setPosition(10, 10);
  node->runAction(BezierTo::create(1.0f, {{10, 110}, {110, 110}, {110, 10}}));
  frames(1 + 5);
  // Half way along a symmetric arch: x in the middle, y at three quarters of the control height.
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 85, 1e-3);
  frames(5);
  EXPECT_EQ(node->getPosition(), (Vec2{110, 10}));
  node->runAction(BezierBy::create(0.5f, {{0, 50}, {50, 50}, {50, 0}})->reverse());
  frames(6);
  // The reversed curve ends 50 to the left of its start, so x goes from 110 to 60.
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
}

TEST_F(Actions, ScaleByOnEachAxisIsUndoneByItsReverse) {
  node->setScale(2, 1);
  auto* grow = ScaleBy::create(0.2f, 1.5f, 0.5f);
  // Made now but run only four frames later, so a RefPtr keeps it alive in between.
  RefPtr<Action> shrink(grow->reverse());
  node->runAction(Sequence::create(grow, DelayTime::create(0.1f)));
  frames(4);
  // The factors multiply the current scale: 2 x 1.5 = 3 and 1 x 0.5 = 0.5. The reverse uses their
  // inverses and returns to 2 and 1.
  EXPECT_FLOAT_EQ(node->getScaleX(), 3);
  EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
  node->runAction(shrink.get());
  frames(3);
  EXPECT_FLOAT_EQ(node->getScaleX(), 2);
  EXPECT_FLOAT_EQ(node->getScaleY(), 1);
}

TEST_F(Actions, RotateToTakesTheShortWayRound) {
  node->setRotation(350);
  node->runAction(RotateTo::create(0.2f, 10));
  frames(2);
  // Half way from 350 by +20 degrees is 360, which is not wrapped to 0. The long way round would
  // read 180 here.
  EXPECT_NEAR(node->getRotation(), 360, 1e-3);
}

TEST_F(Actions, FadeInStartsFromTransparentAndTintReaches) {
  node->runAction(FadeIn::create(0.2f));
  frames(1);
  EXPECT_EQ(node->getOpacity(), 0);
  frames(2);
  EXPECT_EQ(node->getOpacity(), 255);
  node->runAction(
      Sequence::create(FadeTo::create(0.2f, 100), TintTo::create(0.2f, 255, 0, 0), TintBy::create(0.2f, -55, 10, 300)));
  frames(7);
  EXPECT_EQ(node->getOpacity(), 100);
  // The last tint starts from (255, 0, 0): red drops by 55 to 200, green rises to 10, and blue
  // would reach 300 but stops at 255.
  EXPECT_EQ(node->getColor(), (Color3B{200, 10, 255}));
}

TEST_F(Actions, PausedDirectorRunsNoActions) {
  node->runAction(MoveBy::create(0.2f, {10, 0}));
  frames(1);
  director->pause();
  frames(5);
  EXPECT_EQ(node->getPositionX(), 0);
  director->resume();
  // Two frames finish the move, so the five paused ones added nothing to its clock.
  frames(2);
  EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(Actions, ActionsOfANodeOutsideTheSceneWaitForEntry) {
  RefPtr<Node> outside(Node::create());
  outside->runAction(MoveBy::create(0.1f, {10, 0}));
  frames(3);
  EXPECT_EQ(outside->getPositionX(), 0);
  director->getRunningScene()->addChild(outside.get());
  frames(2);
  EXPECT_EQ(outside->getPositionX(), 10);
}

TEST_F(Actions, ANodeTakenOutAndBackKeepsItsActionsWaitingAndItsStoppedOnesGone) {
  // Keeps the node alive while it has no parent.
  RefPtr<Node> keep(node);
  node->runAction(MoveBy::create(0.1f, {10, 0}));
  node->runAction(ScaleTo::create(0.1f, 2));
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  // Out of the scene with no actions, then given one while out: it waits for the way back.
  node->removeFromParent(false);
  node->runAction(MoveBy::create(0.1f, {5, 0}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  frames(3);
  EXPECT_EQ(node->getPositionX(), 0);
  director->getRunningScene()->addChild(node);
  frames(2);
  // Only the later move of 5 has run; if the stopped actions had come back, x would be 15 and the
  // scale 2.
  EXPECT_EQ(node->getPositionX(), 5);
  EXPECT_EQ(node->getScale(), 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, ClonesRunOnTheirOwn) {
  auto* original = Sequence::create(MoveBy::create(0.2f, {10, 0}), ScaleTo::create(0.1f, 2));
  Node* other = Node::create();
  director->getRunningScene()->addChild(other);
  node->runAction(original);
  // A clone is needed because an action keeps the progress and the target of a single run.
  other->runAction(original->clone());
  frames(5);
  EXPECT_EQ(node->getPositionX(), 10);
  EXPECT_EQ(other->getPositionX(), 10);
  EXPECT_EQ(other->getScale(), 2);
}

TEST(AnimationCaches, AnAnimationIsKeptByNameUntilReplacedOrRemoved) {
  AnimationCache* cache = AnimationCache::getInstance();
  EXPECT_EQ(cache->getAnimation("win"), nullptr);
  Animation* first = Animation::create(0.1f);
  cache->addAnimation(first, "win");
  EXPECT_EQ(cache->getAnimation("win"), first);
  Animation* second = Animation::create(0.2f);
  cache->addAnimation(second, "win");
  // The newer animation replaces the older one under the same name. Removing it at the end leaves
  // the shared cache as it was found.
  EXPECT_EQ(cache->getAnimation("win"), second);
  cache->removeAnimation("win");
  EXPECT_EQ(cache->getAnimation("win"), nullptr);
}

}  // namespace
}  // namespace engine
