#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture;

/// A rectangle of a texture, in its pixels from the top left corner, as a sheet names it.
class SpriteFrame : public Ref {
 public:
  /// Null when the texture is null.
  static SpriteFrame* create(Texture* texture, const Rect& rect, std::string name = {});

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  Size getOriginalSize() const { return rect_.size; }
  const std::string& getName() const { return name_; }

 protected:
  SpriteFrame() = default;
  ~SpriteFrame() override;

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  std::string name_;
};

}  // namespace engine
