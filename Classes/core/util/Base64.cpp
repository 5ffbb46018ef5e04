/*
 * Implements the Base64 half of Utils: encoding packs three bytes into four 6-bit characters, and
 * decoding reverses it through a lookup table built at compile time.
 */
#include <array>

#include "core/util/Utils.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character, -1 outside the alphabet.
constexpr std::array<int, 256> kValues = [] {
  std::array<int, 256> values{};
  // Zero cannot mark a foreign character, because it is the value of "A".
  values.fill(-1);
  for (int n = 0; n < 64; ++n) values[static_cast<unsigned char>(kAlphabet[n])] = n;
  return values;
}();

}  // namespace

std::string Utils::base64_encode(const unsigned char* data, unsigned int length) {
  std::string text;
  if (data == nullptr) return text;
  text.reserve((length + 2) / 3 * 4);
  unsigned int at = 0;
  for (; at + 3 <= length; at += 3) {
    uint32_t group = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(group >> shift) & 0x3F];
  }
  // One or two bytes remain and are padded to four characters: "a" becomes "YQ==" and "ab" becomes
  // "YWI=".
  unsigned int left = length - at;
  if (left > 0) {
    uint32_t group = data[at] << 16;
    if (left == 2) group |= data[at + 1] << 8;
    text += kAlphabet[(group >> 18) & 0x3F];
    text += kAlphabet[(group >> 12) & 0x3F];
    text += left == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    text += '=';
  }
  return text;
}

std::string Utils::base64_decode(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int count = 0;
  for (unsigned char c : text) {
    int value = kValues[c];
    // Any character outside the alphabet stops the loop, a line break too; the bytes decoded so
    // far are kept.
    if (value < 0) break;  // "=" included: the padding ends the data
    group = (group << 6) | static_cast<uint32_t>(value);
    if (++count == 4) {
      bytes += static_cast<char>((group >> 16) & 0xFF);
      bytes += static_cast<char>((group >> 8) & 0xFF);
      bytes += static_cast<char>(group & 0xFF);
      group = 0;
      count = 0;
    }
  }
  // A last group of 2 or 3 characters holds 1 or 2 bytes; its leftover bits are dropped.
  if (count >= 2) {
    // Shifting to the full 24 bits lets the same byte positions serve: "YWI" becomes 0x616200,
    // giving "ab". A single leftover character has only 6 bits and yields nothing.
    group <<= 6 * (4 - count);
    bytes += static_cast<char>((group >> 16) & 0xFF);
    if (count == 3) bytes += static_cast<char>((group >> 8) & 0xFF);
  }
  return bytes;
}
