#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {

/// What a change of scene shows at one moment, from the bottom up, for the window to draw.
struct TransitionFrame {
  Scene* below = nullptr;  // drawn opaque
  Scene* above = nullptr;  // drawn over it at `aboveOpacity`, 0 to 1; may be null
  float aboveOpacity = 0;
  Color4B veil{0, 0, 0, 0};  // a full-window colour over both
};

/// A change of scene that takes time; hand one to `Director::replaceScene`. The two scenes never run their timers
/// at once, so that no two read one socket: the old one stops when the change begins, the new one enters when it
/// ends, and in between neither runs (what arrives waits for the new one). Until then the running scene is still the
/// old one, and the new one is only drawn.
class TransitionScene : public Scene {
 public:
  Scene* getInScene() const { return in_.get(); }
  Scene* getOutScene() const { return out_.get(); }
  float getDuration() const { return duration_; }
  /// From 0 when the change begins to 1 when it ends.
  float getProgress() const { return duration_ > 0 ? std::min(1.f, elapsed_ / duration_) : 1.f; }
  bool isDone() const { return elapsed_ >= duration_; }
  virtual TransitionFrame frame() const = 0;
  /// False without a scene to change to.
  bool init(float duration, Scene* scene);
  using Scene::init;

 private:
  friend class Director;
  RefPtr<Scene> in_;
  RefPtr<Scene> out_;
  float duration_ = 0;
  float elapsed_ = 0;
};

/// Fades the old scene out to a colour, then the new one in from it.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::kBlack);
  TransitionFrame frame() const override;
  bool init(float duration, Scene* scene, Color3B color);
  using TransitionScene::init;

 private:
  Color3B color_;
};

/// Fades the new scene in over the old one.
class TransitionCrossFade : public TransitionScene {
 public:
  static TransitionCrossFade* create(float duration, Scene* scene);
  TransitionFrame frame() const override;
};

}  // namespace engine
