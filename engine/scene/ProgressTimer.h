#pragma once

#include "engine/action/ActionTargets.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// Shows part of a sprite: a sector swept clockwise from twelve o'clock (radial) or a bar growing from the
/// midpoint along the change rate. The percentage goes from 0 to 100.
class ProgressTimer : public Node, public PercentageHolder {
 public:
  enum class Type { Radial, Bar };

  static ProgressTimer* create(Sprite* sprite);

  void setType(Type type);
  Type getType() const { return type_; }
  void setPercentage(float percentage) override;
  float getPercentage() const override { return percentage_; }
  /// Radial: the centre of the sweep; bar: where it grows from, in the sprite's unit box.
  void setMidpoint(Vec2 midpoint);
  Vec2 getMidpoint() const { return midpoint_; }
  /// Bar: (1, 0) grows along x only, (0, 1) along y only.
  void setBarChangeRate(Vec2 rate);
  Vec2 getBarChangeRate() const { return changeRate_; }
  /// Radial: sweeps anticlockwise instead.
  void setReverseDirection(bool reverse);
  bool isReverseDirection() const { return reverse_; }
  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }

  void draw(Renderer& renderer, const Affine& transform) override;

  bool initWithSprite(Sprite* sprite);

 protected:
  ProgressTimer() = default;
  ~ProgressTimer() override;

 private:
  void drawBar(Renderer& renderer, const Affine& transform);
  void drawRadial(Renderer& renderer, const Affine& transform);

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace engine
