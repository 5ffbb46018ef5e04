/*
 * Drives a pager, a table and a user head, and checks where the pages rest, which cells count as
 * tapped and where the head is placed. One Owner plays the screen behind the pager and the table:
 * it supplies the cells and records what is reported, so that a test can compare its lists with
 * the expected ones. The pager tests build three pages, swipe across them, let time pass and read
 * the pages' positions back. A report due only when the pages stand still has to be checked after
 * that time.
 */
#include "RQ_MyGUI/MyPageView.h"
#include "RQ_MyGUI/RQ_MyTableView.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/RQ_UserHead.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

/// Hears what pagers and tables report.
struct Owner : engine::Ref, engine::TableViewDataSource, engine::TableViewDelegate {
  std::vector<int> settled;
  int changes = 0;
  std::vector<unsigned> touched;
  void onSettled(int tag) { settled.push_back(tag); }
  void onChanged() { ++changes; }
  engine::Size cellSizeForTable(engine::TableView*) override { return {300, 60}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView*, unsigned) override {
    return engine::TableViewCell::create();
  }
  unsigned numberOfCellsInTableView(engine::TableView*) override { return 10; }
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

struct PagesAndTables : test::KitFixture {
  engine::RefPtr<Owner> owner{new Owner};
  // Gives up the reference that new made, so that the RefPtr holds the only one and the Owner goes
  // with the fixture.
  PagesAndTables() { owner->release(); }

  /// Three pages, tagged 11 to 13, in a 600 x 300 pager at the window's lower left corner.
  MyPageView* pager() {
    MyPageView* view = MyPageView::create();
    view->initView(600, 300, MyPageView::kHorizontal);
    for (int tag : {11, 12, 13}) {
      MyPageItem* page = MyPageItem::create();
      page->initItem(600, 300);
      page->setTag(tag);
      view->pushPageItem(page);
    }
    // The callback's parameters choose the overload: onSettled gets the tag of the page that came
    // to rest, onChanged takes nothing and is counted as soon as the page turns.
    view->setSelector(owner.get(), &Owner::onSettled);
    view->setSelector(owner.get(), &Owner::onChanged);
    scene().addChild(view);
    return view;
  }
  // Pages are fetched by an index from 0, whereas getCurrentPageIndex counts from 1.
  static std::vector<float> places(MyPageView* view) {
    std::vector<float> xs;
    for (int i = 0; i < view->getPageNum(); ++i) xs.push_back(view->getPageItem(i)->getPositionX());
    return xs;
  }
  // A frame passes after each move, so the number of moves sets the speed too: 250 points in 5
  // moves are 50 points a frame.
  static void swipe(float from, float to, int moves) {
    touches().touchBegan(0, {from, 150});
    for (int i = 1; i <= moves; ++i) {
      touches().touchMoved(0, {from + (to - from) * static_cast<float>(i) / moves, 150});
      frames(1);
    }
    touches().touchEnded(0, {to, 150});
  }
};

TEST_F(PagesAndTables, ASwipeOfMoreThan200PointsTurnsThePageAndAShortOneLetsItGlideBack) {
  MyPageView* view = pager();
  // The current page sits at 300, the middle of the 600 wide pager, and each next one 620 further
  // on: a page's width and a gap of 20.
  EXPECT_EQ(places(view), (std::vector<float>{300, 920, 1540}));
  swipe(500, 350, 50);  // 150 points, 3 a move
  seconds(2);
  EXPECT_EQ(places(view), (std::vector<float>{300, 920, 1540}));
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_TRUE(owner->settled.empty());

  swipe(550, 300, 5);
  EXPECT_EQ(view->getCurrentPageIndex(), 2);
  EXPECT_EQ(owner->changes, 1);
  EXPECT_TRUE(owner->settled.empty());  // not until the pages stand still
  seconds(2);
  EXPECT_EQ(places(view), (std::vector<float>{-320, 300, 920}));
  EXPECT_EQ(owner->settled, std::vector<int>{12});

  // Not before the first page: the pager keeps its page.
  swipe(100, 400, 5);
  swipe(100, 400, 5);
  seconds(2);
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_EQ(places(view), (std::vector<float>{300, 920, 1540}));
}

TEST_F(PagesAndTables, SettingThePageShowsItAndMakesItTheCurrentOne) {
  MyPageView* view = pager();
  view->setCurrentPageIndex(3);
  EXPECT_EQ(view->getCurrentPageIndex(), 3);
  EXPECT_EQ(view->getCurrentPageItem()->getTag(), 13);
  // No frame has passed since the call, so the pages must be in place at once, without a glide:
  // two pages on, the first is at 300 - 2 * 620 = -940.
  EXPECT_EQ(places(view), (std::vector<float>{-940, -320, 300}));
  view->setCurrentPageIndex(2);
  EXPECT_EQ(view->getCurrentPageIndex(), 2);
  EXPECT_EQ(places(view), (std::vector<float>{-320, 300, 920}));
  // A quick flick to the left turns to the last page, and no further.
  view->pageRealAdd();
  view->pageRealAdd();
  EXPECT_EQ(view->getCurrentPageIndex(), 3);
}

TEST_F(PagesAndTables, ATableTapsOnlyTheCellUnderAStillFinger) {
  struct Row {
    engine::TableView::FillOrder order;
    engine::Vec2 at;
    float drag;
    std::vector<unsigned> touched;
  };
  // Five cells of 60 fill the height of 300. Filled from the top, y 290 is in cell 0 (240 to 300)
  // and y 10 in cell 4; filled from the bottom, y 10 is in cell 0.
  const Row rows[] = {
      {engine::TableView::FillOrder::TopDown, {150, 290}, 0, {0}},
      {engine::TableView::FillOrder::TopDown, {150, 10}, 0, {4}},
      {engine::TableView::FillOrder::BottomUp, {150, 10}, 0, {0}},
      {engine::TableView::FillOrder::TopDown, {150, 290}, 15, {0}},  // the engine's own would not count it
      {engine::TableView::FillOrder::TopDown, {150, 200}, 25, {}},
  };
  for (const Row& row : rows) {
    freshScene();
    owner->touched.clear();
    RQ_MyTableView* table = RQ_MyTableView::create(owner.get(), {300, 300});
    table->setVerticalFillOrder(row.order);
    table->setDelegate(owner.get());
    scene().addChild(table);
    touches().touchBegan(0, row.at);
    if (row.drag > 0) {
      touches().touchMoved(0, row.at + engine::Vec2{0, row.drag});
      // The finger is back at its start before it lifts, so only the furthest point it reached can
      // rule out a tap: 15 points still count as one, 25 do not.
      touches().touchMoved(0, row.at);
    }
    touches().touchEnded(0, row.at);
    EXPECT_EQ(owner->touched, row.touched) << row.at.y << " " << row.drag;
  }
}

TEST_F(PagesAndTables, AUserHeadTakesItsHeadsWidthAndCentresOnItsPoint) {
  RQ_UserHead* head = RQ_UserHead::create();
  scene().addChild(head);
  RQ_NetAvatar* avatar = RQ_NetAvatar::create();
  avatar->setAvatarByName(5, "gg_2.png", 1, 90);
  head->setHeadNode(avatar);
  head->setPostion({200, 200});
  EXPECT_EQ(head->width(), 90);
  EXPECT_EQ(head->head(), avatar);
  // The head is 90 wide, so its corner lies 45 left of and below the point asked for: 200 - 45 =
  // 155.
  EXPECT_EQ(head->getPosition(), (engine::Vec2{155, 155}));
  EXPECT_FLOAT_EQ(head->border()->getBoundingBox().size.width, 93);
  EXPECT_EQ(head->border()->getPosition(), (engine::Vec2{45, 45}));
  EXPECT_TRUE(missing().empty());
}

}  // namespace
