#include <functional>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "engine/ui/WidgetLayer.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

constexpr engine::Vec2 kSpot{640, 360};
constexpr engine::Vec2 kCorner{20, 20};

/// One element of the kit as a screen builds it: where to touch it, and whether the touch reached it when that is
/// visible from outside.
struct Built {
  engine::Vec2 at = kSpot;
  std::function<bool()> reached;
};

struct Row {
  const char* what;
  int level;  // the touch level when it is built
  std::function<Built()> build;
  int priority;
  bool swallows;
};

Built button(bool click) {
  MyButton* b = MyButton::create({200, 100});
  b->setClickTernent(click);
  b->setPosition(kSpot);
  test::KitFixture::scene().addChild(b);
  return {kSpot, [b] { return b->isPressed(); }};
}

Built list() {
  MyListView* l = MyListView::create();
  l->initView(200, 200, 200, 50, 8, 1, MyListView::kVertical, 30, "Common/list_tag.png");
  l->setPosition(kSpot.x - 100, kSpot.y - 100);
  test::KitFixture::scene().addChild(l);
  return {kSpot, [l] { return l->getState() == MyListView::kTouched; }};
}

Built alertBehindItsWidgets() {
  RQ_CommAlert* alert = RQ_CommAlert::start(0, 0);
  alert->root()->setTouchEnabled(false);
  return {kCorner, nullptr};
}

Built alertButton() {
  RQ_CommAlert* alert = RQ_CommAlert::start(0, 0);
  engine::Widget* assure = kit::widget(alert->panel(), "assure");
  return {assure->convertToWorldSpaceAR({}), nullptr};
}

Built rulesBehindItsWidgets() {
  RQ_YuLeTip::start(0, 0)->root()->setTouchEnabled(false);
  return {kCorner, nullptr};
}

Built blockingIndicator() {
  Loading::startLoading1("", true);
  return {kCorner, nullptr};
}

using TouchOrderTest = test::KitFixture;

TEST_F(TouchOrderTest, EachElementTakesTouchesAtItsPriority) {
  const Row rows[] = {
      {"a button", 0, [] { return button(true); }, -1, true},
      {"a button made at level 130, before the loader's -130", 130, [] { return button(true); }, -131, true},
      {"a button in a list lets the touch through", 50, [] { return button(false); }, -51, false},
      {"a list", 50, list, -51, true},
      {"an alert, at minus the level on its entry", 130, alertBehindItsWidgets, -130, true},
      {"an alert's widgets", 0, alertButton, -301, true},
      {"the rules dialog", 20, rulesBehindItsWidgets, -20, true},
      {"a blocking busy indicator", 0, blockingIndicator, -100000, true},
  };
  for (const Row& row : rows) {
    for (bool probeSwallows : {false, true}) {
      freshScene();
      Level::getInstance()->setLevel(row.level);
      Built built = row.build();
      frames(1);
      test::Beneath before(row.priority - 1, probeSwallows), after(row.priority + 1);
      touches().touchBegan(0, built.at);
      EXPECT_EQ(before.began, 1) << row.what;
      if (built.reached) EXPECT_EQ(built.reached(), !probeSwallows) << row.what;
      if (!probeSwallows) EXPECT_EQ(after.began, row.swallows ? 0 : 1) << row.what;
      touches().touchEnded(0, built.at);
    }
  }
}

TEST_F(TouchOrderTest, TheLevelStaysAsTheLastOneSetIt) {
  Level::getInstance()->setLevel(130);
  RQ_CommAlert::start(0, 0);
  RQ_CommAlert::stop();
  EXPECT_EQ(Level::getInstance()->getLevel(), 130);
  // A button keeps the level it copied.
  MyButton* b = MyButton::create({10, 10});
  Level::getInstance()->setLevel(0);
  EXPECT_EQ(b->getTouchLevel(), 130);
  Level::destroyInstance();
  EXPECT_EQ(Level::getInstance()->getLevel(), 0);
}

}  // namespace
