#include "RQ_MyGUI/AvatarPictures.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

AvatarPictures& AvatarPictures::shared() {
  static AvatarPictures pictures;
  return pictures;
}

const AvatarPictures::Contents& AvatarPictures::follow(const std::string& path) {
  Contents now;
  if (const std::string file = engine::FileUtils::shared().fullPath(path); !file.empty()) {
    std::error_code error;
    now.size = std::filesystem::file_size(file, error);
    if (!error) now.written = std::filesystem::last_write_time(file, error);
    now.found = !error;
  }
  auto known = files_.find(path);
  if (known != files_.end() && !known->second.rewritten && known->second.found == now.found &&
      known->second.size == now.size && known->second.written == now.written) {
    return known->second;
  }
  if (now.found) {
    const std::optional<std::string> bytes = engine::FileUtils::shared().read(path);
    now.digest = bytes ? std::hash<std::string_view>{}(*bytes) : 0;
  }
  if (known == files_.end()) {
    // What the texture cache holds of a downloaded file not followed here may be of the file before.
    if (std::filesystem::path(path).is_absolute()) engine::TextureCache::getInstance()->removeTextureForKey(path);
    return files_.emplace(path, now).first->second;
  }
  // Written again with other bytes: the texture cache's copy is of the file before. The masks made of it no longer
  // match the digest and are made again when asked for.
  if (known->second.found != now.found || known->second.digest != now.digest) {
    engine::TextureCache::getInstance()->removeTextureForKey(path);
  }
  known->second = now;
  return known->second;
}

engine::Sprite* AvatarPictures::picture(const std::string& path) {
  follow(path);
  return engine::Sprite::create(path);
}

void AvatarPictures::downloaded(const std::string& path) {
  // Written again: its bytes are compared whatever its size and time.
  if (auto known = files_.find(path); known != files_.end()) known->second.rewritten = true;
}

bool AvatarPictures::ready(const std::string& path, const std::string& mask) {
  const Contents& file = follow(path);
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  const auto made = masks_.find(std::make_pair(path, mask));
  const bool decoded = !file.found || (made != masks_.end() && made->second.digest == file.digest) ||
                       cache->adoptPrefetched(path, false) ||
                       engine::SpriteFrameCache::getInstance()->pictureOnSheet(path);
  if (decoded) {
    decoding_.erase(path);
    return true;
  }
  if (cache->isPrefetching(path)) return false;
  // Its decoding ahead ended without a picture, or none could start.
  if (decoding_.erase(path)) return true;
  const std::string paths[] = {path};
  cache->prefetch(paths);
  if (!cache->isPrefetching(path)) return true;
  decoding_.insert(path);
  return false;
}

engine::Sprite* AvatarPictures::masked(const std::string& path, const std::string& mask) {
  // Render textures live in the GPU memory of the device that drew them.
  if (const void* device = engine::RenderDevice::current(); device != device_) {
    masks_.clear();
    device_ = device;
  }
  dropUnused();
  const Contents& file = follow(path);
  const auto key = std::make_pair(path, mask);
  ++asks_;
  if (auto it = masks_.find(key); it != masks_.end() && it->second.digest == file.digest) {
    it->second.asked = asks_;
    return engine::Sprite::createWithTexture(it->second.texture.get());
  }
  const std::size_t digest = file.digest;
  engine::Sprite* source = engine::Sprite::create(path);
  if (!source) return nullptr;
  engine::Sprite* cut = cutToMask(source, mask.c_str());
  // Without the mask or a render texture the picture is shown as it is, and is not shared.
  if (cut != source) masks_[key] = Masked{engine::RefPtr<engine::Texture>(cut->getTexture()), digest, asks_};
  return cut;
}

void AvatarPictures::dropUnused() {
  std::vector<decltype(masks_)::iterator> unused;
  for (auto it = masks_.begin(); it != masks_.end(); ++it) {
    if (it->second.texture->referenceCount() == 1) unused.push_back(it);
  }
  std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.asked > b->second.asked; });
  for (std::size_t i = kUnusedKept; i < unused.size(); ++i) masks_.erase(unused[i]);
  // Those of avatars gone: nothing waits for them.
  std::erase_if(decoding_,
                [](const std::string& path) { return !engine::TextureCache::getInstance()->isPrefetching(path); });
  // A file that nothing made of it is held for is read afresh when next asked for.
  std::erase_if(files_, [this](const auto& entry) {
    const bool masked =
        std::any_of(masks_.begin(), masks_.end(), [&](const auto& made) { return made.first.first == entry.first; });
    return !masked && !engine::TextureCache::getInstance()->getTextureForKey(entry.first);
  });
}

engine::Sprite* cutToMask(engine::Sprite* picture, const char* maskFile) {
  if (!picture) return engine::Sprite::create();
  engine::Sprite* mask = engine::Sprite::create(maskFile);
  if (!mask) return picture;
  engine::Size size = mask->getContentSize();
  engine::Size drawn = picture->getContentSize();
  if (drawn.width > 0 && drawn.height > 0) picture->setScale(size.width / drawn.width, size.height / drawn.height);
  auto* target = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!target) return picture;
  engine::Vec2 centre{size.width / 2, size.height / 2};
  mask->setPosition(centre);
  mask->setBlendMode({engine::BlendFactor::One, engine::BlendFactor::Zero});
  picture->setPosition(centre);
  // Where the mask is clear, so is the result.
  picture->setBlendMode({engine::BlendFactor::DstAlpha, engine::BlendFactor::Zero});
  target->begin();
  target->render(mask);
  target->render(picture);
  target->end();
  // The engine's render textures are kept the right way up, so the sprite needs no flip.
  return engine::Sprite::createWithTexture(target->getTexture());
}
