#include "engine/render/Renderer.h"

namespace engine {

// A minimal quad list until the renderer's own lands.
void Renderer::begin() {
  quads_.clear();
  batches_.clear();
  clips_.clear();
  clipStack_.clear();
}

void Renderer::addQuad(const Quad& quad, Texture* texture, BlendMode blend, Shader* shader) {
  const int clip = clipStack_.empty() ? -1 : clipStack_.back();
  if (batches_.empty() || batches_.back().texture != texture || !(batches_.back().blend == blend) ||
      batches_.back().shader != shader || batches_.back().clip != clip) {
    batches_.push_back({texture, blend, shader, clip, static_cast<uint32_t>(quads_.size()), 0});
  }
  quads_.push_back(quad);
  ++batches_.back().quadCount;
}

void Renderer::pushScissor(const Rect& worldRect) {
  Rect rect = worldRect;
  if (!clipStack_.empty()) rect = rect.intersection(clips_[static_cast<std::size_t>(clipStack_.back())].scissor);
  clips_.push_back({rect, 0});
  clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void Renderer::popScissor() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

}  // namespace engine
