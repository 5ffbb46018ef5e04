#include "engine/render/Renderer.h"

namespace engine {

// A minimal quad list until the renderer's own lands: clipping is only tracked.
void Renderer::pushScissor(const Rect& rect) {
  clipStack_.push_back(clip_);
  clip_.scissored = true;
  clip_.scissor = rect;
}

void Renderer::popScissor() {
  if (clipStack_.empty()) return;
  clip_ = clipStack_.back();
  clipStack_.pop_back();
}

}  // namespace engine
