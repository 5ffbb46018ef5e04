/*
 * Rolls a number toward its target on a timer. `setTagetNum` stores the target, settles the step
 * and starts `roll`, which moves `shown_` by one step per tick through `setNum` and stops itself
 * at the target.
 */
#include "RQ_MyGUI/ScrollNum.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/Label.h"

namespace {

constexpr const char* kAtlas = "BigWheel/dazhuanpan_shuzi.png";
constexpr int kDigitWidth = 50;
constexpr int kDigitHeight = 59;

struct StepBounds {
  int64_t upTo;  // the largest distance of the row
  int low, high;
};
// Rows are searched in order, so `upTo` must ascend, and the last one takes every distance, so the
// search always finds a row.
constexpr StepBounds kBounds[] = {{29'999, 311, 333}, {499'999, 1111, 1111}, {INT64_MAX, 3111, 3333}};

}  // namespace

int rollingStep(int64_t shown, int64_t target) {
  const int64_t distance = std::llabs(target - shown);
  const StepBounds& bounds = *std::find_if(std::begin(kBounds), std::end(kBounds),
                                           [&](const StepBounds& row) { return distance <= row.upTo; });
  // A distance of 6,000 gives 200, raised to 311; 9,600 gives 320 and stays; 15,000 gives 500, cut
  // to 333.
  return static_cast<int>(std::max<int64_t>(std::min<int64_t>(distance / 30, bounds.high), bounds.low));
}

ScrollNum* ScrollNum::create() { return create("0", kAtlas, kDigitWidth, kDigitHeight, '0'); }

ScrollNum* ScrollNum::create(const std::string& text, const std::string& atlas, int width, int height, char firstChar) {
  return engine::createWith<ScrollNum>(text, atlas, width, height, firstChar);
}

bool ScrollNum::init(const std::string& text, const std::string& atlas, int width, int height, char firstChar) {
  label_ = engine::Label::createWithCharMap(atlas, width, height, static_cast<unsigned char>(firstChar));
  if (!label_) return false;
  label_->setString(text);
  addChild(label_);
  return true;
}

void ScrollNum::setNum(long long value) {
  shown_ = value;
  char text[32];
  // Ten is a minimum width: 42 becomes 0000000042, while longer numbers keep all their digits and
  // still fit the buffer.
  std::snprintf(text, sizeof text, "%010lld", value);
  label_->setString(text);
}

void ScrollNum::math_step() { step_ = rollingStep(shown_, target_); }

void ScrollNum::setTagetNum(long long target, int step) {
  if (target == target_) return;
  target_ = target;
  if (step != 0) {
    step_ = step;
  } else {
    // Reads `target_`, so the target has to be stored first.
    math_step();
  }
  if (first_) {
    first_ = false;
    shown_ = target;
  }
  // Also reached when a new target equals the number on screen in the middle of a roll, which then
  // has to stop.
  if (shown_ == target_) {
    unschedule(&ScrollNum::roll);
    setNum(target_);
    return;
  }
  schedule(&ScrollNum::roll, kStepSeconds);
}

void ScrollNum::roll(float) {
  const long long next = target_ < shown_ ? shown_ - step_ : shown_ + step_;
  // Snaps to the target once less than a step is left, on either side of it. From 0 to 1000 by 311
  // the number shows 311, 622 and then 1000, as 933 would leave only 67. This needs a positive
  // step.
  if (std::llabs(target_ - next) < step_) {
    unschedule(&ScrollNum::roll);
    setNum(target_);
    return;
  }
  setNum(next);
}
