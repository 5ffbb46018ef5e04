/*
 * Checks which widget a touch reaches and whether the touch goes on to handlers below the layer.
 * Row supplies the usual scene: a row holding an icon and a button, with one recorder on the
 * three, so an unexpected receiver shows up in the event list too. Beneath stands in for a handler
 * under the layers and counts the touches let through. Tests then add layers, switch widgets off
 * or remove them, and tap the same points again.
 */
#include "engine/ui/WidgetLayer.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

/// A handler below the widget layers that notes what reaches it.
struct Beneath {
  RefPtr<TouchListener> listener = TouchListener::create();
  int began = 0;
  explicit Beneath(int priority) {
    listener->setPriority(priority);
    // Counts the touch and claims it by returning true. The lambda holds `this`, so a Beneath must
    // stay in place while touches are sent.
    listener->onBegan = [this](Touch*) { return ++began, true; };
    Director::getInstance()->getTouchDispatcher().add(listener.get());
  }
};

/// A row with an untouchable icon and a buy button, on a dialog's widget layer.
struct Row {
  Recorder recorder;
  WidgetLayer* layer = WidgetLayer::create(50, true, true);
  Widget* row = UiFixture::box("row", {0, 0, 400, 100});
  Widget* icon = UiFixture::box("icon", {10, 10, 40, 40}, false);
  Widget* buy = UiFixture::box("buy", {300, 10, 80, 80});
  Row() {
    row->addChild(icon);
    row->addChild(buy);
    layer->addWidget(row);
    // The icon is recorded as well, so a touch wrongly given to it would show.
    for (Widget* w : {row, icon, buy}) recorder.listen(w);
    Director::getInstance()->getRunningScene()->addChild(layer);
  }
};

// UiFixture comes first because Row's constructor needs the running scene.
struct WidgetTouch : UiFixture, Row {};

TEST_F(WidgetTouch, TheTopmostTouchableWidgetGetsTheTap) {
  struct Case {
    const char* what;
    std::function<void(Row&)> arrange;
    Vec2 at;
    std::vector<std::string> events;
  };
  // (320, 50) lies on the button and (20, 20) on the icon. An empty list means that the row got
  // nothing either: a disabled button does not pass its tap to the row behind it.
  const Case cases[] = {
      {"a touchable child of an untouchable parent",
       [](Row& t) { t.row->setTouchEnabled(false); },
       {320, 50},
       {"buy:began", "buy:ended"}},
      {"a tap on an untouchable child reaches its row", [](Row&) {}, {20, 20}, {"row:began", "row:ended"}},
      {"opacity 0 is still hit", [](Row& t) { t.buy->setOpacity(0); }, {320, 50}, {"buy:began", "buy:ended"}},
      {"an invisible ancestor blocks", [](Row& t) { t.row->setVisible(false); }, {320, 50}, {}},
      {"an invisible layer blocks", [](Row& t) { t.layer->setVisible(false); }, {320, 50}, {}},
      {"a disabled widget reports nothing", [](Row& t) { t.buy->setEnabled(false); }, {320, 50}, {}},
      {"outside every widget", [](Row&) {}, {600, 600}, {}},
  };
  for (const Case& c : cases) {
    // Each case alters its widgets, so it gets its own scene and Row; the fixture's own Row plays
    // no part here.
    freshScene();
    Row t;
    c.arrange(t);
    tap(c.at.x, c.at.y);
    EXPECT_EQ(t.recorder.events, c.events) << c.what;
  }
}

TEST_F(WidgetTouch, LeavingTheWidgetBeforeLiftingCancels) {
  auto& touches = Director::getInstance()->getTouchDispatcher();
  touches.touchBegan(0, {320, 50});
  // x 500 is beyond the button and the row. The button still hears of the move, and the lift then
  // comes as a cancel instead of an end.
  touches.touchMoved(0, {500, 50});
  touches.touchEnded(0, {500, 50});
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"buy:began", "buy:moved", "buy:canceled"}));
}

TEST_F(WidgetTouch, ClaimsOnlyHitsAndSwallowsThem) {
  // Created with 50, the layer gets -50 - 1 = -51 and is served just before a handler at -50.
  EXPECT_EQ(layer->getPriority(), -51);
  Beneath beneath(-50);
  tap(320, 50);
  EXPECT_EQ(beneath.began, 0);
  tap(600, 600);
  EXPECT_EQ(beneath.began, 1);
  // A touch that only opacity hides still belongs to the widget; one on an untouchable row passes.
  row->setTouchEnabled(false);
  // The icon and now the row refuse the touch, so the layer leaves it to the handler below.
  tap(20, 20);
  EXPECT_EQ(beneath.began, 2);
}

TEST_F(WidgetTouch, AnUntargetedLayerSitsAtTheDefaultPriorityAndLetsTouchesOn) {
  auto* group = WidgetLayer::create(50, false, true);
  Widget* tile = UiFixture::box("tile", {500, 500, 100, 100});
  recorder.listen(tile);
  group->addWidget(tile);
  scene().addChild(group);
  EXPECT_EQ(group->getPriority(), WidgetLayer::kDefaultPriority);
  EXPECT_FALSE(group->isSwallowing());
  Beneath beneath(1);
  // The tile lies outside the row, so the dialog's layer does not claim this tap. Both the tile
  // and the handler below get it.
  tap(550, 550);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"tile:began", "tile:ended"}));
  EXPECT_EQ(beneath.began, 1);
}

TEST_F(WidgetTouch, AFullScreenTouchableRootMakesADialogModal) {
  auto* dialog = WidgetLayer::create(300, true, true);
  Widget* backdrop = UiFixture::box("backdrop", {0, 0, 1280, 720});
  Widget* close = UiFixture::box("close", {1200, 640, 60, 60});
  backdrop->addChild(close);
  dialog->addWidget(backdrop);
  recorder.listen(close);
  scene().addChild(dialog);
  // The backdrop takes this tap from the button below it. It has no listener, so only the close
  // button's events are recorded.
  tap(320, 50);
  tap(1210, 650);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"close:began", "close:ended"}));
}

struct SelfRemover : Ref {
  int ended = 0;
  void onTouch(Widget* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::Ended) return;
    sender->removeFromParent();
    // Still alive until the frame ends.
    sender->setName("gone");
    ++ended;
  }
};

TEST_F(WidgetTouch, AListenerMayRemoveItsOwnWidgetOnEnded) {
  SelfRemover remover;
  // Replaces the recorder on the button, which is why the first tap leaves no record.
  buy->addTouchEventListener({&remover, &SelfRemover::onTouch});
  // Does not keep the widget alive, so it turns false once the frame has released the button.
  WeakRef<Widget> weak(buy);
  tap(320, 50);
  EXPECT_EQ(remover.ended, 1);
  frames(1);
  EXPECT_FALSE(weak);
  tap(320, 50);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"row:began", "row:ended"}));
}

TEST_F(WidgetTouch, ANewListenerReplacesTheOldAndADeadOneIsSilent) {
  {
    Recorder other;
    other.listen(buy);
    tap(320, 50);
    EXPECT_EQ(other.events.size(), 2u);
  }
  // The button still takes the tap although its listener is destroyed: the row hears nothing, and
  // the replaced recorder is not brought back.
  tap(320, 50);
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(WidgetTouch, EqualPrioritiesServeTheLaterLayerFirst) {
  // Same number as the first layer, so only the later arrival puts it in front.
  auto* over = WidgetLayer::create(50, true, true);
  Widget* cover = UiFixture::box("cover", {0, 0, 1280, 720});
  recorder.listen(cover);
  over->addWidget(cover);
  scene().addChild(over);
  tap(320, 50);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"cover:began", "cover:ended"}));
  over->removeFromParent();
  tap(320, 50);
  EXPECT_EQ(recorder.events.back(), "buy:ended");
}

}  // namespace
}  // namespace engine
