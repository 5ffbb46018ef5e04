/*
 * Turns an action's progress into node positions: each update() works out an offset from the
 * path's start and hands it to placeAt(), which moves the node. The variants that take a
 * destination reuse the update() of their offset class and derive the offsets in
 * startWithTarget(), from where the node then stands. So startWithTarget() has to run before the
 * first update().
 */
#include "engine/action/Motion.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
float bezier(float a, float b, float c, float d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

void PathAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

// With the path begun at x = 0 and the node last put at 10, finding it at 13 shifts start_ to 3,
// so an offset of 20 puts it at 23.
void PathAction::placeAt(Vec2 offset) {
  // Follows whatever else moved the node since the last step, so that simultaneous moves add up.
  start_ = start_ + (target_->getPosition() - previous_);
  previous_ = start_ + offset;
  target_->setPosition(previous_);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
  auto* move = new MoveBy;
  move->initWithDuration(duration);
  move->delta_ = delta;
  return autoreleased(move);
}

void MoveBy::update(float progress) { placeAt(delta_ * progress); }

MoveTo* MoveTo::create(float duration, Vec2 position) {
  auto* move = new MoveTo;
  move->initWithDuration(duration);
  move->end_ = position;
  return autoreleased(move);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  delta_ = end_ - target->getPosition();
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  auto* jump = new JumpBy;
  jump->initWithDuration(duration);
  jump->delta_ = delta;
  jump->height_ = height;
  jump->jumps_ = jumps;
  return autoreleased(jump);
}

void JumpBy::update(float progress) {
  // With 2 jumps, progress 0.25 gives hop 0.5 and a lift of the full height_; at 0.5 hop is 0
  // again and the node touches the straight line.
  const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.f);
  // The last hop lands exactly: fmod of a whole number of hops is 0.
  const float lift = height_ * 4 * hop * (1 - hop);
  placeAt({delta_.x * progress, delta_.y * progress + lift});
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
  auto* jump = new JumpTo;
  jump->initWithDuration(duration);
  jump->end_ = position;
  jump->height_ = height;
  jump->jumps_ = jumps;
  return autoreleased(jump);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = end_ - target->getPosition();
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  auto* curve = new BezierBy;
  curve->initWithDuration(duration);
  curve->config_ = config;
  return autoreleased(curve);
}

// Run backwards, the control points swap and count from the old end: x values 2, 8, 10 become -2,
// -8, -10.
BezierBy* BezierBy::reverse() const {
  const BezierConfig& c = config_;
  return create(getDuration(),
                {c.controlPoint2 - c.endPosition, c.controlPoint1 - c.endPosition, Vec2{} - c.endPosition});
}

void BezierBy::startWithTarget(Node* target) {
  PathAction::startWithTarget(target);
  relative_ = config_;
}

void BezierBy::update(float progress) {
  const BezierConfig& c = relative_;
  const Vec2 offset{bezier(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, progress),
                    bezier(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, progress)};
  placeAt(offset);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  auto* curve = new BezierTo;
  curve->initWithDuration(duration);
  curve->config_ = config;
  return autoreleased(curve);
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  const Vec2 from = target->getPosition();
  // Has to follow the base call, which fills relative_ with the absolute points; config_ keeps
  // those for clone() and a later start.
  relative_ = {config_.controlPoint1 - from, config_.controlPoint2 - from, config_.endPosition - from};
}

}  // namespace engine
