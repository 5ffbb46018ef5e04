/*
 * Builds the throw as a Bézier action whose two control points lie a quarter and half of the way
 * along x, and wraps it in an ease for the second form.
 */
#include "RQ_MyGUI/ParabolaTo.h"

#include <cmath>

#include "engine/action/Ease.h"
#include "engine/action/Motion.h"

namespace {
constexpr float kPi = 3.14159f;
}

engine::FiniteTimeAction* ParabolaTo::createPaoWuXian(float duration, engine::Vec2 from, engine::Vec2 to, float height,
                                                      float angle) {
  const float lean = std::cos(angle * kPi / 180);
  // From (0, 0) to (400, 0) with height 100 and angle 60, the lean is about 0.5 and the control
  // points are (100, 150) and (200, 200).
  const float x1 = from.x + (to.x - from.x) * 0.25f;
  const float x2 = from.x + (to.x - from.x) * 0.5f;
  engine::BezierConfig path{{x1, height + from.y + lean * x1}, {x2, height + from.y + lean * x2}, to};
  return engine::BezierTo::create(duration, path);
}

engine::FiniteTimeAction* ParabolaTo::create(float duration, engine::Vec2 from, engine::Vec2 to, float height,
                                             float angle) {
  return engine::EaseInOut::create(createPaoWuXian(duration, from, to, height, angle), 0.5f);
}
