/*
 * Makes textures from pixel buffers, or as bare GPU targets, and keeps their colours premultiplied
 * whichever way the pixels come in. Straight-alpha input is converted at creation or during a
 * later write. Pixels stay in memory until the back end calls `uploaded`, and whether they are
 * still there decides where `writePixels` puts its data. Destruction hands the GPU objects back to
 * the current device.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

void premultiplyOne(uint8_t* p) {
  // Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255
  // = 100. Alpha 0 gives 0.
  const unsigned a = p[3];
  if (a == 255) return;
  for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
}

}  // namespace

void premultiplyPixels(uint8_t* rgba, std::size_t count) {
  // Opaque pixels, most of every picture, stay as they are, and clear ones become zeros; four at a time are told
  // either by their alpha bytes.
  constexpr auto kAlphas = std::bit_cast<uint64_t>(std::array<uint8_t, 8>{0, 0, 0, 255, 0, 0, 0, 255});
  uint8_t* p = rgba;
  uint8_t* const end = rgba + count * 4;
  for (; end - p >= 16; p += 16) {
    uint64_t first = 0, second = 0;
    std::memcpy(&first, p, 8);
    std::memcpy(&second, p + 8, 8);
    // The AND keeps every alpha bit only if all four alphas are 255; the OR below is zero only if
    // all four are 0. A mixed group goes pixel by pixel.
    if ((first & second & kAlphas) == kAlphas) continue;
    if (((first | second) & kAlphas) == 0) {
      std::memset(p, 0, 16);
      continue;
    }
    for (int i = 0; i < 16; i += 4) premultiplyOne(p + i);
  }
  // The one to three pixels left when the count is no multiple of four.
  for (; p < end; p += 4) premultiplyOne(p);
}

void premultiplyAlpha(std::vector<uint8_t>& rgba) { premultiplyPixels(rgba.data(), rgba.size() / 4); }

Texture* Texture::createFromPixels(int width, int height, std::vector<uint8_t> rgba, std::string path) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
  premultiplyAlpha(rgba);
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

void Texture::uploaded() {
  // Swapping with an empty vector releases the memory, which `clear` would keep as capacity.
  if (!target_) std::vector<uint8_t>().swap(pixels_);
}

void Texture::writePixels(int x, int y, int width, int height, const uint8_t* rgba) {
  if (target_) return;
  RenderDevice* device = RenderDevice::current();
  // A picture copied only in part still has its pixels, so a write to it goes to memory.
  const bool onGpu = pixels_.empty() && writable_ && handle_ && device;
  if (pixels_.empty() && !onGpu) {
    logf("%s: written after its pixels were let go; make it writable", path_.empty() ? "a texture" : path_.c_str());
    return;
  }
  // Clipping moves the source along too: with x = -2 and width 5, x0 is 0, x1 is at most 3, and
  // each row is read from its third pixel.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
  if (x0 >= x1 || y0 >= y1) return;
  // The GPU takes a tightly packed rectangle; the pixels in memory, the rows of the whole picture.
  std::vector<uint8_t> rectangle;
  if (onGpu) rectangle.resize(static_cast<std::size_t>(x1 - x0) * (y1 - y0) * 4);
  for (int row = y0; row < y1; ++row) {
    const uint8_t* from = rgba + (static_cast<std::size_t>(row - y) * width + (x0 - x)) * 4;
    uint8_t* to = onGpu ? rectangle.data() + static_cast<std::size_t>(row - y0) * (x1 - x0) * 4
                        : pixels_.data() + (static_cast<std::size_t>(row) * width_ + x0) * 4;
    for (int i = 0; i < x1 - x0; ++i, from += 4, to += 4) {
      const unsigned a = from[3];
      for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>((from[c] * a + 127) / 255);
      to[3] = from[3];
    }
  }
  if (onGpu) device->writeTexture(*this, x0, y0, x1 - x0, y1 - y0, rectangle.data());
  // The bands copied already hold the pixels before this write: they are copied again.
  if (partlyOnGpu()) rowsOnGpu_ = std::min(rowsOnGpu_, y0);
}

Texture::~Texture() {
  // With no current device there is nothing to hand the handles to, so they are passed over.
  if (RenderDevice* device = RenderDevice::current(); device && (handle_ || framebuffer_)) {
    device->releaseTexture(*this);
  }
}

}  // namespace engine
