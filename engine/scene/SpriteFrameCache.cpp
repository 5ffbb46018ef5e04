#include "engine/scene/SpriteFrameCache.h"

#include <json/json.h>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/render/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

/// A member of a JSON object, or null; never grows the value.
const Json::Value* field(const Json::Value& object, std::string_view key) {
  return object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
}

std::optional<float> number(const Json::Value& object, const char* key) {
  const Json::Value* value = object.find(key, key + std::strlen(key));
  if (!value || !value->isNumeric()) return std::nullopt;
  return value->asFloat();
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetPath) {
  return addSpriteFramesWithFile(sheetPath, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetPath, std::string_view texturePath) {
  const std::string name(sheetPath);
  auto text = readResource(sheetPath);
  if (!text) return Missing::record(Missing::Kind::File, sheetPath);
  auto root = parseJson(*text);
  const Json::Value* frames = root ? field(*root, "frames") : nullptr;
  const Json::Value* picture = root ? field(*root, "texture") : nullptr;
  if (!frames || !frames->isObject() || (texturePath.empty() && (!picture || !picture->isString()))) {
    logf("%s: not a sprite sheet", name.c_str());
    return false;
  }
  const std::string pictureName =
      texturePath.empty() ? folderOf(sheetPath) + picture->asString() : std::string(texturePath);
  Texture* texture = TextureCache::getInstance()->addImage(pictureName);
  if (!texture) return false;

  bool outside = false;
  for (auto it = frames->begin(); it != frames->end(); ++it) {
    const Json::Value& entry = *it;
    auto x = entry.isObject() ? number(entry, "x") : std::nullopt,
         y = entry.isObject() ? number(entry, "y") : std::nullopt;
    auto w = entry.isObject() ? number(entry, "w") : std::nullopt,
         h = entry.isObject() ? number(entry, "h") : std::nullopt;
    const Rect rect(x.value_or(-1), y.value_or(-1), w.value_or(0), h.value_or(0));
    if (rect.minX() < 0 || rect.minY() < 0 || rect.size.width <= 0 || rect.size.height <= 0 ||
        rect.maxX() > texture->width() || rect.maxY() > texture->height()) {
      outside = true;
      continue;
    }
    const std::string frameName = it.name();
    frames_[frameName] = SpriteFrame::create(texture, rect, frameName);
    sheetOfFrame_[frameName] = name;
  }
  if (outside) logf("%s: frames outside the picture were left out", name.c_str());
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
  if (!frame) return;
  frames_[std::string(name)] = frame;
  if (auto it = sheetOfFrame_.find(name); it != sheetOfFrame_.end()) sheetOfFrame_.erase(it);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) {
  SpriteFrame* frame = findSpriteFrame(name);
  if (!frame) Missing::record(Missing::Kind::Frame, name);
  return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(std::string_view name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheetPath) {
  for (auto it = sheetOfFrame_.begin(); it != sheetOfFrame_.end();) {
    if (it->second == sheetPath) {
      frames_.erase(it->first);
      it = sheetOfFrame_.erase(it);
    } else {
      ++it;
    }
  }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  std::erase_if(frames_, [this](const auto& entry) {
    if (entry.second->referenceCount() != 1) return false;
    sheetOfFrame_.erase(entry.first);
    return true;
  });
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  sheetOfFrame_.clear();
}

}  // namespace engine
