/*
 * Works out which scenes are drawn at a moment, and under what colour, from the progress that
 * TransitionScene keeps. Each frame is computed afresh and changes no state, so nothing here
 * advances the time or swaps the scenes.
 */
#include "engine/director/Transition.h"

#include <cmath>

namespace engine {

bool TransitionScene::init(float duration, Scene* scene) {
  if (!scene || !Scene::init()) return false;
  in_ = scene;
  duration_ = std::max(0.f, duration);
  return true;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
  return createWith<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
  color_ = color;
  return TransitionScene::init(duration, scene);
}

TransitionFrame TransitionFade::frame() const {
  const float p = getProgress();
  const bool first = p < 0.5f && getOutScene();
  // Without an old scene the second formula serves from the start: at p = 0.25 it gives 1.5,
  // clamped to 1, so the new scene stays covered until p passes 0.5.
  const float veil = first ? p * 2 : (1 - p) * 2;
  const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(veil, 0.f, 1.f) * 255));
  return {.below = first ? getOutScene() : getInScene(), .veil = {color_.r, color_.g, color_.b, alpha}};
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
  return createWith<TransitionCrossFade>(duration, scene);
}

TransitionFrame TransitionCrossFade::frame() const {
  if (!getOutScene()) return {.below = getInScene()};
  return {.below = getOutScene(), .above = getInScene(), .aboveOpacity = getProgress()};
}

}  // namespace engine
