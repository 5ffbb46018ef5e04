/*
 * Takes pictures decoded ahead into use a slice at a time, then runs a preparation's steps. A path
 * waits until its prefetch can be adopted; its texture is then held and copied band by band. Steps
 * start only once no path waits and no band is left. Finishing does the remainder in one call, and
 * releasing or dropping empties the lists.
 */
#include "engine/director/PicturesAhead.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/render/TextureCache.h"

namespace engine {

void PicturesAhead::add(std::span<const std::string> paths) {
  waiting_.insert(waiting_.end(), paths.begin(), paths.end());
}

bool PicturesAhead::copyBands(std::chrono::steady_clock::time_point until) {
  TextureCache* cache = TextureCache::getInstance();
  // Copied goes round again for the same texture's next band; Waits leaves it at the front, where
  // the next slice resumes.
  while (!copying_.empty()) {
    switch (cache->copyBand(*copying_.front(), until)) {
      case TextureCache::Band::Done: copying_.erase(copying_.begin()); break;
      case TextureCache::Band::Copied: break;
      case TextureCache::Band::Waits: return false;
    }
  }
  return true;
}

bool PicturesAhead::copySome(std::chrono::steady_clock::time_point until) {
  TextureCache* cache = TextureCache::getInstance();
  if (!copyBands(until)) return false;
  for (auto it = waiting_.begin(); it != waiting_.end() && FrameBudget::allows({}, until);) {
    if (Texture* texture = cache->adoptPrefetched(*it, false)) {
      held_.emplace_back(texture);
      copying_.emplace_back(texture);
      it = waiting_.erase(it);
      if (!copyBands(until)) return false;
    } else if (!cache->isPrefetching(*it)) {
      // Neither adopted nor still being prefetched: left in the list, the path would keep this
      // from returning true.
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  return waiting_.empty();
}

void PicturesAhead::finish() {
  copyBands(std::chrono::steady_clock::time_point::max());
  TextureCache* cache = TextureCache::getInstance();
  std::erase_if(waiting_, [cache](const std::string& path) { return !cache->isPrefetching(path); });
  cache->preload(waiting_);
  for (const std::string& path : waiting_) {
    if (Texture* texture = cache->getTextureForKey(path)) held_.emplace_back(texture);
  }
  waiting_.clear();
}

void PicturesAhead::letGoOfWaiting() {
  TextureCache::getInstance()->letGoOfPrefetches(waiting_);
  waiting_.clear();
}

void PicturesAhead::release(bool dropUnused) {
  if (dropUnused) letGoOfWaiting();
  waiting_.clear();
  // One copied in part is copied whole when it is drawn.
  copying_.clear();
  TextureCache* cache = TextureCache::getInstance();
  for (RefPtr<Texture>& texture : held_) {
    const std::string path = texture->path();
    texture = nullptr;
    if (!dropUnused) continue;
    // Both of this object's references are gone by now, the one in `copying_` too, so a count of
    // one means that nothing but the cache holds the texture.
    if (Texture* kept = cache->getTextureForKey(path); kept && kept->referenceCount() == 1) {
      cache->removeTextureForKey(path);
    }
  }
  held_.clear();
}

Preparation::Preparation(std::span<const std::string> pictures, std::vector<Step> steps) : steps_(std::move(steps)) {
  pictures_.add(pictures);
}

bool Preparation::runSlice(std::chrono::steady_clock::time_point until) {
  if (!pictures_.copySome(until)) return false;
  while (!steps_.empty()) {
    if (!FrameBudget::allows({}, until)) return false;
    const bool done = steps_.front()(until);
    FrameBudget::spend();
    if (!done) return false;
    // An unfinished step stays first and is called again in the next slice.
    steps_.erase(steps_.begin());
  }
  return true;
}

void Preparation::finish() {
  pictures_.finish();
  // Each step left gets a single call and its result is ignored, so it must complete within it.
  for (Step& step : steps_) step(kFinishing);
  steps_.clear();
}

void Preparation::add(Preparation other) {
  pictures_.add(other.pictures_.waiting_);
  std::ranges::move(other.pictures_.held_, std::back_inserter(pictures_.held_));
  std::ranges::move(other.pictures_.copying_, std::back_inserter(pictures_.copying_));
  std::ranges::move(other.steps_, std::back_inserter(steps_));
  if (!other.whenDropped_) return;
  if (!whenDropped_) {
    whenDropped_ = std::move(other.whenDropped_);
    return;
  }
  // Adding B and then C to A, each with a callback, nests them so that a drop runs A, B, C.
  whenDropped_ = [first = std::move(whenDropped_), second = std::move(other.whenDropped_)] {
    first();
    second();
  };
}

void Preparation::release() {
  steps_.clear();
  pictures_.release(false);
  whenDropped_ = nullptr;
}

void Preparation::drop() {
  // Taken out first because `release` clears it, and called last, when the lists and steps are
  // already empty.
  std::function<void()> letGo = std::exchange(whenDropped_, nullptr);
  pictures_.letGoOfWaiting();
  release();
  if (letGo) letGo();
}

}  // namespace engine
