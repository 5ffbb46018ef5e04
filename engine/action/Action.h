#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Hands a new object to the pool, as every `create()` does.
template <class T>
T* autoreleased(T* object) {
  object->autorelease();
  return object;
}

/// Something that changes a node over time. An action runs on one target at a time; `clone()` gives a fresh copy
/// for another.
class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  virtual Action* clone() const = 0;
  /// The same motion played backwards, where that has a meaning; otherwise a clone.
  virtual Action* reverse() const { return clone(); }

  virtual void startWithTarget(Node* target) {
    target_ = target;
    ++runs_;
  }
  /// Ends the run; the target is forgotten, which is how composites notice that a step stopped them.
  virtual void stop() { target_ = nullptr; }
  virtual bool isDone() const = 0;
  /// Advances by `dt` seconds.
  virtual void step(float dt) = 0;

  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  /// Counts starts. A step of a composite's child may stop the composite (a call that removes its node) or even
  /// start it again; either way the rest of that step belongs to a run that is over.
  unsigned runs() const { return runs_; }
  bool endedSince(unsigned run) const { return !target_ || run != runs_; }

  Node* target_ = nullptr;

 private:
  int tag_ = kNoTag;
  unsigned runs_ = 0;
};

/// An action with a duration; `update(t)` gets the progress from 0 to 1.
class FiniteTimeAction : public Action {
 public:
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return clone(); }
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  virtual void update(float progress) = 0;

 protected:
  float duration_ = 0;
};

/// An action that happens over its duration.
class IntervalAction : public FiniteTimeAction {
 public:
  IntervalAction* clone() const override = 0;
  IntervalAction* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;
  bool isDone() const override { return elapsed_ >= duration_ && started_; }
  void step(float dt) override;
  float getElapsed() const { return elapsed_; }

 protected:
  bool initWithDuration(float duration);

 private:
  float elapsed_ = 0;
  bool started_ = false;
};

/// An action that happens at once.
class InstantAction : public FiniteTimeAction {
 public:
  InstantAction* clone() const override = 0;
  InstantAction* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;

 private:
  bool done_ = false;
};

}  // namespace engine
