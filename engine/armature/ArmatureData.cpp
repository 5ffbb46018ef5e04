/*
 * Finds a movement by its name and maps the linear share of the way between two keys to the eased
 * one.
 */
#include "engine/armature/ArmatureData.h"

#include <cmath>
#include <numbers>

namespace engine {

const MovementData* ArmatureData::movement(std::string_view id) const {
  for (const MovementData& m : movements) {
    if (m.name == id) return &m;
  }
  return nullptr;
}

float easeKey(KeyEase ease, float t) {
  constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
  switch (ease) {
    case KeyEase::Linear: return t;
    case KeyEase::SineIn: return 1 - std::cos(t * kHalfPi);
    case KeyEase::SineOut: return std::sin(t * kHalfPi);
    case KeyEase::SineInOut: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    // Overshoots before it settles: at t 0.5 the result is about 1.088, so callers must bear
    // values above 1.
    case KeyEase::BackOut: {
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1;
      return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
    // Share 0 keeps the earlier key's values until the next key is reached.
    case KeyEase::Hold: return 0;
  }
  return t;
}

}  // namespace engine
