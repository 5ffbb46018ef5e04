#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

/// A throw along an arc: a cubic Bézier move from `from` to `to` whose control points stand `height` above the
/// start, leaning by the angle (degrees).
class ParabolaTo {
 public:
  static engine::FiniteTimeAction* createPaoWuXian(float duration, engine::Vec2 from, engine::Vec2 to, float height,
                                                   float angle);
  /// The same throw, eased in and out at the rate 0.5.
  static engine::FiniteTimeAction* create(float duration, engine::Vec2 from, engine::Vec2 to, float height,
                                          float angle);
};
