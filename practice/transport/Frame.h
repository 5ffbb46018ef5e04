#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

/// The socket frame: a 4-byte little-endian body length, then the body, every byte XOR-ed with the scramble byte.
/// A receiver accepts bodies of 1 to 65,536 bytes; any other length means the peer is broken.
constexpr uint32_t kMaxFrameBody = 65'536;

/// XORs every byte with `scramble`; doing it twice gives the text back.
void scramble(std::string& text, uint8_t key);

/// The whole frame of one plain body.
std::string encodeFrame(std::string_view plainBody, uint8_t key);

/// Cuts frames out of a byte stream that may arrive split at any byte. Bodies come out unscrambled.
class FrameReader {
 public:
  explicit FrameReader(uint8_t key) : key_(key) {}

  void feed(std::string_view bytes) { pending_.append(bytes); }
  /// The next whole body, or null when more bytes are needed or the stream is broken (see `broken`).
  std::optional<std::string> next();
  /// A length outside 1..65,536 was read; nothing after it can be trusted.
  bool broken() const { return broken_; }

 private:
  uint8_t key_;
  std::string pending_;
  bool broken_ = false;
};

}  // namespace practice
