#include "engine/scene/LayerColor.h"

namespace engine {

// A minimal colour layer until the renderer's own lands: it keeps its colour and draws nothing.
LayerColor* LayerColor::create(Color4B color, float width, float height) {
  auto* layer = new LayerColor();
  layer->initWithColor(color, width, height);
  layer->autorelease();
  return layer;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
  init();
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  setContentSize({width, height});
  return true;
}

void LayerColor::draw(Renderer&, const Affine&) {}

}  // namespace engine
