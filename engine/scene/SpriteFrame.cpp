#include "engine/scene/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace engine {

// A minimal frame until the renderer's own lands.
SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, std::string name) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  frame->rect_ = rect;
  frame->name_ = std::move(name);
  frame->autorelease();
  return frame;
}

SpriteFrame::~SpriteFrame() = default;

}  // namespace engine
