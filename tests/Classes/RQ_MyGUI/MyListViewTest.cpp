/*
 * Tests the scrolling list: how cells are laid out and numbered, when a touch is a click or a
 * drag, how a fling runs out, and how the edges and the bar follow the content. A screen is the
 * parent of the list in most tests and also listens to it, noting each event as text. Touches are
 * given in window points and time moves only by stepped frames, so the speed of a drag depends on
 * the frames run between its moves. The last test checks the clip layer alone, without the
 * fixture.
 */
#include <algorithm>

#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/RQ_ClipLayer.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

/// A screen that shows a list and hears its cells.
struct Screen : engine::Layer, MyListViewListenner {
  std::vector<std::string> heard;
  void ItemDown(int tag) override { heard.push_back("down " + std::to_string(tag)); }
  void ItemUp(int tag) override { heard.push_back("up " + std::to_string(tag)); }
  void ItemClick(int tag) override { heard.push_back("click " + std::to_string(tag)); }
};

constexpr engine::Vec2 kOrigin{100, 100};

struct MyListViewTest : test::KitFixture {
  Screen* screen = engine::createWith<Screen>();
  MyListView* list = MyListView::create();
  MyListViewTest() { scene().addChild(screen); }
  /// A list 400 x 300 at (100, 100) of `rows` rows of 100 points.
  void build(int rows) {
    // The view is 400 x 300 and a cell as wide as the view, in one column. Three rows fit, so
    // fewer than that leave nothing to scroll.
    list->initView(400, 300, 400, 100, rows, 1, MyListView::kVertical, 30, "Common/list_tag.png");
    list->setPosition(kOrigin);
    list->setListener(screen);
    screen->addChild(list);
    frames(1);
  }
  /// A vertical drag of `dy` in `steps` moves, one frame apart.
  void drag(float dy, int steps, bool lift = true) {
    // Inside the view, which spans 100 to 500 across and 100 to 400 up.
    engine::Vec2 from{300, 250};
    touches().touchBegan(0, from);
    for (int i = 1; i <= steps; ++i) {
      frames(1);
      touches().touchMoved(0, {from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
    }
    // Without the lift the finger stays down, and the caller has to end the touch.
    if (lift) touches().touchEnded(0, {from.x, from.y + dy});
  }
  float y() const { return list->getCurPositionY(); }
  engine::Node* edge(int tag) const { return list->getChildByTag(MyListView::kClipTag)->getChildByTag(tag); }
};

TEST_F(MyListViewTest, CellsAreTaggedFromTheTopAndRowZeroStartsInView) {
  list->initView(400, 300, 200, 100, 5, 2, MyListView::kVertical, 30, "Common/list_tag.png");
  // Five rows of 100 make 500 points in a view of 300, so the content starts at 300 - 500 = -200
  // with its top in view.
  EXPECT_EQ(y(), -200);
  // Heights count from the bottom of the content, so row 0 of five stands at 4 x 100 = 400.
  EXPECT_EQ(list->getItem(0)->getPosition(), (engine::Vec2{0, 400}));
  // Tags run along the rows: row 1, column 1 of two columns is 1 x 2 + 1 = 3.
  EXPECT_EQ(list->getItem(1, 1), list->getItem(3));
  EXPECT_EQ(list->getItem(9)->getPosition(), (engine::Vec2{200, 0}));
  EXPECT_EQ(list->getItem(10), nullptr);
  EXPECT_EQ(list->getItemId(4), 0);
  list->setItemId(4, 99);
  EXPECT_EQ(list->getItemId(4), 99);
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(MyListViewTest, ATapReportsDownAfterAMomentThenUpAndClick) {
  build(6);
  touches().touchBegan(0, {300, 350});
  // Six frames are 0.1 s, too soon for the down event. The 0.2 s that follow bring it.
  frames(6);
  EXPECT_TRUE(screen->heard.empty());
  seconds(0.2f);
  touches().touchEnded(0, {300, 350});
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"down 0", "up 0", "click 0"}));
}

TEST_F(MyListViewTest, TenPointsStillClickAndElevenStartADrag) {
  build(6);
  const std::pair<float, std::vector<std::string>> rows[] = {
      {10, {"up 1", "click 1"}},
      {11, {"up 1"}},
  };
  for (const auto& [dy, heard] : rows) {
    screen->heard.clear();
    // No frame runs between these three calls, so no down event is due, and the height of 250
    // falls in row 1.
    touches().touchBegan(0, {300, 250});
    touches().touchMoved(0, {300, 250 + dy});
    touches().touchEnded(0, {300, 250 + dy});
    EXPECT_EQ(screen->heard, heard) << dy;
  }
}

TEST_F(MyListViewTest, AFlingGlidesWithFriction) {
  build(10);
  float start = y();
  // 200 points in 20 frames, after the 11 points that begin the drag.
  touches().touchBegan(0, {300, 150});
  touches().touchMoved(0, {300, 161});
  for (int i = 1; i <= 20; ++i) {
    frames(1);
    touches().touchMoved(0, {300, 161 + 10.0f * static_cast<float>(i)});
  }
  touches().touchEnded(0, {300, 361});
  float released = y();
  // The finger went 211 points but the content only 200, as the 11 that begin the drag don't move
  // it.
  EXPECT_EQ(released, start + 200);
  EXPECT_EQ(list->getState(), MyListView::kGlidingY);
  frames(1);
  // The finger moved 10 points a frame, and each gliding frame keeps nine tenths: 9, then 8.1.
  EXPECT_NEAR(y() - released, 9, 0.01);
  frames(1);
  EXPECT_NEAR(y() - released, 9 + 8.1, 0.01);
  // At that rate the whole glide stays under 90 points, and the content still has 500 to go, so
  // friction and not the end stops it.
  frames(60);
  EXPECT_EQ(list->getState(), MyListView::kIdle);
}

TEST_F(MyListViewTest, AReleaseAtAnEndDoesNotGlide) {
  build(10);
  drag(-200, 10);
  // The list starts at its top end, so pulling down can't move it and leaves no speed to glide
  // with.
  EXPECT_EQ(y(), 300 - 1000);
  EXPECT_EQ(list->getState(), MyListView::kIdle);
}

TEST_F(MyListViewTest, AShortListStaysButItsEdgeLightsAndFades) {
  build(2);
  float start = y();
  // The finger stays down, so the edge is read before it starts to fade.
  drag(-100, 10, false);
  EXPECT_EQ(y(), start);
  EXPECT_GT(edge(MyListView::kTopEdgeTag)->getOpacity(), 0);
  // The sign tells the end, negative for the top and positive for the bottom, and the strength is
  // held at 255.
  EXPECT_EQ(list->verticalEdge(), -255);
  touches().touchEnded(0, {300, 150});
  // Time enough for a full 255 to fade to nothing.
  frames(26);
  EXPECT_EQ(list->verticalEdge(), 0);
  EXPECT_EQ(edge(MyListView::kTopEdgeTag)->getOpacity(), 0);
  drag(140, 10);
  EXPECT_EQ(list->verticalEdge(), 255);
  EXPECT_GT(edge(MyListView::kBottomEdgeTag)->getOpacity(), 0);
}

TEST_F(MyListViewTest, AcrossTheLeftEndLightsWhenPulledAndTheBarFollowsTheContent) {
  list->initView(400, 100, 100, 100, 1, 8, MyListView::kHorizontal, 30, "Common/list_tag.png");
  list->setPosition(kOrigin);
  list->setScollBar("Common/list_tag.png");
  screen->addChild(list);
  frames(1);
  touches().touchBegan(0, {300, 150});
  // Eleven points only begin the drag. The next 30 pull past the end and light the edge at 4 a
  // point: 120.
  touches().touchMoved(0, {311, 150});
  touches().touchMoved(0, {341, 150});
  EXPECT_EQ(list->getCurPositionX(), 0);
  EXPECT_EQ(list->horizontalEdge(), 120);
  EXPECT_EQ(edge(MyListView::kLeftEdgeTag)->getOpacity(), 120);
  EXPECT_EQ(edge(MyListView::kRightEdgeTag)->getOpacity(), 0);
  touches().touchEnded(0, {341, 150});
  // Eight cells of 100 make 800 points in a view of 400, so -400 is the right end.
  list->moveXY(-400, 0);
  EXPECT_EQ(list->getCurPositionX(), -400);
  // Half the content is in view, so the bar is half the view long; at the right end it has gone the other half.
  auto bar = std::find_if(list->getChildren().begin(), list->getChildren().end(),
                          [](engine::Node* child) { return dynamic_cast<engine::Sprite*>(child) != nullptr; });
  ASSERT_NE(bar, list->getChildren().end());
  EXPECT_FLOAT_EQ((*bar)->getPositionX(), 200);
}

TEST_F(MyListViewTest, BuiltAgainForMoreRowsItTakesANewBar) {
  build(6);
  list->setScollBar("Common/list_tag.png");
  frames(1);
  // More entries came: the owner builds the list again, and gives it a bar again.
  list->initView(400, 300, 400, 100, 9, 1, MyListView::kVertical, 30, "Common/list_tag.png");
  frames(1);
  list->setScollBar("Common/list_tag.png");
  drag(120, 10);
  frames(5);
  std::vector<engine::Node*> bars;
  for (engine::Node* child : list->getChildren()) {
    if (dynamic_cast<engine::Sprite*>(child)) bars.push_back(child);
  }
  // Building again must take the old bar away, or two sprites would be found here.
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_GT(bars[0]->getOpacity(), 0);
}

TEST_F(MyListViewTest, TheListLockKeepsNewTouchesAway) {
  build(6);
  // The lock sits in the shared model and applies to each list that asks it, so the test must
  // release it again.
  RQ_ZJHModel::getInstance()->listLock = true;
  test::Beneath below(0);
  tap(300, 350);
  EXPECT_EQ(below.began, 1);
  EXPECT_TRUE(screen->heard.empty());
  RQ_ZJHModel::getInstance()->listLock = false;
  tap(300, 350);
  // Still 1: the unlocked list takes the touch itself.
  EXPECT_EQ(below.began, 1);
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"up 0", "click 0"}));
}

TEST_F(MyListViewTest, AGoneListenerHearsNothing) {
  build(6);
  // The list moves to the scene; the screen that listens to it goes.
  list->removeFromParent();
  scene().addChild(list);
  screen->removeFromParent();
  // Gives the removed screen time to be freed, after which the list must find no listener instead
  // of calling a dead one.
  frames(2);
  tap(300, 350);
  EXPECT_EQ(list->getListener(), nullptr);
}

TEST(ClipLayer, ClipsItsChildrenToItsRectangleInDesignPoints) {
  // There is no fixture here, so the state left by earlier tests is cleared by hand.
  engine::Director::getInstance()->reset();
  RQ_ClipLayer* clip = RQ_ClipLayer::create({100, 50});
  clip->setPosition(10, 20);
  clip->setScale(2);
  // No child is added, so the debug drawing provides the command whose clip is read below.
  clip->showDebug(true);
  engine::Renderer renderer;
  renderer.begin({0, 0, 1280, 720});
  clip->visit(renderer, engine::Affine::identity());
  // Must stop the test when it fails, since front() on an empty list is undefined.
  ASSERT_FALSE(renderer.commands().empty());
  const engine::ClipState& state = renderer.commands().front().clip;
  EXPECT_TRUE(state.scissored);
  // A layer's position is its lower left corner; the scale grows the rectangle from there.
  EXPECT_EQ(state.scissor, (engine::Rect{10, 20, 200, 100}));
}

}  // namespace
