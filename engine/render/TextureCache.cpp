#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

Texture* TextureCache::addImage(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
  // A picture that failed once fails again; it is logged the first time only.
  if (failed_.contains(path)) return nullptr;
  auto bytes = FileUtils::shared().read(path);
  if (!bytes) {
    failed_.emplace(path);
    Missing::record(Missing::Kind::File, path);
    return nullptr;
  }
  auto image = decodeImage(*bytes, path);
  if (!image) {
    failed_.emplace(path);
    return nullptr;
  }
  Texture* texture = Texture::createFromPixels(image->width, image->height, std::move(image->rgba), std::string(path));
  textures_.emplace(std::string(path), texture);
  // On the GPU at once, so that a screen's pictures do not all wait in memory for its first frame.
  if (RenderDevice* device = RenderDevice::current()) device->upload(*texture);
  return texture;
}

Texture* TextureCache::getTextureForKey(std::string_view path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) textures_.erase(it);
  // A file replaced since it failed may be read now.
  if (auto it = failed_.find(path); it != failed_.end()) failed_.erase(it);
}

void TextureCache::removeUnusedTextures() {
  trimUnusedTextures(0);
  failed_.clear();
}

void TextureCache::trimUnusedTextures(std::size_t keptBytes) {
  std::vector<Texture*> unused;
  for (const auto& [path, texture] : textures_) {
    if (texture->referenceCount() == 1) unused.push_back(texture.get());
  }
  std::sort(unused.begin(), unused.end(), [](Texture* a, Texture* b) { return a->lastDrawn() > b->lastDrawn(); });
  std::set<Texture*> dropped;
  std::size_t kept = 0;
  for (Texture* texture : unused) {
    if (kept + texture->bytes() <= keptBytes) {
      kept += texture->bytes();
    } else {
      dropped.insert(texture);
    }
  }
  std::erase_if(textures_, [&](const auto& entry) { return dropped.contains(entry.second.get()); });
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  failed_.clear();
}

void TextureCache::setCompressedTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
  key_ = {k0, k1, k2, k3};
}

}  // namespace engine
