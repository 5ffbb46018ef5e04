/*
 * Sets up the clipped, touchable window with its inner container, and turns elapsed time into
 * whole calls of step(), carrying the remainder over to the next update.
 */
#include "engine/ui/DragLayout.h"

namespace engine {

namespace {
constexpr float kFrameSeconds = 1.0f / 60;
}  // namespace

bool DragLayout::init() {
  Layout::init();
  setTouchEnabled(true);
  setClippingEnabled(true);
  inner_ = Layout::create();
  Node::addChild(inner_.get(), 0);
  scheduleUpdate();
  return true;
}

void DragLayout::onTouchEnded(Vec2 world) {
  letGo();
  Layout::onTouchEnded(world);
}

void DragLayout::onTouchCancelled(Vec2 world) {
  letGo();
  Layout::onTouchCancelled(world);
}

void DragLayout::update(float dt) {
  pendingSeconds_ += dt;
  // The small tolerance lets a sum that rounding left just short of a frame count as one. An
  // update of 0.04 s runs two steps and keeps about 0.0067 s.
  while (pendingSeconds_ >= kFrameSeconds - 1e-5f) {
    pendingSeconds_ -= kFrameSeconds;
    step();
  }
}

}  // namespace engine
