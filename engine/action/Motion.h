#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Moves by an offset. Moves add up: another action that shifts the node meanwhile shifts the path as well.
class MoveBy : public IntervalAction {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* clone() const override { return create(getDuration(), delta_); }
  MoveBy* reverse() const override { return create(getDuration(), Vec2{} - delta_); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

/// Moves to a point.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, Vec2 position);
  MoveTo* clone() const override { return create(getDuration(), end_); }
  MoveTo* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

/// Moves by an offset in `jumps` hops of the given height.
class JumpBy : public IntervalAction {
 public:
  static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
  JumpBy* clone() const override { return create(getDuration(), delta_, height_, jumps_); }
  JumpBy* reverse() const override { return create(getDuration(), Vec2{} - delta_, height_, jumps_); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
  Vec2 start_;
  Vec2 previous_;
};

/// Jumps to a point.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, Vec2 position, float height, int jumps);
  JumpTo* clone() const override { return create(getDuration(), end_, height_, jumps_); }
  JumpTo* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

/// A cubic Bézier curve: two control points and an end point.
struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

/// Follows a cubic Bézier curve whose points are offsets from where the node starts.
class BezierBy : public IntervalAction {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  BezierBy* clone() const override { return create(getDuration(), config_); }
  BezierBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  BezierConfig config_;
  BezierConfig relative_;
  Vec2 start_;
  Vec2 previous_;
};

/// Follows a cubic Bézier curve given in the parent's space.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  BezierTo* clone() const override { return create(getDuration(), config_); }
  BezierTo* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;
};

}  // namespace engine
