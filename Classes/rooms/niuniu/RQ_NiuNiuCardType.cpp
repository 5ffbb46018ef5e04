/*
 * Fills a panel with the multiple of each hand type, slides its body in and later out, and removes
 * the panel when the slide is over. start and stop find the panel by its tag on the running scene,
 * so callers need not keep a pointer. Touches close it through stop, which cancels the panel's
 * pending actions before goBack queues the removal.
 */
#include "rooms/niuniu/RQ_NiuNiuCardType.h"

#include "RQ_MyGUI/base/PopUps.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr engine::Vec2 kShownAt{0, 360};
constexpr engine::Vec2 kHiddenAt{-553, 360};

}  // namespace

RQ_NiuNiuCardType* RQ_NiuNiuCardType::start(const niuniu::RoomVariant& variant) {
  return kit::startOnScene<RQ_NiuNiuCardType>(kTag, kZ, [&variant] { return create(variant); });
}

RQ_NiuNiuCardType* RQ_NiuNiuCardType::create(const niuniu::RoomVariant& variant) {
  return engine::createWith<RQ_NiuNiuCardType>(variant);
}

void RQ_NiuNiuCardType::stop() {
  if (RQ_NiuNiuCardType* panel = kit::findOnScene<RQ_NiuNiuCardType>(kTag)) {
    // A second touch during the slide out drops the removal already queued, so that goBack starts
    // one new wait and no two removals pile up.
    panel->stopAllActions();
    panel->goBack();
  }
}

bool RQ_NiuNiuCardType::init(const niuniu::RoomVariant& variant) {
  if (!initOverLevel(kLayout, kLevel)) return false;
  if (engine::Widget* backdrop = root()) {
    backdrop->setTouchEnabled(true);
    backdrop->addTouchEventListener({this, &RQ_NiuNiuCardType::touchCloseEvent});
  }
  body_ = widget(variant.cardTypeBody);
  // Without a body the panel still opens, and a touch on the backdrop still closes it.
  if (!body_) return true;
  body_->setVisible(true);
  const std::vector<int>& multiples = RQ_NiuNiuDataManager::of(variant.evaluation)->cardTypePowers;
  // multiples[0] goes to "beishu1", and so on; a multiple without a label is skipped.
  for (std::size_t i = 0; i < multiples.size(); ++i) {
    if (engine::Widget* label = widget(body_, "beishu" + std::to_string(i + 1))) {
      kit::setText(label, std::to_string(multiples[i]) + "倍");
    }
  }
  body_->setPosition(kHiddenAt);
  body_->runAction(engine::MoveTo::create(kSlideSeconds, kShownAt));
  return true;
}

void RQ_NiuNiuCardType::touchCloseEvent(engine::Widget*, engine::Widget::TouchEventType type) {
  if (type == engine::Widget::TouchEventType::Ended) stop();
}

void RQ_NiuNiuCardType::touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended) return;
  const int tag = sender ? sender->getTag() : 0;
  engine::logf("niuniu card types: touched %d", tag);
  report(tag);
  stop();
}

void RQ_NiuNiuCardType::goBack() {
  if (body_) {
    // The slide in may still be running and would pull the body the other way.
    body_->stopAllActions();
    body_->runAction(engine::MoveTo::create(kSlideSeconds, kHiddenAt));
  }
  // Runs on the panel, not on the body, and waits as long as the slide takes, so the body is out
  // of view when the panel goes.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kSlideSeconds),
      engine::CallFunc::create(engine::Callback<void()>(this, &RQ_NiuNiuCardType::removeSelf))));
}
