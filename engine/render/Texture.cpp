#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"

namespace engine {

Texture* Texture::createFromPixels(int width, int height, std::vector<uint8_t> rgba, std::string path) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
  }
  return createFromPremultiplied(width, height, std::move(rgba), std::move(path));
}

Texture* Texture::createFromPremultiplied(int width, int height, std::vector<uint8_t> rgba, std::string path) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  texture->path_ = std::move(path);
  return static_cast<Texture*>(texture->autorelease());
}

Texture* Texture::createTarget(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->target_ = true;
  return static_cast<Texture*>(texture->autorelease());
}

Texture::~Texture() {
  if (RenderDevice* device = RenderDevice::current(); device && (handle_ || framebuffer_)) {
    device->releaseTexture(*this);
  }
}

}  // namespace engine
