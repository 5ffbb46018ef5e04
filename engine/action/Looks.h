#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class PercentageHolder;

/// Scales to the given factors.
class ScaleTo : public IntervalAction {
 public:
  static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override { return create(getDuration(), endX_, endY_); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float endX_ = 1, endY_ = 1;
  float startX_ = 1, startY_ = 1;
  float deltaX_ = 0, deltaY_ = 0;
};

/// Multiplies the scale by the given factors; the reverse divides.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override { return create(getDuration(), endX_, endY_); }
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;
};

/// Turns by an angle in degrees, clockwise.
class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* clone() const override { return create(getDuration(), delta_); }
  RotateBy* reverse() const override { return create(getDuration(), -delta_); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float delta_ = 0;
  float start_ = 0;
};

/// Turns to an angle in degrees, clockwise, the short way round.
class RotateTo : public RotateBy {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo* clone() const override { return create(getDuration(), end_); }
  RotateTo* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;

 private:
  float end_ = 0;
};

/// Fades from the current opacity to the given one.
class FadeTo : public IntervalAction {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* clone() const override { return create(getDuration(), end_); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  uint8_t end_ = 255;
  uint8_t start_ = 255;
};

/// Fades in from transparent, whatever the opacity was, so that a second fade-in on a shown node flashes it again.
class FadeIn : public IntervalAction {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override { return create(getDuration()); }
  IntervalAction* reverse() const override;
  void update(float progress) override;
};

/// Fades out from opaque to transparent.
class FadeOut : public IntervalAction {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override { return create(getDuration()); }
  IntervalAction* reverse() const override;
  void update(float progress) override;
};

/// Tints from the current colour to the given one.
class TintTo : public IntervalAction {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  TintTo* clone() const override { return create(getDuration(), end_.r, end_.g, end_.b); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Color3B end_;
  Color3B start_;
};

/// Shifts the colour by the given amounts; the reverse shifts it back.
class TintBy : public IntervalAction {
 public:
  static TintBy* create(float duration, int16_t red, int16_t green, int16_t blue);
  TintBy* clone() const override { return create(getDuration(), red_, green_, blue_); }
  TintBy* reverse() const override { return create(getDuration(), -red_, -green_, -blue_); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  int16_t red_ = 0, green_ = 0, blue_ = 0;
  Color3B start_;
};

/// Moves a percentage (progress timer, bar) from one value to another; the node must be a PercentageHolder.
class ProgressFromTo : public IntervalAction {
 public:
  static ProgressFromTo* create(float duration, float from, float to);
  ProgressFromTo* clone() const override { return create(getDuration(), from_, to_); }
  ProgressFromTo* reverse() const override { return create(getDuration(), to_, from_); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float from_ = 0, to_ = 100;
  PercentageHolder* holder_ = nullptr;
};

/// Moves a percentage from its current value to the given one.
class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float percentage);
  ProgressTo* clone() const override { return create(getDuration(), end_); }
  ProgressTo* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;

 private:
  float end_ = 100;
};

}  // namespace engine
