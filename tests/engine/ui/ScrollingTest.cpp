/*
 * Drives a ListView and a PageView with made-up drags, taps and wheel steps, then checks container
 * positions and reported events. RowList and Pages each put their scrolling widget on a widget
 * layer in the running scene, so that scene has to exist first. Frames are stepped by hand, which
 * lets a glide be computed in advance and compared. The list's container y rises from its value at
 * the top as later rows come into view; the pager's container x falls by one page width a page.
 */
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

/// A 200 x 300 list of twenty 100-point rows at the lower left of the screen.
struct RowList {
  WidgetLayer* layer = WidgetLayer::create(0, true, true);
  ListView* list = ListView::create();
  Recorder recorder;
  RowList() {
    list->setContentSize({200, 300});
    for (int i = 0; i < 20; ++i)
      list->pushBackCustomItem(UiFixture::box("row" + std::to_string(i), {0, 0, 200, 100}, false));
    layer->addWidget(list);
    Director::getInstance()->getRunningScene()->addChild(layer);
  }
  // With the top row showing this is the window's height less the rows' height: 300 - 20 * 100 =
  // -1700.
  float top() const { return list->getInnerContainerPosition().y; }
};

// The order of the bases matters: UiFixture starts the scene to which RowList's constructor then
// adds its layer.
struct Rows : UiFixture, RowList {};

TEST_F(Rows, ItemsAreLaidOutTopDownBeforeEntry) {
  ListView* fresh = ListView::create();
  fresh->setContentSize({200, 300});
  fresh->setItemsMargin(10);
  Widget* first = box("first", {0, 0, 200, 100});
  Widget* second = box("second", {0, 0, 200, 50});
  fresh->pushBackCustomItem(first);
  fresh->pushBackCustomItem(second);
  // Rows hang from the window's top edge at 300: the first starts at 300 - 100 = 200, the second
  // at 200 - 10 - 50 = 140. A 30-point row put in front lowers the first to 300 - 30 - 10 - 100 =
  // 160.
  EXPECT_EQ(first->convertToWorldSpace({0, 0}), (Vec2{0, 200}));
  EXPECT_EQ(second->convertToWorldSpace({0, 0}), (Vec2{0, 140}));
  fresh->insertCustomItem(box("zero", {0, 0, 200, 30}), 0);
  EXPECT_EQ(fresh->getIndex(second), 2);
  EXPECT_EQ(first->convertToWorldSpace({0, 0}), (Vec2{0, 160}));
  fresh->removeItem(0);
  EXPECT_EQ(first->convertToWorldSpace({0, 0}), (Vec2{0, 200}));
}

TEST_F(Rows, AFlingGlidesInWholeFramesAndStops) {
  const float start = top();
  EXPECT_EQ(start, -1700);
  drag({100, 50}, {100, 200}, 3);
  EXPECT_FLOAT_EQ(top(), start + 150);
  EXPECT_TRUE(list->isGliding());

  // 50 points a frame at release, a tenth less each frame after.
  float expected = start + 150, speed = 50;
  // The position takes the full speed before the speed drops, so the glide adds 50, then 45, then
  // 40.5.
  for (int i = 0; i < 10; ++i) expected += speed, speed *= 0.9f;
  frames(10);
  EXPECT_NEAR(top(), expected, 0.01);
  frames(60);
  EXPECT_FALSE(list->isGliding());
  const float rest = top();
  frames(10);
  EXPECT_EQ(top(), rest);

  // The same fling in frames of 1/30 s ends on the same point.
  freshScene();
  RowList again;
  drag({100, 50}, {100, 200}, 3);
  // 35 frames of 1/30 s last as long as the 10 + 60 frames of 1/60 s above.
  for (int i = 0; i < 35; ++i) {
    Clock::advance(1.0 / 30);
    Director::getInstance()->frame(1.0f / 30);
  }
  EXPECT_NEAR(again.top(), rest, 0.01);
}

TEST_F(Rows, ADragFromAButtonScrollsTheListAndCancelsTheButton) {
  // Row 1 spans y 100 to 200 on screen, so the button covers (150, 120) to (190, 160) and the drag
  // starts on it.
  Widget* buy = box("buy", {150, 20, 40, 40});
  list->getItem(1)->addChild(buy);
  recorder.listen(buy);
  drag({160, 130}, {160, 180}, 5);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"buy:began", "buy:moved", "buy:canceled"}));
  EXPECT_GT(top(), -1700);

  recorder.events.clear();
  frames(100);
  // Back at the top, the button lies under (160, 130) again. A drag of only (5, 6) stays a press
  // and ends on the button.
  list->jumpToTop();
  drag({160, 130}, {165, 136}, 2);
  EXPECT_EQ(recorder.events.back(), "buy:ended");
}

TEST_F(Rows, TheWheelScrollsTheListUnderThePointerOnly) {
  auto& touches = Director::getInstance()->getTouchDispatcher();
  EXPECT_FALSE(touches.dispatchScroll({600, 600}, -1));
  EXPECT_EQ(top(), -1700);
  EXPECT_TRUE(touches.dispatchScroll({100, 100}, -2));
  EXPECT_EQ(top(), -1700 + 2 * ScrollView::kWheelStep);
  // Five steps back after two forward would overshoot, so the list stops at its top.
  EXPECT_TRUE(touches.dispatchScroll({100, 100}, 5));
  EXPECT_EQ(top(), -1700);
}

TEST_F(Rows, AClippedListTakesNoTouchOutsideItsWindow) {
  Widget* hidden = box("hidden", {0, 0, 200, 100});
  list->getItem(5)->addChild(hidden);
  recorder.listen(hidden);
  // Row 5 lies below the window while the top is shown.
  EXPECT_LT(hidden->convertToWorldSpace({0, 0}).y, 0);
  // Moving the list up by 400 brings row 5 from y -300 to 100, on screen but still below the
  // window, which now starts at 400. The tap at y 150 therefore meets the row's rectangle and only
  // the clipping can refuse it.
  list->setPosition(0, 400);
  tap(100, hidden->convertToWorldSpace({0, 50}).y);
  EXPECT_TRUE(recorder.events.empty());
}

struct Pages : UiFixture {
  WidgetLayer* layer = WidgetLayer::create(0, true, true);
  PageView* pages = PageView::create();
  int turns = 0;
  Pages() {
    pages->setContentSize({400, 300});
    for (int i = 0; i < 3; ++i) pages->addPage(box("page" + std::to_string(i), {0, 0, 400, 300}, false));
    layer->addWidget(pages);
    scene().addChild(layer);
  }
};

struct TurnCounter : Ref {
  int turns = 0;
  void onTurn(Widget*, PageView::EventType) { ++turns; }
};

TEST_F(Pages, SettingTheIndexShowsThatPageSilentlyAndASwipeTurnsOne) {
  TurnCounter counter;
  pages->addEventListener({&counter, &TurnCounter::onTurn});
  pages->setCurrentPageIndex(2);
  EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
  // Page 2 shows when the container is shifted by two widths: -2 * 400.
  EXPECT_EQ(pages->getInnerContainer()->getPositionX(), -800);
  pages->setCurrentPageIndex(9);
  EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
  pages->setCurrentPageIndex(0);
  EXPECT_EQ(counter.turns, 0);

  // Index and event are checked right after the lift; the container gets 60 more frames to settle.
  drag({300, 150}, {100, 150}, 4);
  EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
  EXPECT_EQ(counter.turns, 1);
  frames(60);
  EXPECT_EQ(pages->getInnerContainer()->getPositionX(), -400);

  // A short slow drag springs back.
  Director::getInstance()->getTouchDispatcher().touchBegan(0, {200, 150});
  for (int i = 1; i <= 10; ++i) {
    frames(1);
    Director::getInstance()->getTouchDispatcher().touchMoved(0, {200.f + 3 * i, 150});
  }
  // The finger rests at 230 for one frame, so the last move covers no distance and the 30-point
  // drag is not released as a swipe.
  frames(1);
  Director::getInstance()->getTouchDispatcher().touchMoved(0, {230, 150});
  Director::getInstance()->getTouchDispatcher().touchEnded(0, {230, 150});
  frames(60);
  EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
  EXPECT_EQ(pages->getInnerContainer()->getPositionX(), -400);
}

}  // namespace
}  // namespace engine
