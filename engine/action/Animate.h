#pragma once

#include <concepts>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class FrameShowable;

/// Frames shown in turn, each for the same time. The frames are the render layer's frame objects.
class Animation : public Ref {
 public:
  static Animation* create(float delayPerFrame = 0, unsigned loops = 1);
  template <std::derived_from<Ref> Frame>
  static Animation* create(const std::vector<Frame*>& frames, float delayPerFrame, unsigned loops = 1) {
    Animation* animation = create(delayPerFrame, loops);
    for (Frame* frame : frames) animation->addFrame(frame);
    return animation;
  }

  void addFrame(Ref* frame);
  const std::vector<RefPtr<Ref>>& getFrames() const { return frames_; }
  void setDelayPerUnit(float seconds) { delay_ = seconds; }
  float getDelayPerUnit() const { return delay_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  /// When set, the node shows its former frame again once the animation ends or is stopped.
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool getRestoreOriginalFrame() const { return restore_; }
  float getDuration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }

  Animation* clone() const;
  /// The same frames in the opposite order.
  Animation* reversed() const;

 private:
  std::vector<RefPtr<Ref>> frames_;
  float delay_ = 0;
  unsigned loops_ = 1;
  bool restore_ = false;
};

/// Plays an animation on a node that shows frames (a sprite); on other nodes it only takes its time.
class Animate : public IntervalAction {
 public:
  static Animate* create(Animation* animation);

  Animate* clone() const override;
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;
  Animation* getAnimation() const { return animation_.get(); }

 private:
  RefPtr<Animation> animation_;
  FrameShowable* showable_ = nullptr;
  RefPtr<Ref> original_;
  long shown_ = -1;
};

}  // namespace engine
