#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded pixels: straight-alpha RGBA, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// Readies the decoders of both formats, once. The picture library records which it has readied without a lock, so
/// the thread that hands decodings to others calls this before the first.
void prepareDecoders();
/// Decodes PNG or JPEG by looking at the bytes. Anything else, and anything broken, gives nothing and one log line
/// naming `name`.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view name);
/// The same without the log line, for a caller that reports the failure later itself. Safe on any thread.
std::optional<Image> tryDecodeImage(std::string_view bytes);

/// Writes straight-alpha RGBA, top row first, as a PNG; false (and one log line) when it cannot.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
