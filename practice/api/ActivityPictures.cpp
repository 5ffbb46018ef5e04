#include "practice/api/ActivityPictures.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "practice/api/Pictures.h"

namespace practice {
namespace {

constexpr uint32_t kWidth = 640;
constexpr uint32_t kHeight = 320;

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

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

Rgba colourOf(uint32_t rgb) { return {double((rgb >> 16) & 0xff), double((rgb >> 8) & 0xff), double(rgb & 0xff), 1}; }

Rgba blend(Rgba under, Rgba over, double amount) {
  amount = std::clamp(amount, 0.0, 1.0);
  return {under.r + (over.r - under.r) * amount, under.g + (over.g - under.g) * amount,
          under.b + (over.b - under.b) * amount, under.a};
}

/// A gold coin of radius `r` at (cx, cy): its rim, its face and the ring stamped in it, with a soft edge.
Rgba coin(Rgba under, double x, double y, double cx, double cy, double r) {
  const double d = std::hypot(x - cx, y - cy);
  if (d > r + 1) return under;
  const double edge = std::clamp(r + 1 - d, 0.0, 1.0);
  const double light = std::clamp(1.0 - (y - (cy - r)) / (2 * r), 0.0, 1.0);
  Rgba face = blend(Rgba{232, 150, 28}, Rgba{255, 233, 140}, light);
  if (d > r * 0.86) face = blend(face, Rgba{150, 80, 10}, 0.55);
  if (d > r * 0.55 && d < r * 0.63) face = blend(face, Rgba{170, 96, 14}, 0.6);
  return blend(under, face, edge);
}

/// One pixel of the banner: the activity's two colours from top to bottom, a glow at its upper left, a heap of
/// gold coins at its right and confetti over all, inside rounded corners.
Rgba bannerPixel(const Activity& activity, double x, double y) {
  const double w = kWidth, h = kHeight;
  Rgba pixel = blend(colourOf(activity.topColour), colourOf(activity.bottomColour), y / h);
  const double glow = std::exp(-(std::pow((x - w * 0.3) / (w * 0.35), 2) + std::pow((y - h * 0.3) / (h * 0.45), 2)));
  pixel = blend(pixel, Rgba{255, 255, 255}, glow * 0.28);
  // Diagonal rays from the heap, faint.
  const double angle = std::atan2(y - h * 0.75, x - w * 0.78);
  if (std::fmod(angle + 7, 0.35) < 0.12) pixel = blend(pixel, Rgba{255, 240, 200}, 0.08);
  const struct {
    double cx, cy, r;
  } heap[] = {{0.70, 0.86, 0.13}, {0.86, 0.84, 0.14}, {0.78, 0.70, 0.15}, {0.93, 0.62, 0.10}, {0.64, 0.60, 0.09}};
  for (const auto& c : heap) pixel = coin(pixel, x, y, w * c.cx, h * c.cy, h * c.r);
  // Confetti: a few dozen small squares in the game colours, the same for an activity every time.
  uint32_t seed = static_cast<uint32_t>(activity.id) * 2'654'435'761u;
  const Rgba confetti[] = {{255, 217, 94}, {79, 180, 255}, {63, 214, 160}, {216, 116, 255}, {255, 138, 74}};
  for (int i = 0; i < 36; ++i) {
    seed = seed * 1'664'525u + 1'013'904'223u;
    const double cx = (seed >> 8) % kWidth, cy = (seed >> 4) % (kHeight / 2);
    if (std::abs(x - cx) < 4 && std::abs(y - cy) < 4) pixel = blend(pixel, confetti[i % 5], 0.85);
  }
  // Rounded corners.
  const double radius = 24;
  const double dx = std::max({radius - x, x - (w - 1 - radius), 0.0});
  const double dy = std::max({radius - y, y - (h - 1 - radius), 0.0});
  pixel.a = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
  return pixel;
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
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  putChunk(png, "IHDR", header);
  std::string rows;
  rows.reserve((kWidth * 4 + 1) * kHeight);
  for (uint32_t y = 0; y < kHeight; ++y) {
    rows += '\0';  // no filter
    for (uint32_t x = 0; x < kWidth; ++x) {
      const Rgba pixel = bannerPixel(activity, x + 0.5, y + 0.5);
      for (double channel : {pixel.r, pixel.g, pixel.b, pixel.a * 255}) {
        rows += static_cast<char>(static_cast<uint8_t>(std::clamp(channel, 0.0, 255.0)));
      }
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
