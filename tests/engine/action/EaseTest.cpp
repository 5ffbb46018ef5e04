/*
 * Checks the easing curves as plain functions of time and then one of them on a moving node. The
 * first test compares each curve at 0, 0.25 and 1; the second records a move frame by frame and
 * plays its reverse against the record.
 */
#include <gtest/gtest.h>

#include "engine/action/Ease.h"
#include "engine/action/Motion.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Curve {
  Easing easing;
  float rate;
  float atQuarter;  // the eased value at t = 0.25
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndBends) {
  const Curve curves[] = {
      {Easing::BackIn, 2, -0.0641f},       {Easing::BackOut, 2, 0.8174f},        {Easing::BackInOut, 2, -0.0997f},
      {Easing::SineIn, 2, 0.0761f},        {Easing::SineOut, 2, 0.3827f},        {Easing::SineInOut, 2, 0.1464f},
      {Easing::ExponentialIn, 2, 0.0055f}, {Easing::ExponentialOut, 2, 0.8232f}, {Easing::ExponentialInOut, 2, 0.0156f},
      {Easing::RateIn, 2, 0.0625f},        {Easing::RateOut, 2, 0.5f},           {Easing::RateInOut, 3, 0.0625f},
  };
  for (const Curve& c : curves) {
    SCOPED_TRACE(static_cast<int>(c.easing));
    EXPECT_NEAR(ease(c.easing, 0, c.rate), 0, 1e-5);
    EXPECT_NEAR(ease(c.easing, 1, c.rate), 1, 1e-5);
    // For example, RateIn with rate 2 gives 0.25 squared, 0.0625, and RateOut gives its square
    // root, 0.5.
    EXPECT_NEAR(ease(c.easing, 0.25f, c.rate), c.atQuarter, 1e-3);
  }
}

TEST(Easing, AReversedEaseRetracesTheCurve) {
  Director* director = Director::getInstance();
  director->reset();
  director->runWithScene(Scene::create());
  Node* node = Node::create();
  director->getRunningScene()->addChild(node);
  auto* out = EaseBackOut::create(MoveBy::create(1.0f, {100, 0}));
  RefPtr<Action> back(out->reverse());
  node->runAction(out);
  std::vector<float> forward;
  // Eleven frames, as the first only starts the clock and records 0.
  for (int i = 0; i <= 10; ++i) {
    director->frame(0.1f);
    forward.push_back(node->getPositionX());
  }
  node->runAction(back.get());
  for (int i = 0; i <= 10; ++i) {
    director->frame(0.1f);
    // The reverse starts where the move ended, so its frame i must match frame 10 - i.
    EXPECT_NEAR(node->getPositionX(), forward[10 - i], 1e-3) << i;
  }
  director->reset();
}

}  // namespace
}  // namespace engine
