/*
 * Runs the wait on a code button: starting it disables the button and swaps label for tip, each
 * tick rewrites the tip, and the last tick restores the button and forgets it.
 */
#include "hall/account/CodeCountdown.h"

#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "engine/ui/ImageView.h"

namespace {

// A button that is not an ImageView keeps its picture.
void showPicture(engine::Widget* button, const char* picture, engine::ImageSource source) {
  if (auto* image = dynamic_cast<engine::ImageView*>(button)) image->loadTexture(picture, source);
}

void showLabel(engine::Widget* button, bool counting) {
  if (engine::Widget* tip = kit::widget(button, "tip")) tip->setVisible(counting);
  if (engine::Widget* label = kit::widget(button, "label")) label->setVisible(!counting);
}

}  // namespace

void CodeCountdown::start(engine::Widget* button) {
  stop();
  if (!button) return;
  button_ = button;
  seconds_ = kSeconds;
  // Needs `button_` and `seconds_`, hence set just before.
  showTip();
  if (look_.tipOpacity != kKeepOpacity) {
    if (engine::Widget* tip = kit::widget(button, "tip")) tip->setOpacity(static_cast<uint8_t>(look_.tipOpacity));
  }
  showLabel(button, true);
  button->setTouchEnabled(false);
  showPicture(button, look_.counting, look_.source);
}

void CodeCountdown::ready(engine::Widget* button) const {
  if (!button) return;
  showLabel(button, false);
  button->setTouchEnabled(true);
  showPicture(button, look_.ready, look_.source);
}

void CodeCountdown::showTip() const {
  char text[64];
  std::snprintf(text, sizeof text, look_.format, seconds_);
  kit::setText(button_, "tip", text);
}

bool CodeCountdown::tick() {
  if (!button_) return false;
  --seconds_;
  // From 59, 58 ticks show 58 down to 1; the 59th ends the count.
  if (seconds_ >= 1) {
    showTip();
    return true;
  }
  if (look_.tipBackAtTheEnd) {
    // showTip prints `seconds_`, so the first count is put back briefly, while `button_` is still
    // set.
    seconds_ = kSeconds;
    showTip();
    seconds_ = 0;
  }
  ready(button_);
  stop();
  return false;
}
