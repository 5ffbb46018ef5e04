/*
 * Adds a list lock and a shrinking exit to the modal pop-up; the lock is released in onExit, so
 * every way out of the scene passes there.
 */
#include "services/common/ServicePopUp.h"

#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/ui/WidgetLayer.h"

namespace services {

namespace {
constexpr float kShrinkSeconds = 0.2f;
}

void ServicePopUp::holdListLock() {
  holdsListLock_ = true;
  RQ_ZJHModel::getInstance()->listLock = true;
}

void ServicePopUp::onExit() {
  // Only the pop-up that took the lock gives it back.
  if (holdsListLock_) {
    holdsListLock_ = false;
    RQ_ZJHModel::getInstance()->listLock = false;
  }
  kit::ModalLayer::onExit();
}

void ServicePopUp::shrinkThen(engine::Node* panel, engine::Callback<void()> then) {
  // Without a panel the action still runs, at once.
  if (!panel) {
    then();
    return;
  }
  // Keeps a second tap from starting another action during the shrinking.
  if (widgetLayer()) widgetLayer()->removeAllTouchListeners();
  panel->stopAllActions();
  panel->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kShrinkSeconds, 0)),
                                            engine::CallFunc::create(std::move(then))));
}

}  // namespace services
