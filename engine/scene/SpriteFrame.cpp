/*
 * Makes autoreleased frames over a rectangle of a texture, so whoever keeps one has to hold a
 * reference.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, std::string name, float texelsPerPoint) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  frame->rect_ = rect;
  frame->name_ = std::move(name);
  // Zero, negatives and NaN become 1, since getOriginalSize divides by this.
  frame->texels_ = texelsPerPoint > 0 ? texelsPerPoint : 1;
  return static_cast<SpriteFrame*>(frame->autorelease());
}

SpriteFrame::~SpriteFrame() = default;

}  // namespace engine
