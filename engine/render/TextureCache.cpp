#include "engine/render/TextureCache.h"

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

// A minimal loader until the renderer's decoder lands: it reads a PNG's size from its header and keeps blank pixels.
Texture* TextureCache::addImage(std::string_view path) {
  if (Texture* known = getTextureForKey(path)) return known;
  std::ifstream in{std::string(path), std::ios::binary};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (failed_.contains(path)) return nullptr;
  if (bytes.size() < 24 || std::string_view(bytes).substr(0, 8) != kSignature) {
    failed_.emplace(path);
    logf("cannot read picture %.*s", static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  auto big = [&](std::size_t at) {
    return static_cast<int>((static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
                            (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]));
  };
  const int width = big(16), height = big(20);
  Texture* texture = Texture::createFromPixels(
      width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4), std::string(path));
  textures_.emplace(std::string(path), texture);
  return texture;
}

Texture* TextureCache::getTextureForKey(std::string_view path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) textures_.erase(it);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
