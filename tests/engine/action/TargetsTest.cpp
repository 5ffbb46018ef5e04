/*
 * Checks actions that drive a node through an interface: showing frames, setting a percentage and
 * flipping. Picture implements these interfaces and records what it is told, so the tests can
 * compare the calls with the expected order. The Targets fixture puts one Picture into a fresh
 * scene and steps the director by 0.1 seconds, the same time that an animation frame lasts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Frame : Ref {
  explicit Frame(int n) : number(n) {}
  int number;
};

/// A node that shows frames, shows a percentage and flips, as sprites and progress timers do.
struct Picture : Node, FrameShowable, PercentageHolder, Flippable {
  static Picture* create() { return autoreleased(new Picture); }
  // Each call is noted, even when it shows the same number again, so the history tells repeats
  // apart from a frame that simply stays.
  void showAnimationFrame(Ref* frame) override {
    shown = frame;
    history.push_back(static_cast<Frame*>(frame)->number);
  }
  Ref* animationFrame() const override { return shown.get(); }
  void setPercentage(float p) override { percentage = p; }
  float getPercentage() const override { return percentage; }
  void setFlippedX(bool f) override { flippedX = f; }
  void setFlippedY(bool) override {}
  RefPtr<Ref> shown;
  std::vector<int> history;
  float percentage = 0;
  bool flippedX = false;
};

struct Targets : testing::Test {
  Targets() {
    director->reset();
    director->runWithScene(Scene::create());
    picture = Picture::create();
    director->getRunningScene()->addChild(picture);
  }
  ~Targets() override { director->reset(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) director->frame(0.1f);
  }
  Animation* animation(std::vector<int> numbers) {
    std::vector<Frame*> list;
    for (int n : numbers) list.push_back(static_cast<Frame*>((new Frame(n))->autorelease()));
    return Animation::create(list, 0.1f);
  }
  Director* director = Director::getInstance();
  Picture* picture = nullptr;
};

TEST_F(Targets, AnimateShowsEachFrameInTurnAndRestoresTheFormerFrame) {
  RefPtr<Frame> original(new Frame(0));
  // new already gave one reference and the RefPtr added its own, so the first is dropped here.
  original->release();
  picture->shown = original.get();
  Animation* frames3 = animation({1, 2, 3});
  frames3->setRestoreOriginalFrame(true);
  picture->runAction(Animate::create(frames3));
  frames(4);
  // The trailing 0 is the original frame, put back once the three frames have had their time.
  EXPECT_EQ(picture->history, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(picture->shown.get(), original.get());
}

TEST_F(Targets, AnimatePlayedForwardThenBackward) {
  auto* forward = Animate::create(animation({1, 2, 3}));
  picture->runAction(RepeatForever::create(Sequence::create(forward, forward->reverse())));
  // Half a frame off the frame boundaries, so that rounding does not decide.
  frames(1);
  director->frame(0.05f);
  frames(11);
  // The clock ends at 1.15 seconds, inside the twelfth frame. The turning points appear twice
  // because each direction shows its own first and last frame.
  EXPECT_EQ(picture->history, (std::vector<int>{1, 2, 3, 3, 2, 1, 1, 2, 3, 3, 2, 1}));
}

TEST_F(Targets, AnimateOnANodeWithoutFramesOnlyTakesItsTime) {
  Node* plain = Node::create();
  director->getRunningScene()->addChild(plain);
  plain->runAction(Animate::create(animation({1, 2})));
  // A plain Node cannot show frames, so the action must run out without a target for them.
  frames(4);
  EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(Targets, ProgressAndFlipReachTheirInterfaces) {
  picture->setPercentage(20);
  picture->runAction(Sequence::create(ProgressTo::create(0.2f, 60), FlipX::create(true)));
  frames(2);
  // Half of the time has passed, so the value is half way from 20 to 60.
  EXPECT_FLOAT_EQ(picture->percentage, 40);
  frames(1);
  EXPECT_FLOAT_EQ(picture->percentage, 60);
  EXPECT_TRUE(picture->flippedX);
  picture->runAction(ProgressFromTo::create(0.2f, 100, 0)->reverse());
  frames(3);
  // The reverse swaps the ends and runs from 0 to 100.
  EXPECT_FLOAT_EQ(picture->percentage, 100);
}

}  // namespace
}  // namespace engine
