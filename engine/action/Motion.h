#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Moves the node along a path of offsets from where it starts. Moves add up: another action that shifts the node
/// meanwhile shifts the path as well.
class PathAction : public IntervalAction {
 public:
  void startWithTarget(Node* target) override;

 protected:
  /// Puts the node `offset` from the start of the path.
  void placeAt(Vec2 offset);

 private:
  Vec2 start_;
  Vec2 previous_;
};

/// Moves by an offset.
class MoveBy : public PathAction {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* clone() const override { return create(getDuration(), delta_); }
  MoveBy* reverse() const override { return create(getDuration(), Vec2{} - delta_); }
  void update(float progress) override;

 protected:
  Vec2 delta_;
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
class JumpBy : public PathAction {
 public:
  static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
  JumpBy* clone() const override { return create(getDuration(), delta_, height_, jumps_); }
  JumpBy* reverse() const override { return create(getDuration(), Vec2{} - delta_, height_, jumps_); }
  void update(float progress) override;

 protected:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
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
class BezierBy : public PathAction {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  BezierBy* clone() const override { return create(getDuration(), config_); }
  BezierBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  BezierConfig config_;
  BezierConfig relative_;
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
