#pragma once

namespace engine {

class Ref;

/// A node that shows one frame of a frame animation at a time (the sprite). Frames are the render layer's frame
/// objects; the action layer only hands them back.
class FrameShowable {
 public:
  virtual ~FrameShowable() = default;
  virtual void showAnimationFrame(Ref* frame) = 0;
  /// The frame shown now, so that an animation can put it back; may be null.
  virtual Ref* animationFrame() const = 0;
};

/// A node that shows a percentage, 0 to 100 (progress timers and bars).
class PercentageHolder {
 public:
  virtual ~PercentageHolder() = default;
  virtual void setPercentage(float percentage) = 0;
  virtual float getPercentage() const = 0;
};

/// A node whose picture can be mirrored.
class Flippable {
 public:
  virtual ~Flippable() = default;
  virtual void setFlippedX(bool flipped) = 0;
  virtual void setFlippedY(bool flipped) = 0;
};

}  // namespace engine
