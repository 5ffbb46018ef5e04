#include "engine/render/Texture.h"

namespace engine {

// A minimal texture until the renderer's own lands: pixels kept in memory, never uploaded.
Texture* Texture::createFromPixels(int width, int height, std::vector<uint8_t> rgba, std::string path) {
  if (width < 0 || height < 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  texture->path_ = std::move(path);
  texture->autorelease();
  return texture;
}

Texture::~Texture() = default;

}  // namespace engine
