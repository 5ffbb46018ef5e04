#include "RQ_MyGUI/base/ModalLayer.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"
#include "tests/Classes/core/TempFolder.h"

namespace {

// A dialog of two panels that both hold an "ok": a full-screen root, a centred panel, and a second panel below.
constexpr const char* kLayout = R"({"layout": 1, "size": [1280, 720], "root":
  {"type": "Panel", "name": "root", "w": 1280, "h": 720, "bg": [0, 0, 0, 150], "touchable": true, "children": [
    {"type": "Panel", "name": "panel", "x": 340, "y": 300, "w": 600, "h": 400, "children": [
      {"type": "Panel", "name": "ok", "x": 200, "y": 40, "w": 200, "h": 80, "touchable": true},
      {"type": "Label", "name": "title", "x": 300, "y": 350, "text": "-"}]},
    {"type": "Panel", "name": "other", "x": 340, "y": 0, "w": 600, "h": 200, "children": [
      {"type": "Panel", "name": "ok", "x": 200, "y": 40, "w": 200, "h": 80}]}]}})";

constexpr engine::Vec2 kOk{640, 380};
constexpr engine::Vec2 kOtherOk{640, 80};
constexpr engine::Vec2 kOutside{100, 600};

struct Dialog : kit::ModalLayer {
  static inline std::string layout;
  std::vector<std::string> heard;
  bool closeOnOk = false;

  using kit::ModalLayer::init;
  bool init(std::optional<int> level) {
    if (level ? !initModal(layout, *level) : !initOverLevel(layout)) return false;
    onTap("ok", &Dialog::ok);
    onTap(widget("other"), "ok", &Dialog::otherOk);
    return true;
  }
  void ok() {
    if (closeOnOk) finish(1);
    // Still usable after closing itself: it lives to the end of the frame.
    heard.push_back("ok");
    setText("title", "after");
  }
  void otherOk() { heard.push_back("other ok"); }
  void onBack() override { finish(3); }
};

struct OtherDialog : Dialog {};

/// Collects the results that dialogs report.
struct Owner : engine::Ref {
  std::vector<int> results;
  void onResult(int result) { results.push_back(result); }
};

struct ModalLayerTest : test::KitFixture {
  test::TempFolder folder;
  ModalLayerTest() {
    engine::FileUtils::shared().setResourceRoot(test::builtSkin());
    folder.write("dialog.json", kLayout);
    Dialog::layout = folder.pathOf("dialog.json");
  }
  static Dialog* open(std::optional<int> level) {
    auto* dialog = engine::createWith<Dialog>(level);
    scene().addChild(dialog);
    return dialog;
  }
};

TEST_F(ModalLayerTest, ItsWidgetsAreServedAndNothingBelowIs) {
  test::Beneath screenWidgets(-51);
  Dialog* dialog = open(60);
  EXPECT_EQ(Level::getInstance()->getLevel(), 60);
  EXPECT_EQ(dialog->widgetLayer()->getPriority(), -61);
  tap(kOk.x, kOk.y);
  tap(kOutside.x, kOutside.y);
  // An untouchable root: the dialog's own handler still keeps the touch.
  dialog->root()->setTouchEnabled(false);
  tap(kOutside.x, kOutside.y);
  EXPECT_EQ(dialog->heard, std::vector<std::string>{"ok"});
  EXPECT_EQ(screenWidgets.began, 0);
}

TEST_F(ModalLayerTest, LookUpsAndBindingsStayWithinTheirPanel) {
  Dialog* dialog = open(60);
  tap(kOtherOk.x, kOtherOk.y);
  EXPECT_EQ(dialog->heard, std::vector<std::string>{"other ok"});
}

TEST_F(ModalLayerTest, OverTheLevelItTakesTouchesAtMinusTheLevelOfEntry) {
  Level::getInstance()->setLevel(130);
  test::Beneath before(-131), after(-129);
  open(std::nullopt)->root()->setTouchEnabled(false);
  EXPECT_EQ(Level::getInstance()->getLevel(), 130);
  tap(kOutside.x, kOutside.y);
  EXPECT_EQ(before.began, 1);
  EXPECT_EQ(after.began, 0);
}

TEST_F(ModalLayerTest, AboveItsWidgetsLevelTheBackdropStillComesAfterThem) {
  // A level left raised (a table load's 130 over a dialog of level 50 is the same) must not kill the dialog.
  Level::getInstance()->setLevel(kit::ModalLayer::kKitWidgetLevel + 100);
  Dialog* dialog = open(std::nullopt);
  test::Beneath below(-kit::ModalLayer::kKitWidgetLevel + 1);
  tap(kOk.x, kOk.y);
  tap(kOutside.x, kOutside.y);
  EXPECT_EQ(dialog->heard, std::vector<std::string>{"ok"});
  EXPECT_EQ(below.began, 0) << "the backdrop still keeps the screen below";
}

TEST_F(ModalLayerTest, TheBackKeyGoesToTheTopmostDialogOnly) {
  engine::RefPtr<Owner> owner(new Owner);
  owner->release();
  Dialog* below = open(60);
  Dialog* above = open(70);
  below->setSelector(owner.get(), &Owner::onResult);
  above->setSelector(owner.get(), &Owner::onResult);
  back();
  EXPECT_EQ(above->getParent(), nullptr);
  EXPECT_EQ(below->getParent(), &scene());
  EXPECT_EQ(owner->results, std::vector<int>{3});
  back();
  EXPECT_EQ(below->getParent(), nullptr);
  EXPECT_EQ(owner->results, (std::vector<int>{3, 3}));
}

TEST_F(ModalLayerTest, AHandlerMayCloseItsDialogAndGoOn) {
  engine::RefPtr<Owner> owner(new Owner);
  owner->release();
  Dialog* dialog = open(60);
  dialog->closeOnOk = true;
  dialog->setSelector(owner.get(), &Owner::onResult);
  test::Beneath screenWidgets(-51);
  tap(kOk.x, kOk.y);
  EXPECT_EQ(dialog->heard, std::vector<std::string>{"ok"});
  EXPECT_EQ(owner->results, std::vector<int>{1});
  frames(2);
  // Gone from the scene and from the dispatcher: the screen below is touchable again.
  EXPECT_EQ(scene().getChildrenCount(), 0u);
  tap(kOk.x, kOk.y);
  EXPECT_EQ(screenWidgets.began, 1);
  EXPECT_EQ(owner->results, std::vector<int>{1});
}

TEST_F(ModalLayerTest, ADeadOwnerHearsNothing) {
  Dialog* dialog = open(60);
  {
    engine::RefPtr<Owner> owner(new Owner);
    owner->release();
    dialog->setSelector(owner.get(), &Owner::onResult);
  }
  EXPECT_FALSE(dialog->hasResultCallback());
  back();
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(ModalLayerTest, ClosingWithTheHallAnimationTakesNothingMore) {
  // Held here, so that it can still be asked about its parent once the scene has let it go.
  engine::RefPtr<Dialog> dialog = open(60);
  test::Beneath screenWidgets(-51);
  dialog->closeAnimated(kit::widget(dialog->root(), "panel"));
  back();
  tap(kOk.x, kOk.y);
  EXPECT_TRUE(dialog->heard.empty());
  EXPECT_EQ(screenWidgets.began, 0);
  EXPECT_EQ(dialog->getParent(), &scene());
  seconds(0.15f);
  EXPECT_EQ(dialog->getParent(), &scene());
  seconds(0.1f);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(ModalLayerTest, PopUpsByTagCheckTheirClass) {
  auto makeDialog = [] { return engine::createWith<Dialog>(std::optional<int>(60)); };
  auto makeOther = [] { return engine::createWith<OtherDialog>(std::optional<int>(60)); };
  Dialog* first = kit::startOnScene<Dialog>(3333, 100000, makeDialog);
  EXPECT_EQ(kit::startOnScene<Dialog>(3333, 100000, makeDialog), first);
  // An OtherDialog is a Dialog, but a Dialog is not an OtherDialog: it opens beside it under the same tag.
  OtherDialog* other = kit::startOnScene<OtherDialog>(3333, 100000, makeOther);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(static_cast<Dialog*>(other), first);
  EXPECT_EQ(kit::findOnScene<OtherDialog>(3333), other);
  EXPECT_TRUE(kit::stopOnScene<OtherDialog>(3333));
  EXPECT_FALSE(kit::stopOnScene<OtherDialog>(3333));
  EXPECT_EQ(kit::findOnScene<Dialog>(3333), first);
  EXPECT_EQ(first->getLocalZOrder(), 100000);
}

}  // namespace
