#include "engine/scene/NineSlice.h"

#include "engine/base/Missing.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

// A minimal 9-slice until the renderer's own lands: it keeps its picture and size and draws nothing.
NineSlice* NineSlice::create(std::string_view picture, const Rect& capInsets) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(picture)) {
    return createWithSpriteFrame(frame, capInsets);
  }
  Texture* texture = TextureCache::getInstance()->addImage(picture);
  if (!texture) Missing::record(Missing::Kind::File, picture);
  return createWithTexture(texture, capInsets);
}

NineSlice* NineSlice::createWithSpriteFrameName(std::string_view frameName, const Rect& capInsets) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

NineSlice* NineSlice::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  auto* slice = new NineSlice();
  slice->initWithTexture(frame->getTexture(), frame->getRect(), capInsets);
  slice->frame_ = frame;
  slice->autorelease();
  return slice;
}

NineSlice* NineSlice::createWithTexture(Texture* texture, const Rect& capInsets) {
  if (!texture) return nullptr;
  auto* slice = new NineSlice();
  slice->initWithTexture(texture, Rect({}, texture->size()), capInsets);
  slice->autorelease();
  return slice;
}

bool NineSlice::initWithTexture(Texture* texture, const Rect& source, const Rect& capInsets) {
  setAnchorPoint({0.5f, 0.5f});
  texture_ = texture;
  source_ = source;
  insets_ = capInsets;
  setContentSize(source.size);
  return true;
}

NineSlice::~NineSlice() = default;
void NineSlice::setCapInsets(const Rect& insets) { insets_ = insets; }
void NineSlice::draw(Renderer&, const Affine&) {}

}  // namespace engine
