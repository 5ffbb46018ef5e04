#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture;

/// A rectangle of a texture, in its pixels from the top left corner, as a sheet names it. A sheet may hold its
/// pictures smaller than they are drawn: `texelsPerPoint` below 1, and the picture's own size is the rectangle's
/// divided by it.
class SpriteFrame : public Ref {
 public:
  /// Null when the texture is null.
  static SpriteFrame* create(Texture* texture, const Rect& rect, std::string name = {}, float texelsPerPoint = 1);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  /// The picture's size in points.
  Size getOriginalSize() const { return {rect_.size.width / texels_, rect_.size.height / texels_}; }
  float texelsPerPoint() const { return texels_; }
  const std::string& getName() const { return name_; }

 protected:
  SpriteFrame() = default;
  ~SpriteFrame() override;

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  std::string name_;
  float texels_ = 1;
};

}  // namespace engine
