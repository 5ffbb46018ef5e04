#include "engine/scene/NineSlice.h"

namespace engine {

// A minimal 9-slice until the renderer's own lands: it keeps its picture and size and draws nothing.
NineSlice* NineSlice::wrap(Sprite* picture, const Rect& capInsets) {
  if (!picture) return nullptr;
  auto* slice = new NineSlice();
  slice->picture_ = picture;
  slice->insets_ = capInsets;
  slice->setContentSize(picture->getContentSize());
  slice->autorelease();
  return slice;
}

NineSlice* NineSlice::create(std::string_view path, const Rect& capInsets) {
  return wrap(Sprite::create(path), capInsets);
}

NineSlice* NineSlice::createWithSpriteFrameName(std::string_view frameName, const Rect& capInsets) {
  return wrap(Sprite::createWithSpriteFrameName(frameName), capInsets);
}

}  // namespace engine
