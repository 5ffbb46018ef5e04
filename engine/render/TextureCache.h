#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by path, loaded once. A picture is recognised by its first bytes, never by its name.
class TextureCache {
 public:
  static TextureCache* getInstance();

  /// The texture of the picture at `path`, loading it the first time; null (and one log line) when the file is
  /// missing, truncated or of a kind this build cannot read.
  Texture* addImage(std::string_view path);
  /// Decodes the pictures of `paths` that the cache does not hold yet side by side on the worker pool, the largest
  /// first, and adds each as `addImage` would, on this thread, as soon as it is ready: in the order they finish, not
  /// that of `paths`. Those that cannot be read or decoded are left alone: `addImage` reports them when they are
  /// asked for.
  void preload(std::span<const std::string> paths);
  /// Starts decoding on the worker pool the pictures of `paths` that the cache does not hold, and returns at once,
  /// for a screen that is about to be built. A later `addImage` or `preload` of such a path takes its decoding,
  /// finished or still running, instead of starting another. A decoding that would take the decoded pixels ahead
  /// past `maxBytes` in all waits, its file read, until those before it are taken or let go (a picture larger than
  /// `maxBytes` on its own is not decoded ahead, nor one whose file would take the files waiting past `maxBytes`);
  /// one not asked for within `keep` of the start of its decoding, or of its wait, is let go at the next call of the
  /// cache or trim of its textures. Pictures that cannot be read are left to `addImage`.
  /// Textures that are dropped (`removeUnusedTextures`) leave decodings alone: they are not in the cache yet.
  void prefetch(std::span<const std::string> paths);
  /// Gives up what `prefetch` was asked for `paths`, for a screen given up: a decoding given up as many times as it
  /// was asked for is let go at once, and its room goes to those waiting.
  void letGoOfPrefetches(std::span<const std::string> paths);
  void setPrefetchLimits(std::size_t maxBytes, std::chrono::milliseconds keep);
  /// Pictures being decoded ahead or waiting for room to be, or decoded and not asked for yet.
  std::size_t prefetching() const { return prefetched_.size(); }
  bool isPrefetching(std::string_view path) const { return prefetched_.contains(path); }
  /// The texture of `path` when the cache holds it or its decoding ahead is done, added then as `addImage` would but
  /// copied to the GPU at once; null while that decoding still runs (it is not waited for) and when there is none.
  /// Copying pictures to the GPU a few a frame this way, before a screen is built, spares that screen's frame. Without
  /// `toGpu` the caller copies it (in bands); one it has not begun by the frame after next is copied whole, as an
  /// undrawn picture of `addImage` is.
  Texture* adoptPrefetched(std::string_view path, bool toGpu = true);
  /// The pictures that `addImage` adds, and those `preload` adds once no decoding is left to wait for, go to the GPU
  /// when a frame first draws them, so that a screen's frame copies only what it shows of them. Called once a frame,
  /// after its drawing: copies those that waited a whole frame undrawn (a sheet whose widgets are all hidden), in
  /// bands (`copyBand`) until `until`.
  void copySomeToGpu(std::chrono::steady_clock::time_point until);
  /// A picture is copied to the GPU a band of rows of about this many bytes at a time, so that a large one is spread
  /// over frames; one drawn before its last band is copied whole then.
  static constexpr std::size_t kBandBytes = 512 * 1024;
  enum class Band { Waits, Copied, Done };
  /// Copies the next band of `texture`'s rows to the GPU when, by what bands have cost so far, it ends by `until`,
  /// or when nothing has been done ahead yet in the frame (`FrameBudget::allows`): Done once the GPU holds all of it
  /// (at once without a GPU), Waits when the band did not go.
  Band copyBand(Texture& texture, std::chrono::steady_clock::time_point until);
  Texture* getTextureForKey(std::string_view path) const;
  void removeTextureForKey(std::string_view path);
  /// Drops textures that only the cache holds; those that sprites, frames or labels still use stay.
  void removeUnusedTextures();
  /// The same, but keeps the most lately drawn of them up to `keptBytes` in all, for a screen opened again soon.
  void trimUnusedTextures(std::size_t keptBytes);
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }

  /// The 128-bit key of enciphered compressed textures. It is kept for the build's configuration, but this build
  /// reads no such files: they are refused like any picture it cannot decode.
  void setCompressedTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3);
  std::array<uint32_t, 4> compressedTextureKey() const { return key_; }

 private:
  Texture* adopt(std::string_view path, int width, int height, std::vector<uint8_t> premultiplied,
                 bool copyNow = false);
  /// A picture to decode on a worker, with its file's bytes and roughly what decoding it costs.
  struct Wanted {
    std::string_view path;
    std::optional<std::string> bytes;
    std::size_t cost = 0;
  };
  void decodeSideBySide(std::vector<Wanted>& wanted);
  /// A decoding ahead: its file's bytes while it waits for room, `image` while it may still run, then `decoded`, once
  /// it is seen to be done. `bytes` is guessed from the file until then, and is the decoded picture's own size after;
  /// it counts against the bound from the start of the decoding, which `started` is the time of (or of the wait).
  /// `claims` counts the times `prefetch` was asked for it.
  struct Prefetched {
    std::future<std::optional<Image>> image;
    std::optional<Image> decoded;
    std::optional<std::string> file;
    std::size_t bytes = 0;
    std::chrono::steady_clock::time_point started;
    std::size_t claims = 1;
  };
  /// Whether decoded pixels of `bytes` more stay within the bound.
  bool roomFor(std::size_t bytes) const;
  /// Hands `file` to a worker to decode into `entry`, counted against the bound from now.
  void startDecoding(Prefetched& entry, std::string file);
  /// The file of one waiting for room, which leaves the files' count.
  std::string takeFile(Prefetched& entry);
  /// Lets go of a decoding taken out of `prefetched_`: one that may still run stays counted until it is done.
  void letGo(Prefetched entry);
  /// Starts the decodings waiting for room, in the order they were asked for, while the bound allows.
  void startWaiting();
  /// The picture decoded ahead for `path`, waiting for it when it is still being decoded; none when there was no
  /// such decoding or it failed.
  std::optional<Image> takePrefetched(std::string_view path);
  /// Takes in the decodings that are done, and lets go of those not asked for within the time; one still running
  /// stays counted against the bound until it is done.
  void dropStalePrefetches();

  std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
  std::array<uint32_t, 4> key_{};
  std::map<std::string, Prefetched, std::less<>> prefetched_;
  /// Those of `prefetched_` waiting for room, first to start first; a path no longer waiting is passed over.
  std::vector<std::string> waiting_;
  std::vector<Prefetched> lettingGo_;
  /// Pictures not on the GPU yet: added since the last `copySomeToGpu`, and those that waited a frame before it.
  std::vector<std::string> addedUncopied_;
  std::vector<std::string> dueForCopy_;
  bool dueBegun_ = false;  // the first of `dueForCopy_` is copied in part by `copySomeToGpu`
  /// What copying a band has cost, in nanoseconds a byte: making a new texture (of its whole size), copying the rows,
  /// and letting go of the pixels after the last band (of the whole size). The renderer makes and clears a new
  /// texture whole at its first band, which a large picture's first band pays for.
  struct BandCosts {
    double making = 0.5;
    double rows = 0.15;
    double lettingGo = 0.1;
  };
  BandCosts bandCosts_;
  std::size_t prefetchedBytes_ = 0;
  /// The bytes of the files waiting for room, held to the same bound.
  std::size_t waitingFileBytes_ = 0;
  // Room for the card sheet (13.6 MB decoded) and as much again: the pixels wait for the GPU at a few pictures a
  // frame, and the files behind them are decoded as those before are taken.
  std::size_t maxPrefetchedBytes_ = 32u << 20;
  std::chrono::milliseconds keepPrefetched_{10'000};
};

}  // namespace engine
