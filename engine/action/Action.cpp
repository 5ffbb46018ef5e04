#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

bool IntervalAction::initWithDuration(float duration) {
  duration_ = std::max(0.f, duration);
  return true;
}

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  started_ = false;
}

void IntervalAction::step(float dt) {
  if (!started_) {
    // The first step only starts the clock, so that a frame's set-up is not counted as time passed.
    started_ = true;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  update(duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.f, 1.f) : 1.f);
}

void InstantAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void InstantAction::step(float) {
  done_ = true;
  update(1);
}

}  // namespace engine
