#include "practice/api/ActivityPictures.h"

#include <system_error>
#include <vector>

#include "practice/api/Pictures.h"

namespace practice {
namespace {

constexpr uint32_t kWidth = 640;
constexpr uint32_t kHeight = 320;
// Shades from the top colour to the bottom one; a palette keeps the uncompressed file small.
constexpr int kShades = 32;

uint32_t crc32(std::string_view bytes) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void putChunk(std::string& out, std::string_view type, const std::string& body) {
  putBigEndian(out, static_cast<uint32_t>(body.size()));
  std::string typed = std::string(type) + body;
  out += typed;
  putBigEndian(out, crc32(typed));
}

/// The zlib stream of `raw` in stored blocks: no compression, so no deflate is needed.
std::string storedZlib(const std::string& raw) {
  std::string out = "\x78\x01";
  constexpr size_t kBlock = 65'535;
  for (size_t start = 0; start < raw.size() || start == 0; start += kBlock) {
    size_t size = std::min(kBlock, raw.size() - start);
    bool last = start + size >= raw.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(size & 0xff);
    out += static_cast<char>(size >> 8);
    out += static_cast<char>(~size & 0xff);
    out += static_cast<char>((~size >> 8) & 0xff);
    out.append(raw, start, size);
    if (last) break;
  }
  uint32_t a = 1;
  uint32_t b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65'521;
    b = (b + a) % 65'521;
  }
  putBigEndian(out, (b << 16) | a);
  return out;
}

uint8_t mix(uint32_t top, uint32_t bottom, int shift, int shade) {
  int from = static_cast<int>((top >> shift) & 0xff);
  int to = static_cast<int>((bottom >> shift) & 0xff);
  return static_cast<uint8_t>(from + (to - from) * shade / (kShades - 1));
}

}  // namespace

const Activity* findActivity(int id) {
  for (const auto& activity : kActivities) {
    if (activity.id == id) return &activity;
  }
  return nullptr;
}

std::string activityPicture(const Activity& activity) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  putBigEndian(header, kWidth);
  putBigEndian(header, kHeight);
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8-bit palette, no interlace
  putChunk(png, "IHDR", header);
  std::string palette;
  for (int shade = 0; shade < kShades; ++shade) {
    for (int shift : {16, 8, 0})
      palette += static_cast<char>(mix(activity.topColour, activity.bottomColour, shift, shade));
  }
  putChunk(png, "PLTE", palette);
  std::string rows;
  rows.reserve((kWidth + 1) * kHeight);
  for (uint32_t y = 0; y < kHeight; ++y) {
    rows += '\0';  // no filter
    for (uint32_t x = 0; x < kWidth; ++x) {
      // A gradient with a lighter band across its middle, so that the banner is not a flat block.
      int shade = static_cast<int>(y * kShades / kHeight);
      bool band = y > kHeight * 2 / 5 && y < kHeight * 3 / 5 && (x / 16) % 2 == 0;
      rows += static_cast<char>(band ? std::max(0, shade - 8) : shade);
    }
  }
  putChunk(png, "IDAT", storedZlib(rows));
  putChunk(png, "IEND", "");
  return png;
}

void writeActivityPictures(const std::filesystem::path& folder) {
  for (const auto& activity : kActivities) {
    std::filesystem::path file = folder / (std::to_string(activity.id) + ".png");
    std::error_code error;
    if (!std::filesystem::exists(file, error)) writeFileAtomically(file, activityPicture(activity));
  }
}

}  // namespace practice
