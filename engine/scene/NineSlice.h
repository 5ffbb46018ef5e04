#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture cut in nine by its cap insets and stretched to a preferred size, corners kept.
class NineSlice : public Node {
 public:
  static NineSlice* create(std::string_view path, const Rect& capInsets);
  static NineSlice* createWithSpriteFrameName(std::string_view frameName, const Rect& capInsets);

  void setPreferredSize(Size size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  Size getOriginalSize() const { return picture_ ? picture_->getContentSize() : Size{}; }
  void setCapInsets(const Rect& insets) { insets_ = insets; }
  const Rect& getCapInsets() const { return insets_; }

 protected:
  NineSlice() { setAnchorPoint({0.5f, 0.5f}); }
  static NineSlice* wrap(Sprite* picture, const Rect& capInsets);

 private:
  RefPtr<Sprite> picture_;
  Rect insets_;
};

}  // namespace engine
