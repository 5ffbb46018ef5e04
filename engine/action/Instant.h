#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Calls a function. A Callback whose target is gone calls nothing; a plain callable is the caller's to keep
/// valid. The call may remove the node that runs it: the node lives until the frame ends, and the actions after
/// the call do not run.
class CallFunc : public InstantAction {
 public:
  static CallFunc* create(Callback<void()> callback);
  /// The node that runs the action is passed to the target.
  static CallFunc* create(Callback<void(Node*)> callback);
  static CallFunc* create(std::function<void()> function);
  static CallFunc* create(std::function<void(Node*)> function);

  CallFunc* clone() const override;
  void update(float progress) override;

 private:
  std::function<void(Node*)> call_;
};

class Show : public InstantAction {
 public:
  static Show* create();
  Show* clone() const override { return create(); }
  InstantAction* reverse() const override;
  void update(float progress) override;
};

class Hide : public InstantAction {
 public:
  static Hide* create();
  Hide* clone() const override { return create(); }
  InstantAction* reverse() const override { return Show::create(); }
  void update(float progress) override;
};

class ToggleVisibility : public InstantAction {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* clone() const override { return create(); }
  void update(float progress) override;
};

/// Removes the node from its parent, by default ending its actions and timers too.
class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override { return create(cleanup_); }
  void update(float progress) override;

 private:
  bool cleanup_ = true;
};

/// Puts the node at a point.
class Place : public InstantAction {
 public:
  static Place* create(Vec2 position);
  Place* clone() const override { return create(position_); }
  void update(float progress) override;

 private:
  Vec2 position_;
};

/// Mirrors the picture of a Flippable node, or puts it back.
class FlipX : public InstantAction {
 public:
  static FlipX* create(bool flipped);
  FlipX* clone() const override { return create(flipped_); }
  FlipX* reverse() const override { return create(!flipped_); }
  void update(float progress) override;

 private:
  bool flipped_ = true;
};

class FlipY : public InstantAction {
 public:
  static FlipY* create(bool flipped);
  FlipY* clone() const override { return create(flipped_); }
  FlipY* reverse() const override { return create(!flipped_); }
  void update(float progress) override;

 private:
  bool flipped_ = true;
};

}  // namespace engine
