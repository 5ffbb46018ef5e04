#include <algorithm>
#include <cstring>

#include "core/util/Utils.h"

namespace {

bool isBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigitOrLower(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }

// Bytes of the UTF-8 sequence that `lead` starts; a stray continuation byte stands alone.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void Utils::del_sp(std::string& text) {
  text.resize(std::strlen(text.c_str()));
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
}

std::string Utils::UrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (unsigned char c : text) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
                 c == '.' || c == '~';
    if (plain) {
      encoded += static_cast<char>(c);
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

std::string& Utils::ltrim(std::string& text) {
  auto first = std::find_if(text.begin(), text.end(), [](char c) { return !isBlank(static_cast<unsigned char>(c)); });
  text.erase(text.begin(), first);
  return text;
}

std::string& Utils::rtrim(std::string& text) {
  auto last = std::find_if(text.rbegin(), text.rend(), [](char c) { return !isBlank(static_cast<unsigned char>(c)); });
  text.erase(last.base(), text.end());
  return text;
}

void Utils::parseName(int budget, char* out, const char* name) {
  if (out == nullptr) return;
  *out = '\0';
  if (name == nullptr) return;
  // Widths in halves: digits, lower-case letters and other single bytes 2, upper-case letters 3, a character of
  // several bytes 4. A cut never splits a character, so the text stays valid UTF-8.
  const int limit = 4 * std::max(budget, 0);
  int width = 0;
  std::size_t at = 0;
  std::size_t length = std::strlen(name);
  while (at < length) {
    auto c = static_cast<unsigned char>(name[at]);
    std::size_t bytes = c < 0x80 ? 1 : std::min(sequenceLength(c), length - at);
    int cost = c >= 0x80 ? 4 : (c >= 'A' && c <= 'Z') ? 3 : 2;
    if (width + cost > limit) break;
    std::memcpy(out, name + at, bytes);
    out += bytes;
    at += bytes;
    width += cost;
    // A sign or other single byte that fills the width ends the name there.
    if (c < 0x80 && !isDigitOrLower(c) && !(c >= 'A' && c <= 'Z') && width >= limit) break;
  }
  if (at < length) {
    std::memcpy(out, "..", 2);
    out += 2;
  }
  *out = '\0';
}
