/*
 * Changes the opacity of a window's background colour and keeps its red, green and blue.
 */
#include "services/social/Backdrop.h"

#include "engine/ui/Layout.h"

namespace social {

void dimBackdrop(engine::Widget* root, uint8_t opacity) {
  auto* panel = dynamic_cast<engine::Layout*>(root);
  if (!panel) return;
  // A panel without a colour gets black.
  engine::Color4B colour = panel->hasBackGroundColor() ? panel->getBackGroundColor() : engine::Color4B{0, 0, 0, 0};
  colour.a = opacity;
  panel->setBackGroundColor(colour);
}

}  // namespace social
