#include "RQ_MyGUI/base/ModalLayer.h"

#include <algorithm>

#include "RQ_MyGUI/base/Level.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"

namespace kit {

namespace {
constexpr float kPopSeconds = 0.2f;
}

bool ModalLayer::initModal(std::string_view layout, int level) {
  if (!Layer::init()) return false;
  Level::getInstance()->setLevel(level);
  level_ = level;
  return build(layout, level);
}

bool ModalLayer::initOverLevel(std::string_view layout, int widgetLevel) {
  if (!Layer::init()) return false;
  level_.reset();
  return build(layout, widgetLevel);
}

bool ModalLayer::build(std::string_view layout, int widgetLevel) {
  root_ = hostLayout(this, layout, widgetLevel, &widgets_);
  if (!root_) return false;
  widgetLevel_ = widgetLevel;
  setKeypadEnabled(true);
  return true;
}

void ModalLayer::popIn(engine::Node* panel) {
  if (!panel) return;
  panel->setScale(0);
  panel->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1)));
}

void ModalLayer::setBackdropOpacity(uint8_t opacity) {
  auto* layout = dynamic_cast<engine::Layout*>(root_);
  if (!layout) return;
  engine::Color4B colour = layout->getBackGroundColor();
  colour.a = opacity;
  layout->setBackGroundColor(colour);
}

void ModalLayer::close() {
  if (!getParent()) return;
  closing_ = true;
  stopAllActions();
  removeFromParent(true);
}

void ModalLayer::finish(int result) {
  // The callback may open the next dialog or drop the last reference to this one; it runs last, on a copy.
  engine::Callback<void(int)> callback = result_;
  close();
  callback(result);
}

void ModalLayer::report(int result) {
  // The callback may close this dialog and drop the last reference to it.
  engine::Callback<void(int)> callback = result_;
  callback(result);
}

void ModalLayer::closeAnimated(engine::Node* panel) {
  if (closing_) return;
  closing_ = true;
  if (!panel) panel = root_;
  if (!panel) return close();
  // Its widgets go dead; its own handler still keeps the screen below from the touches.
  if (widgets_) widgets_->removeAllTouchListeners();
  panel->stopAllActions();
  panel->runAction(engine::Sequence::create(
      engine::EaseBackIn::create(engine::ScaleTo::create(kPopSeconds, 0)),
      engine::CallFunc::create(engine::Callback<void()>(this, [](ModalLayer* self) { self->close(); }))));
}

void ModalLayer::onEnter() {
  int level = level_ ? *level_ : Level::getInstance()->getLevel();
  // Its widgets sit at -(widgetLevel + 1); a level raised past them would put the backdrop first and the dialog
  // would take no tap at all.
  registerTouches(std::max(-level, -widgetLevel_), true);
  Layer::onEnter();
}

void ModalLayer::onExit() {
  Layer::onExit();
  unregisterTouches();
}

void ModalLayer::keyBackClicked() {
  if (closing_) return;
  onBack();
}

}  // namespace kit
