/*
 * Maps names to animations in one shared store, built on the first call to getInstance, which
 * holds a reference to each entry.
 */
#include "engine/action/AnimationCache.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
  static AnimationCache cache;
  return &cache;
}

void AnimationCache::addAnimation(Animation* animation, std::string_view name) {
  if (!animation) return;
  animations_.insert_or_assign(std::string(name), RefPtr<Animation>(animation));
}

// The pointer is borrowed: the caller gets no hold of its own.
Animation* AnimationCache::getAnimation(std::string_view name) const {
  auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(std::string_view name) {
  auto found = animations_.find(name);
  if (found != animations_.end()) animations_.erase(found);
}

}  // namespace engine
