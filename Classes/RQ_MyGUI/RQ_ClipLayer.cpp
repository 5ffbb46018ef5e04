/*
 * Clips its children by setting a scissor rectangle around the normal visit of the layer. The clip
 * size is kept apart from the content size, and a hidden tint child follows it for debugging.
 */
#include "RQ_MyGUI/RQ_ClipLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"

namespace {
constexpr engine::Color4B kDebugTint{255, 0, 0, 80};
}

RQ_ClipLayer* RQ_ClipLayer::create(engine::Size size) { return engine::createWith<RQ_ClipLayer>(size); }

bool RQ_ClipLayer::init(engine::Size size) {
  if (!Layer::init()) return false;
  auto* tint = engine::LayerColor::create(kDebugTint, size.width, size.height);
  tint->setVisible(false);
  addChild(tint, 0, kDebugTag);
  setClipSize(size);
  return true;
}

void RQ_ClipLayer::setClipSize(engine::Size size) {
  clipSize_ = size;
  if (auto* tint = getChildByTag<engine::LayerColor>(kDebugTag)) tint->setContentSize(size);
}

void RQ_ClipLayer::showDebug(bool show) {
  if (engine::Node* tint = getChildByTag(kDebugTag)) tint->setVisible(show);
}

void RQ_ClipLayer::visit(engine::Renderer& renderer, const engine::Affine& parentTransform) {
  // Leaves before the push, so that each scissor pushed is also popped.
  if (!isVisible()) return;
  // The transform carries the layer's place and scale; the renderer maps design points to the window.
  const engine::Affine transform = nodeToParentTransform().then(parentTransform);
  renderer.pushScissor(transform.apply(engine::Rect({0, 0}, clipSize_)));
  // Takes the parent's transform, not the one computed above, which already includes this layer's
  // own and serves just the clip rectangle.
  Layer::visit(renderer, parentTransform);
  renderer.popScissor();
}
