#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The step a rolling number takes toward its target: a thirtieth of the distance, held within bounds that
/// grow with the distance, so that a short roll and a long one both take a moment.
int rollingStep(int64_t shown, int64_t target);

/// A ten-digit number in a digit picture that rolls toward each new target in steps every 0.08 s. The first
/// target shows at once.
class ScrollNum : public engine::Node {
 public:
  static constexpr float kStepSeconds = 0.08f;

  static ScrollNum* create();
  static ScrollNum* create(const std::string& text, const std::string& atlas, int width, int height, char firstChar);
  bool init(const std::string& text, const std::string& atlas, int width, int height, char firstChar);

  /// Shows the value, zero-padded to ten digits.
  void setNum(long long value);
  /// A step of 0 is worked out from the distance.
  void setTagetNum(long long target, int step = 0);
  long long getTagetNum() const { return target_; }
  long long shownNum() const { return shown_; }
  int stepNum() const { return step_; }
  void math_step();

  engine::Label* label() const { return label_; }

 private:
  void roll(float);

  engine::Label* label_ = nullptr;  // a child
  long long shown_ = 0;
  long long target_ = 0;
  int step_ = 0;
  bool first_ = true;
};
