#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A rectangle of one colour.
class LayerColor : public Layer {
 public:
  static LayerColor* create(Color4B color, float width, float height);
  void setOpacity(uint8_t opacity) override { Layer::setOpacity(opacity); }
};

}  // namespace engine
