#pragma once

#include "engine/render/BlendMode.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A layer filled with one colour; the colour's alpha becomes the node's opacity. Full-window unless sized.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(Color4B color);
  static LayerColor* create(Color4B color, float width, float height);

  void setBlendMode(BlendMode blend);
  void draw(Renderer& renderer, const Affine& transform) override;

  bool initWithColor(Color4B color, float width, float height);

 protected:
  LayerColor() = default;

  BlendMode blend_;
};

/// A layer shaded from one colour to another along a direction (downwards by default).
class LayerGradient : public LayerColor {
 public:
  static LayerGradient* create(Color4B start, Color4B end, Vec2 along = {0, -1});

  void setStartColor(Color4B color);
  void setEndColor(Color4B color);
  Color4B getStartColor() const { return start_; }
  Color4B getEndColor() const { return end_; }
  void setVector(Vec2 along);
  Vec2 getVector() const { return along_; }

  void draw(Renderer& renderer, const Affine& transform) override;

 protected:
  LayerGradient() = default;

 private:
  Color4B start_, end_;
  Vec2 along_{0, -1};
};

}  // namespace engine
