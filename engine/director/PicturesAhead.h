#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Pictures decoded ahead (`TextureCache::prefetch`) for what is about to be built, copied to the GPU as their
/// decodings finish, a slice of a frame at a time, and held until what is built takes them from the cache. The frame
/// that builds a screen then neither waits for their decoding nor copies them.
class PicturesAhead {
 public:
  /// What a frame spends on copying, past its first band of rows.
  static constexpr std::chrono::microseconds kSlice{1500};
  /// A picture is copied a band of rows of about this many bytes at a time, so that a large one is spread over
  /// frames; one drawn before its last band is copied whole then.
  static constexpr std::size_t kBandBytes = 512 * 1024;

  /// Adds pictures to wait for; those the cache neither holds nor decodes are left to whoever asks for them.
  void add(std::span<const std::string> paths);
  /// Copies to the GPU those whose decoding is done, until `until` and at least one band; those still decoding wait
  /// for a later call, and a picture copied in part goes on in the next. True once none is left waiting.
  bool copySome(std::chrono::steady_clock::time_point until);
  bool copySome() { return copySome(std::chrono::steady_clock::now() + kSlice); }
  bool waiting() const { return !waiting_.empty() || !copying_.empty(); }
  /// Copies all that are left, waiting for their decodings.
  void finish();
  /// Stops waiting and lets go of what it holds; with `dropUnused`, for a screen given up, the textures that nothing
  /// else has taken leave the cache too, and so do the decodings ahead still waited for (`letGoOfWaiting`).
  void release(bool dropUnused);

 private:
  friend class Preparation;
  bool copyBands(std::chrono::steady_clock::time_point until);
  /// Stops waiting, and gives up the decodings ahead of the pictures still waited for
  /// (`TextureCache::letGoOfPrefetches`), so that their room goes to what comes next.
  void letGoOfWaiting();
  std::vector<std::string> waiting_;
  std::vector<RefPtr<Texture>> held_;
  std::vector<RefPtr<Texture>> copying_;  // held, and on the GPU in part or not yet, in turn
};

/// The work done ahead of building a screen, a slice of a frame at a time: its pictures copied to the GPU as their
/// decodings finish (`PicturesAhead`), then its steps in turn.
class Preparation {
 public:
  /// A piece of that work: it works until the time given, at least a little each call, and says whether it is done.
  using Step = std::function<bool(std::chrono::steady_clock::time_point until)>;

  Preparation() = default;
  Preparation(std::span<const std::string> pictures, std::vector<Step> steps);
  /// A frame's slice of `PicturesAhead::kSlice`; true once all is done (and at once with nothing to do). A step
  /// that ends leaves the next to the next frame when the slice is spent.
  bool runSlice() { return runSlice(std::chrono::steady_clock::now() + PicturesAhead::kSlice); }
  /// The same, until `until`.
  bool runSlice(std::chrono::steady_clock::time_point until);
  /// Adds another's pictures, those it holds as well, and, after these steps, its steps.
  void add(Preparation other);
  bool done() const { return !pictures_.waiting() && steps_.empty(); }
  /// Does all that is left now, waiting for what it needs.
  void finish();
  /// Drops what is left to do and lets go of the pictures held, which stay in the cache.
  void release();
  /// What its steps leave for the screen to take, let go of when the screen is given up (`drop`).
  void whenDropped(std::function<void()> letGo) { whenDropped_ = std::move(letGo); }
  /// The screen is given up: `release`, the decodings ahead of the pictures not copied yet are given up, and what
  /// its steps left is let go of.
  void drop();

 private:
  PicturesAhead pictures_;
  std::vector<Step> steps_;  // those still to run, in turn
  std::function<void()> whenDropped_;
};

}  // namespace engine
