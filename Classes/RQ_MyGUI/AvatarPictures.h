#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class Sprite;
}

/// The pictures that avatars show, decoded once for what their file holds and, cut to a mask, masked once: the
/// avatars that show the same picture share its texture. A file is known by its size and time on disk and, when those
/// change, by its bytes, so that a download that wrote the same bytes again changes nothing. The masked pictures that
/// no avatar shows any more are kept while they are few, the most lately asked for first, for the next screen with the
/// same players.
class AvatarPictures {
 public:
  static constexpr std::size_t kUnusedKept = 8;

  static AvatarPictures& shared();

  /// A new sprite of the picture at `path` as its file is now; null when it cannot be read. The picture is decoded
  /// again once the file's bytes change.
  engine::Sprite* picture(const std::string& path);
  /// The same, cut to the opaque part of `mask` at the mask's size (`cutToMask`); its texture is shared.
  engine::Sprite* masked(const std::string& path, const std::string& mask);
  /// After a download into `path`: its bytes are compared with those shown at the next look, whatever its size and
  /// time on disk. A downloaded file first seen here is taken afresh from the disk, not from the texture cache, which
  /// may hold it as it was before.
  void downloaded(const std::string& path);
  /// Whether `picture` or `masked` (with a `mask`) of `path` would now find the picture decoded; when not, it is
  /// being decoded on the worker pool, started by the first call. Also true when it cannot be decoded ahead: the
  /// look-up then reads it, and says why it cannot.
  bool ready(const std::string& path, const std::string& mask);

 private:
  /// What a file holds, as far as telling a new one from the same goes.
  struct Contents {
    bool found = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    std::size_t digest = 0;
    bool rewritten = false;  // downloaded into since: its bytes are compared whatever its size and time
  };
  struct Masked {
    engine::RefPtr<engine::Texture> texture;
    std::size_t digest = 0;
    std::uint64_t asked = 0;
  };
  /// Brings the record of `path` up to its file, and drops what was made of the file before when its bytes changed.
  const Contents& follow(const std::string& path);
  void dropUnused();

  std::map<std::string, Contents, std::less<>> files_;
  std::map<std::pair<std::string, std::string>, Masked> masks_;
  std::set<std::string, std::less<>> decoding_;  // decodings ahead started by `ready`
  std::uint64_t asks_ = 0;
  const void* device_ = nullptr;  // the render device that drew the masks held
};

/// A new sprite of the picture cut to the opaque part of the mask picture, at the mask's size; the picture itself
/// when the mask cannot be read, and an empty sprite for a null picture.
engine::Sprite* cutToMask(engine::Sprite* picture, const char* maskFile);
