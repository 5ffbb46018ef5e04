/*
 * Bends the linear progress of a timed action along a curve before another action sees it. The
 * wrapper takes the inner action's duration, starts and stops it along with itself, and on update
 * passes on the curve's value in place of the progress. Reversing it reverses the inner action and
 * swaps the curve for its counterpart.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
}  // namespace

float ease(Easing easing, float t, float rate) {
  switch (easing) {
    // Dips below 0 before it rises: at t = 0.5 it gives about -0.088. BackOut mirrors this and
    // passes 1, with about 1.088 at the same point.
    case Easing::BackIn: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Easing::BackOut: {
      const float u = t - 1;
      return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
    case Easing::BackInOut: {
      constexpr float o = kOvershoot * 1.525f;
      const float u = t * 2;
      if (u < 1) return u * u * ((o + 1) * u - o) / 2;
      const float v = u - 2;
      return v * v * ((o + 1) * v + o) / 2 + 1;
    }
    case Easing::SineIn: return 1 - std::cos(t * kPi / 2);
    case Easing::SineOut: return std::sin(t * kPi / 2);
    case Easing::SineInOut: return -(std::cos(kPi * t) - 1) / 2;
    // The exponential curves are pinned at both ends so that a move lands exactly.
    case Easing::ExponentialIn: return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.f, 10 * (t - 1));
    // Without the pin, t = 1 would give 1 - 2^-10, about 0.999.
    case Easing::ExponentialOut: return t <= 0 ? 0 : t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Easing::ExponentialInOut: {
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      const float u = t * 2;
      return u < 1 ? std::pow(2.f, 10 * (u - 1)) / 2 : (2 - std::pow(2.f, -10 * (u - 1))) / 2;
    }
    case Easing::RateIn: return std::pow(t, rate);
    case Easing::RateOut: return std::pow(t, 1 / rate);
    case Easing::RateInOut: {
      const float u = t * 2;
      // Each half is the power curve at half size, the second one turned round: with rate 2, t =
      // 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return u < 1 ? std::pow(u, rate) / 2 : 1 - std::pow(2 - u, rate) / 2;
    }
  }
  return t;
}

Easing reversed(Easing easing) {
  switch (easing) {
    case Easing::BackIn: return Easing::BackOut;
    case Easing::BackOut: return Easing::BackIn;
    case Easing::SineIn: return Easing::SineOut;
    case Easing::SineOut: return Easing::SineIn;
    case Easing::ExponentialIn: return Easing::ExponentialOut;
    case Easing::ExponentialOut: return Easing::ExponentialIn;
    case Easing::RateIn: return Easing::RateOut;
    case Easing::RateOut: return Easing::RateIn;
    // The InOut curves are symmetric about their midpoint, so each is its own counterpart.
    default: return easing;
  }
}

ActionEase* ActionEase::create(FiniteTimeAction* action, Easing easing, float rate) {
  auto* ease = new ActionEase;
  if (!ease->init(action, easing, rate)) {
    ease->release();
    return nullptr;
  }
  return autoreleased(ease);
}

bool ActionEase::init(FiniteTimeAction* action, Easing easing, float rate) {
  if (!action) return false;
  inner_ = action;
  easing_ = easing;
  rate_ = rate;
  return initWithDuration(action->getDuration());
}

ActionEase* ActionEase::clone() const { return create(inner_->clone(), easing_, rate_); }
ActionEase* ActionEase::reverse() const { return create(inner_->reverse(), reversed(easing_), rate_); }

void ActionEase::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  if (inner_->getTarget()) inner_->stop();
  IntervalAction::stop();
}

// The Back curves send values below 0 and above 1, so the inner action has to accept progress
// outside that range.
void ActionEase::update(float progress) { inner_->update(ease(easing_, progress, rate_)); }

}  // namespace engine
