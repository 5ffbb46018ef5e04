#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Blocks this large and over (a picture of 512 x 512 pixels) get pages of their own, which go back to the system
// when they are freed. Sheets are the largest blocks the program makes, and they come and go with the screens: left
// to the allocator's sliding threshold, a freed sheet raises it and later ones land in the heap, which keeps what
// they leave behind. Smaller pictures stay in the heap, whose pages are warm already.
constexpr int kOwnPagesFrom = 1024 * 1024;

/// Copies any surface into straight RGBA bytes, top row first, converting straight into the bytes kept.
std::optional<Image> toRgba(SDL_Surface* surface) {
  if (surface->w <= 0 || surface->h <= 0) return std::nullopt;
  Image image;
  image.width = surface->w;
  image.height = surface->h;
  image.rgba.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
  const int pitch = surface->w * 4;
  bool converted = false;
  if (SDL_LockSurface(surface) == 0) {
    // A colour key (a tRNS chunk of an RGB picture) becomes alpha only through a converted surface.
    converted = surface->format->palette == nullptr && !SDL_HasColorKey(surface) &&
                SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                  SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), pitch) == 0;
    SDL_UnlockSurface(surface);
  }
  if (converted) return image;
  // Palettes, colour keys and the like: through a converted surface, then into the bytes kept.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return std::nullopt;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    std::copy(row, row + pitch, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * pitch);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

namespace {

// The thread that readied the decoders; the others are the worker pool's.
std::thread::id decodersReadiedOn;

/// SDL keeps a thread's error message in storage of that thread, which it frees only for the threads that it starts
/// itself: a thread of ours that decoded frees it as it ends.
struct SdlThreadStorage {
  SdlThreadStorage() = default;
  SdlThreadStorage(const SdlThreadStorage&) = delete;
  SdlThreadStorage& operator=(const SdlThreadStorage&) = delete;
  ~SdlThreadStorage() { SDL_TLSCleanup(); }
};

void freeSdlStorageAtThreadEnd() {
  if (std::this_thread::get_id() == decodersReadiedOn) return;
  static thread_local SdlThreadStorage storage;
  (void)storage;
}

}  // namespace

void prepareDecoders() {
  static const bool ready = [] {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    decodersReadiedOn = std::this_thread::get_id();
    return true;
  }();
  (void)ready;
}

namespace {

/// The pixels, or why there are none.
struct Decoded {
  std::optional<Image> image;
  std::string fault;
};

Decoded decode(std::string_view bytes) {
  const Kind kind = kindOf(bytes);
  if (kind == Kind::Enciphered) return {std::nullopt, "enciphered picture format not supported"};
  if (kind == Kind::EncipheredCompressed) return {std::nullopt, "enciphered compressed texture not supported"};
  if (kind == Kind::Unknown) return {std::nullopt, "not a PNG or JPEG picture"};
  prepareDecoders();
  freeSdlStorageAtThreadEnd();
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = IMG_LoadTyped_RW(source, 1, kind == Kind::Png ? "PNG" : "JPG");
  if (!surface) return {std::nullopt, std::string("broken picture (") + IMG_GetError() + ")"};
  auto image = toRgba(surface);
  SDL_FreeSurface(surface);
  if (!image || image->width <= 0 || image->height <= 0) return {std::nullopt, "broken picture"};
  return {std::move(image), {}};
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, std::string_view name) {
  Decoded decoded = decode(bytes);
  if (!decoded.image) {
    logf("%.*s: %s", static_cast<int>(name.size()), name.data(), decoded.fault.c_str());
  }
  return std::move(decoded.image);
}

std::optional<Image> tryDecodeImage(std::string_view bytes) { return decode(bytes).image; }

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  prepareDecoders();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!written) logf("%s: cannot write the picture (%s)", path.c_str(), SDL_GetError());
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace engine
