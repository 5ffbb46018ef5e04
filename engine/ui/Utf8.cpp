/*
 * Steps through UTF-8 by character; every function relies on utf8CharacterLength(), which returns
 * at least 1, so the loops always advance.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace engine {

// `at` must lie inside the text. A stray, broken or cut-off sequence counts as one byte.
std::size_t utf8CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
  if (at + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<uint8_t>(text[at + k]) & 0xc0) != 0x80) return 1;
  }
  return length;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += utf8CharacterLength(text, at)) ++count;
  return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (; at < text.size() && characters > 0; --characters) at += utf8CharacterLength(text, at);
  return text.substr(0, at);
}

std::string_view utf8DropLast(std::string_view text) {
  std::size_t last = 0;
  // Ends with the start of the last character: "aé" has starts 0 and 1, leaving "a".
  for (std::size_t at = 0; at < text.size(); at += utf8CharacterLength(text, at)) last = at;
  return text.substr(0, last);
}

}  // namespace engine
