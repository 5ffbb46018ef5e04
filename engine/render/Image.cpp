#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

enum class Kind { Png, Jpeg, Enciphered, EncipheredCompressed, Unknown };

Kind kindOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Kind::Png;
  if (bytes.starts_with("\xff\xd8\xff")) return Kind::Jpeg;
  if (bytes.starts_with("vandu")) return Kind::Enciphered;
  if (bytes.starts_with("CCZp")) return Kind::EncipheredCompressed;
  return Kind::Unknown;
}

void initDecoders() {
  static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)ready;
}

/// Copies any surface into straight RGBA bytes, top row first.
std::optional<Image> toRgba(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, std::string_view name) {
  const Kind kind = kindOf(bytes);
  if (kind == Kind::Enciphered) {
    logf("%.*s: enciphered picture format not supported", static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  if (kind == Kind::EncipheredCompressed) {
    logf("%.*s: enciphered compressed texture not supported", static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  if (kind == Kind::Unknown) {
    logf("%.*s: not a PNG or JPEG picture", static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  initDecoders();
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = IMG_LoadTyped_RW(source, 1, kind == Kind::Png ? "PNG" : "JPG");
  if (!surface) {
    logf("%.*s: broken picture (%s)", static_cast<int>(name.size()), name.data(), IMG_GetError());
    return std::nullopt;
  }
  auto image = toRgba(surface);
  SDL_FreeSurface(surface);
  if (!image || image->width <= 0 || image->height <= 0) {
    logf("%.*s: broken picture", static_cast<int>(name.size()), name.data());
    return std::nullopt;
  }
  return image;
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  initDecoders();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!written) logf("%s: cannot write the picture (%s)", path.c_str(), SDL_GetError());
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace engine
