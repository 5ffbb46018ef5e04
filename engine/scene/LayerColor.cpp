#include "engine/scene/LayerColor.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  auto* layer = new LayerColor();
  layer->init();
  layer->setColor({color.r, color.g, color.b});
  layer->setOpacity(color.a);
  layer->setContentSize({width, height});
  layer->autorelease();
  return layer;
}

}  // namespace engine
