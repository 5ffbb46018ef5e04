#include "practice/transport/Frame.h"

namespace practice {

void scramble(std::string& text, uint8_t key) {
  for (char& byte : text) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ key);
}

std::string encodeFrame(std::string_view plainBody, uint8_t key) {
  auto size = static_cast<uint32_t>(plainBody.size());
  std::string frame;
  frame.reserve(4 + plainBody.size());
  for (int shift = 0; shift < 32; shift += 8) frame += static_cast<char>((size >> shift) & 0xff);
  std::string body(plainBody);
  scramble(body, key);
  return frame + body;
}

std::optional<std::string> FrameReader::next() {
  if (broken_ || pending_.size() < 4) return std::nullopt;
  uint32_t size = 0;
  for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<uint8_t>(pending_[i]);
  if (size < 1 || size > kMaxFrameBody) {
    broken_ = true;
    pending_.clear();
    return std::nullopt;
  }
  if (pending_.size() < 4 + size) return std::nullopt;
  std::string body = pending_.substr(4, size);
  pending_.erase(0, 4 + size);
  scramble(body, key_);
  return body;
}

}  // namespace practice
