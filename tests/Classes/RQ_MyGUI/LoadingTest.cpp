/*
 * Checks the loading indicator on the scene and on a parent of its own: when a new start replaces
 * the one showing, when it returns the same one, and whether touches pass through it. The fixture
 * puts a button with a click counter on the scene, which shows whether a tap got past the
 * indicator. Starting without a parent puts the indicator on the running scene, so these tests
 * rely on the fresh scene that the fixture makes.
 */
#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyButton.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Label.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

struct Counter : engine::Ref {
  int clicks = 0;
  void click() { ++clicks; }
};

struct LoadingTest : test::KitFixture {
  engine::RefPtr<Counter> counter{new Counter};
  MyButton* button = MyButton::create({200, 100});
  LoadingTest() {
    // The RefPtr holds a reference of its own, so the one from new is given back and the counter
    // dies with the fixture.
    counter->release();
    button->setPosition(640, 600);
    button->setSelector(counter.get(), &Counter::click);
    scene().addChild(button);
  }
  static std::string titleOf(Loading* loading) {
    for (engine::Node* child : loading->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "(none)";
  }
  static int indicators(engine::Node* parent) {
    int count = 0;
    for (engine::Node* child : parent->getChildren()) count += dynamic_cast<Loading*>(child) != nullptr;
    return count;
  }
};

TEST_F(LoadingTest, TheSceneHasOneIndicatorReplacedOrKeptByFunction) {
  Loading::startLoading1("一");
  // This form replaces the indicator that is there, while the calls with a null parent further
  // down return the existing one.
  Loading* second = Loading::startLoading1("二");
  EXPECT_EQ(indicators(&scene()), 1);
  EXPECT_EQ(titleOf(second), "二");
  EXPECT_EQ(second->getLocalZOrder(), Loading::kZ);
  Loading::stopLoading1();
  Loading* kept = Loading::startLoadingAndBg(nullptr, true);
  EXPECT_EQ(Loading::startLoadingAndBg(nullptr, false), kept);
  EXPECT_EQ(Loading::startLoading(nullptr, engine::Vec2{100, 100}, false), kept);
  EXPECT_EQ(indicators(&scene()), 1);
  Loading::stopLoading1();
  // A stop with no indicator left must do nothing.
  Loading::stopLoading1();
  EXPECT_EQ(indicators(&scene()), 0);
}

TEST_F(LoadingTest, OnAParentItStaysWithThatParent) {
  engine::Layer* panel = engine::Layer::create();
  scene().addChild(panel);
  Loading* own = Loading::startLoading(panel, "请稍候");
  EXPECT_EQ(own->getParent(), panel);
  // The existing indicator comes back unchanged, so its title stays too.
  EXPECT_EQ(Loading::startLoading(panel, true), own);
  EXPECT_EQ(titleOf(own), "请稍候");
  EXPECT_EQ(Loading::find(nullptr), nullptr);
  // The parent need not be in the scene to get an indicator.
  Loading* placed = Loading::startLoading(engine::Layer::create(), engine::Vec2{300, 200}, false);
  EXPECT_EQ(placed->getChildByTag(Loading::kBackdropTag)->getPosition(), (engine::Vec2{300, 200}));
  EXPECT_FALSE(placed->getChildByTag(Loading::kBackdropTag)->isVisible());
  // The spinner sits 38 points below the given place: 200 - 38 = 162. The form used in the spinner
  // test puts it 15 below: 300 - 15 = 285.
  EXPECT_EQ(placed->getChildByTag(Loading::kSpinnerTag)->getPosition(), (engine::Vec2{300, 162}));
  Loading::stopLoading(panel);
  EXPECT_EQ(panel->getChildrenCount(), 0u);
}

TEST_F(LoadingTest, ItBlocksTouchesOnlyWhenAsked) {
  Loading::startLoading1("", true);
  frames(1);
  tap(640, 600);
  EXPECT_EQ(counter->clicks, 0);
  // Replaces the blocking indicator by one that lets touches through, so the same tap now reaches
  // the button.
  Loading::startLoading1("");
  frames(1);
  tap(640, 600);
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(LoadingTest, TheSpinnerPlaysAndNothingIsMissing) {
  Loading* loading = Loading::startLoading1AndBgAndPos("连接中", true, {640, 300});
  auto* spinner = loading->getChildByTag<engine::Armature>(Loading::kSpinnerTag);
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->getPosition(), (engine::Vec2{640, 285}));
  EXPECT_EQ(titleOf(loading), "连接中");
  frames(10);
  EXPECT_TRUE(spinner->getAnimation()->isPlaying());
  Loading::startMiniLoading("x", {0, 0});
  EXPECT_FALSE(Loading::find(nullptr)->getChildByTag(Loading::kBackdropTag)->isVisible());
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

}  // namespace
