#include "engine/scene/SpriteFrameCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A minimal frame cache until the renderer's own lands.
SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetPath) {
  std::ifstream in{std::string(sheetPath), std::ios::binary};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto sheet = parseJson(text);
  if (!sheet) {
    logf("cannot read sheet %.*s", static_cast<int>(sheetPath.size()), sheetPath.data());
    return false;
  }
  JsonView view(*sheet);
  const auto folder = std::filesystem::path(std::string(sheetPath)).parent_path();
  Texture* texture = TextureCache::getInstance()->addImage((folder / view["texture"].asString()).string());
  if (!texture) return false;
  JsonView frames = view["frames"];
  for (const std::string& name : frames.keys()) {
    JsonView f = frames[name];
    auto at = [&](const char* key) { return static_cast<float>(f[key].asDouble()); };
    addSpriteFrame(SpriteFrame::create(texture, Rect(at("x"), at("y"), at("w"), at("h")), name), name);
    framesOfSheet_[std::string(sheetPath)].push_back(name);
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
  if (frame) frames_.insert_or_assign(std::string(name), RefPtr<SpriteFrame>(frame));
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

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  framesOfSheet_.clear();
}

}  // namespace engine
