#pragma once

#include "engine/action/Action.h"

namespace engine {

enum class Easing {
  BackIn,
  BackOut,
  BackInOut,
  SineIn,
  SineOut,
  SineInOut,
  ExponentialIn,
  ExponentialOut,
  ExponentialInOut,
  RateIn,
  RateOut,
  RateInOut,
};

/// The eased progress for a linear progress `t` from 0 to 1; `rate` is used by the rate easings only.
float ease(Easing easing, float t, float rate = 2);
/// The easing that plays the same curve backwards.
Easing reversed(Easing easing);

/// Plays another action along an easing curve.
class ActionEase : public IntervalAction {
 public:
  static ActionEase* create(FiniteTimeAction* action, Easing easing, float rate = 2);

  ActionEase* clone() const override;
  ActionEase* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 protected:
  bool init(FiniteTimeAction* action, Easing easing, float rate);

 private:
  RefPtr<FiniteTimeAction> inner_;
  Easing easing_ = Easing::SineOut;
  float rate_ = 2;
};

/// `EaseBackOut::create(action)` and its kin.
template <Easing E>
class EaseOf final : public ActionEase {
 public:
  static EaseOf* create(FiniteTimeAction* action) {
    auto* ease = new EaseOf;
    if (!ease->init(action, E, 2)) {
      ease->release();
      return nullptr;
    }
    return autoreleased(ease);
  }
};

/// `EaseIn::create(action, rate)` and its kin: progress to the power of the rate.
template <Easing E>
class RateEaseOf final : public ActionEase {
 public:
  static RateEaseOf* create(FiniteTimeAction* action, float rate) {
    auto* ease = new RateEaseOf;
    if (!ease->init(action, E, rate)) {
      ease->release();
      return nullptr;
    }
    return autoreleased(ease);
  }
};

using EaseBackIn = EaseOf<Easing::BackIn>;
using EaseBackOut = EaseOf<Easing::BackOut>;
using EaseBackInOut = EaseOf<Easing::BackInOut>;
using EaseSineIn = EaseOf<Easing::SineIn>;
using EaseSineOut = EaseOf<Easing::SineOut>;
using EaseSineInOut = EaseOf<Easing::SineInOut>;
using EaseExponentialIn = EaseOf<Easing::ExponentialIn>;
using EaseExponentialOut = EaseOf<Easing::ExponentialOut>;
using EaseExponentialInOut = EaseOf<Easing::ExponentialInOut>;
using EaseIn = RateEaseOf<Easing::RateIn>;
using EaseOut = RateEaseOf<Easing::RateOut>;
using EaseInOut = RateEaseOf<Easing::RateInOut>;

}  // namespace engine
