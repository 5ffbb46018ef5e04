#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/FrameBudget.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Pictures decoded ahead (`TextureCache::prefetch`) for what is about to be built, copied to the GPU as their
/// decodings finish, a slice of a frame at a time, and held until what is built takes them from the cache. The frame
/// that builds a screen then neither waits for their decoding nor copies them.
class PicturesAhead {
 public:
  /// Adds pictures to wait for; those the cache neither holds nor decodes are left to whoever asks for them.
  void add(std::span<const std::string> paths);
  /// Copies to the GPU those whose decoding is done, in bands (`TextureCache::copyBand`) until `until`; those still
  /// decoding wait for a later call, and a picture copied in part goes on in the next. True once none is left
  /// waiting.
  bool copySome(std::chrono::steady_clock::time_point until);
  /// The same, within what is left of the frame's budget for its work ahead (`FrameBudget`).
  bool copySome() { return copySome(FrameBudget::until()); }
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
  /// Called with `kFinishing`, it is called for the last time (`finish`: the screen is built next, out of frames),
  /// and does what the screen needs now, leaving what was only done ahead of time to the screen itself.
  using Step = std::function<bool(std::chrono::steady_clock::time_point until)>;

  static constexpr std::chrono::steady_clock::time_point kFinishing = std::chrono::steady_clock::time_point::max();

  Preparation() = default;
  Preparation(std::span<const std::string> pictures, std::vector<Step> steps);
  /// A frame's slice, within what is left of its budget for its work ahead (`FrameBudget`); true once all is done
  /// (and at once with nothing to do). A step starts while time is left, or when nothing has been done ahead yet in
  /// the frame, so that the preparation moves on in every frame.
  bool runSlice() { return runSlice(FrameBudget::until()); }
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
