#include "hall/account/CodeCountdown.h"

#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr int kCountdownTag = 7301;
constexpr float kTick = 1.0f;

void showPicture(engine::Widget* button, const char* picture, engine::ImageSource source) {
  if (auto* image = dynamic_cast<engine::ImageView*>(button)) image->loadTexture(picture, source);
}

void showLabel(engine::Widget* button, bool counting) {
  if (engine::Widget* tip = kit::widget(button, "tip")) tip->setVisible(counting);
  if (engine::Widget* label = kit::widget(button, "label")) label->setVisible(!counting);
}

}  // namespace

CodeCountdown* CodeCountdown::start(engine::Node* owner, engine::Widget* button, const Look& look) {
  if (!owner || !button) return nullptr;
  stop(owner);
  auto* countdown = engine::createWith<CodeCountdown>();
  countdown->button_ = button;
  countdown->look_ = look;
  countdown->seconds_ = kSeconds;
  owner->addChild(countdown, 0, kCountdownTag);
  countdown->showTip();
  if (look.tipOpacity != kKeepOpacity) {
    if (engine::Widget* tip = kit::widget(button, "tip")) tip->setOpacity(static_cast<uint8_t>(look.tipOpacity));
  }
  showLabel(button, true);
  button->setTouchEnabled(false);
  showPicture(button, look.counting, look.source);
  countdown->schedule(&CodeCountdown::tick, kTick);
  return countdown;
}

void CodeCountdown::stop(engine::Node* owner) {
  if (!owner) return;
  if (auto* countdown = owner->getChildByTag<CodeCountdown>(kCountdownTag)) countdown->removeFromParent(true);
}

int CodeCountdown::secondsLeft(engine::Node* owner) {
  auto* countdown = owner ? owner->getChildByTag<CodeCountdown>(kCountdownTag) : nullptr;
  return countdown ? countdown->seconds_ : 0;
}

void CodeCountdown::ready(engine::Widget* button, const Look& look) {
  if (!button) return;
  showLabel(button, false);
  button->setTouchEnabled(true);
  showPicture(button, look.ready, look.source);
}

void CodeCountdown::showTip() {
  char text[64];
  std::snprintf(text, sizeof text, look_.format, seconds_);
  kit::setText(button_, "tip", text);
}

void CodeCountdown::tick(float) {
  --seconds_;
  if (seconds_ >= 1) {
    showTip();
    return;
  }
  if (look_.tipBackAtTheEnd) {
    seconds_ = kSeconds;
    showTip();
    seconds_ = 0;
  }
  ready(button_, look_);
  removeFromParent(true);
}
