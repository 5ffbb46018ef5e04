/*
 * Gives the table's panels their shared layout part and table model through bind, finds named
 * widgets in that part, and shows or hides widgets, skipping null ones.
 */
#include "rooms/niuniu/NiuNiuPanel.h"

#include "RQ_MyGUI/base/Bind.h"

bool NiuNiuPanel::bind(engine::Widget* layout, RQ_NiuNiuDataManager* data) {
  // A null argument leaves both members as they were.
  if (!layout || !data) return false;
  layout_ = layout;
  data_ = data;
  layout_->setTouchEnabled(false);
  return true;
}

engine::Widget* NiuNiuPanel::child(std::string_view name) const { return kit::widget(layout_, name); }

engine::Widget* NiuNiuPanel::child(std::string_view prefix, int number) const {
  return child(std::string(prefix) + std::to_string(number));
}

namespace niuniu {

void show(engine::Widget* w, bool visible, bool touchable) {
  if (!w) return;
  w->setVisible(visible);
  w->setTouchEnabled(touchable);
}

void show(engine::Widget* w, bool visible) {
  if (w) w->setVisible(visible);
}

}  // namespace niuniu
