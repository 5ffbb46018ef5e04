#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture;

/// A rectangle of a texture, in texture pixels from the top left.
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture* texture, const Rect& rect);
  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  Size getOriginalSize() const { return rect_.size; }

 private:
  SpriteFrame() = default;
  RefPtr<Texture> texture_;
  Rect rect_;
};

/// Frames of the loaded sheets, by name. A later sheet with the same frame name replaces it.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  /// Loads a sheet; false (and one log line) when it is missing or malformed.
  bool addSpriteFramesWithFile(std::string_view plist);
  void addSpriteFrame(SpriteFrame* frame, std::string_view name);
  SpriteFrame* getSpriteFrameByName(std::string_view name) const;
  void removeSpriteFrames();

 private:
  std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
};

}  // namespace engine
