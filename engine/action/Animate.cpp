/*
 * Keeps a list of frames with its timing, and turns an action's progress into the frame a node
 * shows. The action takes its duration from the animation when it is created and remembers the
 * node's frame on start. Updates then pick frames by progress, and stopping may put the old frame
 * back.
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionTargets.h"
#include "engine/scene/Node.h"

namespace engine {

Animation* Animation::create(float delayPerFrame, unsigned loops) {
  auto* animation = new Animation;
  animation->delay_ = delayPerFrame;
  animation->loops_ = loops;
  return autoreleased(animation);
}

void Animation::addFrame(Ref* frame) {
  if (frame) frames_.emplace_back(frame);
}

Animation* Animation::clone() const {
  Animation* copy = create(delay_, loops_);
  copy->frames_ = frames_;
  copy->restore_ = restore_;
  return copy;
}

Animation* Animation::reversed() const {
  Animation* copy = clone();
  std::reverse(copy->frames_.begin(), copy->frames_.end());
  return copy;
}

Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  auto* animate = new Animate;
  animate->animation_ = animation;
  // The duration is fixed here: frames or loops changed on the animation later alter which frame
  // is picked, but not the time taken.
  animate->initWithDuration(animation->getDuration());
  return autoreleased(animate);
}

Animate* Animate::clone() const { return create(animation_->clone()); }
Animate* Animate::reverse() const { return create(animation_->reversed()); }

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  showable_ = dynamic_cast<FrameShowable*>(target);
  original_ = showable_ ? showable_->animationFrame() : nullptr;
  shown_ = -1;
}

void Animate::stop() {
  if (showable_ && original_ && animation_->getRestoreOriginalFrame()) showable_->showAnimationFrame(original_.get());
  showable_ = nullptr;
  original_ = nullptr;
  IntervalAction::stop();
}

void Animate::update(float progress) {
  const auto& frames = animation_->getFrames();
  if (!showable_ || frames.empty()) return;
  // A loop count of 0 still plays one round, so steps is at least 1 and the clamp has a valid
  // range. With 4 frames and 2 loops, progress 0.6 gives step 4, frame 0; progress 1 gives 8,
  // clamped to step 7, frame 3.
  const long steps = static_cast<long>(frames.size() * std::max(1u, animation_->getLoops()));
  const long step = std::clamp(static_cast<long>(std::floor(progress * static_cast<float>(steps))), 0L, steps - 1);
  if (step == shown_) return;
  shown_ = step;
  showable_->showAnimationFrame(frames[static_cast<std::size_t>(step) % frames.size()].get());
}

}  // namespace engine
