#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded pixels: RGBA, top row first, straight or premultiplied as asked.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// How the decoded pixels carry their alpha. Premultiplied ones are multiplied row by row as they are decoded, the
/// same bytes as `premultiplyAlpha` over the straight ones.
enum class Alpha { Straight, Premultiplied };

/// Sets the allocator up for the pictures' large blocks, once; the thread that hands decodings to others calls it
/// before the first.
void prepareDecoders();
/// Decodes PNG or JPEG by looking at the bytes. Anything else, and anything broken, gives nothing and one log line
/// naming `name`.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view name, Alpha alpha = Alpha::Straight);
/// The same without the log line, for a caller that reports the failure later itself. Safe on any thread.
std::optional<Image> tryDecodeImage(std::string_view bytes, Alpha alpha = Alpha::Straight);

/// The pixels that the header of a PNG or a JPEG claims, read as decoding reads it, before any room is taken for
/// them: for a picture that comes from elsewhere, to refuse one larger than it may be. None for anything else, and
/// for a header that decoding would refuse.
std::optional<std::uint64_t> claimedPixels(std::string_view bytes);

/// Writes straight-alpha RGBA, top row first, as a PNG; false (and one log line) when it cannot.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
