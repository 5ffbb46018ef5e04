#pragma once

#include <concepts>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// Runs its actions one after the other. Instant actions run as soon as the time reaches them, so a call at the
/// front runs on the first step and a call between two moves runs on the step that ends the first move.
class Sequence : public IntervalAction {
 public:
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <std::convertible_to<FiniteTimeAction*>... A>
  static Sequence* create(A... actions) {
    return create(std::vector<FiniteTimeAction*>{actions...});
  }

  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  enum class State : uint8_t { Waiting, Running, Done };
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<float> starts_;
  std::vector<State> states_;
};

/// Runs its actions together; it lasts as long as the longest.
class Spawn : public IntervalAction {
 public:
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <std::convertible_to<FiniteTimeAction*>... A>
  static Spawn* create(A... actions) {
    return create(std::vector<FiniteTimeAction*>{actions...});
  }

  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> done_;
};

/// Runs an action `times` times in a row.
class Repeat : public IntervalAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);

  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned finished_ = 0;
};

/// Runs an action again and again until stopped.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(FiniteTimeAction* action);

  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<FiniteTimeAction> inner_;
  float elapsed_ = 0;
  bool started_ = false;
};

/// Waits.
class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(float seconds);
  DelayTime* clone() const override { return create(getDuration()); }
  void update(float) override {}
};

}  // namespace engine
