#pragma once

#include <string>

#include "engine/scene/Label.h"

/// A label that counts toward a new value every 0.07 s, in fifteen steps or by one: either from the number it
/// shows or from its own current value.
class EXDynamicLabel : public engine::Label {
 public:
  static constexpr float kStepSeconds = 0.07f;
  static constexpr int kSteps = 15;

  static EXDynamicLabel* create(const std::string& text, const std::string& font, float size,
                                engine::Size dimensions = {0, 0}, engine::HAlign hAlign = engine::HAlign::Left,
                                engine::VAlign vAlign = engine::VAlign::Top);

  /// The current value for `setDynamicValue2`.
  void initValue(int value) { current_ = value; }
  /// Counts from the number shown to the target.
  void setDynamicValue(int target);
  /// Counts the current value to the target, in plain digits; nothing when the target is the same.
  void setDynamicValue2(int target);
  int target() const { return target_; }
  int step() const { return step_; }

 private:
  void countShown(float);
  void countValue(float);

  int target_ = 0;
  int step_ = 0;
  int current_ = 0;
};
