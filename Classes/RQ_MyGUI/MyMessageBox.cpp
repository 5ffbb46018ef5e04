/*
 * Shows a modal box on the running scene and takes it away again after one answer. A button tap
 * reports its tag and then starts the closing motion, at whose end the removal callback runs and
 * the box leaves its parent. The type given to initAction is remembered, as it also picks the
 * closing motion. Two flags guard this course: closing_ lets the box close only once, and
 * animating_ holds off the back key while the panel moves.
 */
#include "RQ_MyGUI/MyMessageBox.h"

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"

namespace {

constexpr const char* kFrame = "Common/gongyong_dikuang4_9s.png";
constexpr const char* kTitleBar = "Common/gongyong_dikuang4_biaotu_9s.png";
constexpr engine::Size kTitleBarSize{680, 86};
constexpr float kTitleBarDrop = 64;
constexpr engine::Color4B kBackdrop{0, 0, 0, 180};
// Points the panel sinks below its resting place before it settles or flies off.
constexpr float kDip = 50;
constexpr float kPopFrom = 0.2f;
// The pop overshoots to this scale before it settles at 1, and swells to it again before shrinking
// away.
constexpr float kPopPeak = 1.2f;

// Buttons report these tags; any other tag only closes the box.
bool reportable(int tag) { return tag >= 0 && tag <= 2; }

}  // namespace

MyMessageBox* MyMessageBox::showMessageBox(const char*) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  auto* box = engine::createWith<MyMessageBox>();
  if (box) scene->addChild(box, kZ, kTag);
  return box;
}

MyMessageBox* MyMessageBox::getMessageBox() { return kit::findOnScene<MyMessageBox>(kTag); }

bool MyMessageBox::init() {
  if (!Layer::init()) return false;
  engine::Size win = getContentSize();
  addChild(engine::LayerColor::create(kBackdrop, win.width, win.height));
  auto* panel = engine::NineSlice::create(kFrame);
  if (!panel) return false;
  panel->setPreferredSize(kPanelSize);
  panel->setPosition(place());
  addChild(panel, 0, kPanelTag);
  panel_ = panel;
  if (auto* bar = engine::NineSlice::create(kTitleBar)) {
    bar->setPreferredSize(kTitleBarSize);
    bar->setPosition(kPanelSize.width / 2, kPanelSize.height - kTitleBarDrop);
    panel->addChild(bar);
  }
  return true;
}

engine::Vec2 MyMessageBox::place() const {
  engine::Size win = getContentSize();
  return {win.width / 2, win.height / 2};
}

// One window height over the resting place: in a window 720 high the panel rests at 360 and drops
// from 1080.
engine::Vec2 MyMessageBox::above() const { return place() + engine::Vec2{0, getContentSize().height}; }

void MyMessageBox::initAction(ActionType type) {
  action_ = type;
  engine::Vec2 home = place();
  engine::FiniteTimeAction* motion = nullptr;
  if (type == kDrop) {
    panel_->setPosition(above());
    motion = engine::Sequence::create(engine::MoveTo::create(0.2f, home - engine::Vec2{0, kDip}),
                                      engine::MoveTo::create(0.1f, home));
  } else if (type == kPop) {
    panel_->setScale(kPopFrom);
    motion = engine::Sequence::create(engine::ScaleTo::create(0.1f, kPopPeak), engine::ScaleTo::create(0.1f, 1));
  }
  // Without a motion the panel stands ready at once, so animating_ stays false and the back key
  // works straight away.
  if (!motion) return;
  animating_ = true;
  panel_->runAction(engine::Sequence::create(
      motion, engine::CallFunc::create(engine::Callback<void()>(this, &MyMessageBox::opened))));
}

void MyMessageBox::opened() { animating_ = false; }

// The level is worked out now, so a setTouchLevel call must come before the buttons are added.
// With the default level a button gets 100001.
void MyMessageBox::addTouchButton(MyButton* button) {
  if (!button) return;
  button->setSelector(this, &MyMessageBox::buttonClicked);
  button->setTouchLevel(touchLevel_ + 1);
  panel_->addChild(button);
}

void MyMessageBox::buttonClicked(int tag) {
  // One answer per box: a second tap while it closes would report again.
  if (closing_) return;
  // The report goes out before the closing starts, so the handler still finds the box on the
  // scene.
  if (reportable(tag)) onButton_(tag);
  closeCallBack();
}

void MyMessageBox::removeSelf() {
  // Runs before the removal, because leaving the parent may destroy the box and the callback with
  // it.
  onRemoved_();
  removeFromParent(true);
}

void MyMessageBox::closeCallBack() {
  if (closing_) return;
  closing_ = true;
  animating_ = true;
  engine::Vec2 home = place();
  engine::FiniteTimeAction* motion = nullptr;
  if (action_ == kDrop) {
    motion = engine::Sequence::create(engine::MoveTo::create(0.2f, home - engine::Vec2{0, kDip}),
                                      engine::MoveTo::create(0.2f, above()));
  } else if (action_ == kPop) {
    motion =
        engine::Sequence::create(engine::ScaleTo::create(0.15f, kPopPeak), engine::ScaleTo::create(0.1f, kPopFrom));
  }
  if (!motion) return removeSelf();
  // Ends an opening still in progress. Otherwise opened would clear animating_ in the middle of
  // the closing and let the back key through.
  panel_->stopAllActions();
  panel_->runAction(engine::Sequence::create(
      motion, engine::CallFunc::create(engine::Callback<void()>(this, &MyMessageBox::removeSelf))));
}

void MyMessageBox::onEnter() {
  setKeypadEnabled(true);
  registerTouches(-touchLevel_, true);
  Layer::onEnter();
}

void MyMessageBox::onExit() {
  Layer::onExit();
  unregisterTouches();
  setKeypadEnabled(false);
}

void MyMessageBox::keyBackClicked() {
  // The alert over the box hears the same key.
  if (animating_ || RQ_ZJHModel::getInstance()->alertOpen) return;
  closeCallBack();
}
