#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by path, loaded once. A picture is recognised by its first bytes, never by its name.
class TextureCache {
 public:
  static TextureCache* getInstance();

  /// The texture of the picture at `path`, loading it the first time; null (and one log line) when the file is
  /// missing, truncated or of a kind this build cannot read.
  Texture* addImage(std::string_view path);
  /// Decodes the pictures of `paths` that the cache does not hold yet side by side on the worker pool, and adds each
  /// as `addImage` would, on this thread and in their order, as soon as it is ready. Those that cannot be read or
  /// decoded are left alone: `addImage` reports them when they are asked for.
  void preload(std::span<const std::string> paths);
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
  Texture* adopt(std::string_view path, int width, int height, std::vector<uint8_t> premultiplied);

  std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
  std::array<uint32_t, 4> key_{};
};

}  // namespace engine
