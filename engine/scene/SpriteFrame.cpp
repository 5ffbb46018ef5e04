#include "engine/scene/SpriteFrame.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  frame->rect_ = rect;
  frame->autorelease();
  return frame;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
  std::ifstream in{std::string(plist), std::ios::binary};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto sheet = parseJson(text);
  if (!sheet) {
    logf("cannot read sheet %.*s", static_cast<int>(plist.size()), plist.data());
    return false;
  }
  JsonView view(*sheet);
  const auto folder = std::filesystem::path(std::string(plist)).parent_path();
  Texture* texture = TextureCache::getInstance()->addImage((folder / view["texture"].asString()).string());
  if (!texture) return false;
  JsonView frames = view["frames"];
  for (const std::string& name : frames.keys()) {
    JsonView f = frames[name];
    addSpriteFrame(SpriteFrame::create(
                       texture, Rect(static_cast<float>(f["x"].asDouble()), static_cast<float>(f["y"].asDouble()),
                                     static_cast<float>(f["w"].asDouble()), static_cast<float>(f["h"].asDouble()))),
                   name);
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
  frames_.insert_or_assign(std::string(name), RefPtr<SpriteFrame>(frame));
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() { frames_.clear(); }

}  // namespace engine
