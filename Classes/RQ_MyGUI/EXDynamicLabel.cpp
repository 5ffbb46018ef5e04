#include "RQ_MyGUI/EXDynamicLabel.h"

#include <cstdlib>

#include "core/util/Utils.h"

namespace {

/// A fifteenth of the way, or one toward the target when that is less than one.
int stepToward(int from, int target) {
  int step = (target - from) / EXDynamicLabel::kSteps;
  if (step != 0) return step;
  return target < from ? -1 : 1;
}

bool reached(int value, int target, int step) { return step > 0 ? value >= target : value <= target; }

}  // namespace

EXDynamicLabel* EXDynamicLabel::create(const std::string& text, const std::string& font, float size,
                                       engine::Size dimensions, engine::HAlign hAlign, engine::VAlign vAlign) {
  auto* label = new EXDynamicLabel();
  label->autorelease();
  label->setSystemFontName(font);
  label->setSystemFontSize(size);
  label->setDimensions(dimensions.width, dimensions.height);
  label->setAlignment(hAlign, vAlign);
  label->setString(text);
  return label;
}

void EXDynamicLabel::setDynamicValue(int target) {
  unschedule(&EXDynamicLabel::countShown);
  target_ = target;
  step_ = stepToward(std::atoi(getString().c_str()), target);
  schedule(&EXDynamicLabel::countShown, kStepSeconds);
}

void EXDynamicLabel::countShown(float) {
  int value = std::atoi(getString().c_str()) + step_;
  if (reached(value, target_, step_)) {
    unschedule(&EXDynamicLabel::countShown);
    value = target_;
  }
  setString(std::to_string(value));
}

void EXDynamicLabel::setDynamicValue2(int target) {
  if (target == target_) return;
  target_ = target;
  step_ = stepToward(current_, target);
  schedule(&EXDynamicLabel::countValue, kStepSeconds);
}

void EXDynamicLabel::countValue(float) {
  current_ += step_;
  if (reached(current_, target_, step_)) current_ = target_;
  char text[64];
  Utils::parseNums(text, current_);
  setString(text);
  if (current_ == target_) unschedule(&EXDynamicLabel::countValue);
}
