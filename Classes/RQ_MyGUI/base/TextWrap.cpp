/*
 * Cuts UTF-8 text by display columns, walking it one character at a time. The three wrapping
 * functions share one loop: `characterLength` gives the byte count, `columnsOf` turns that into a
 * width, and the whole character is copied or skipped, so none is split.
 */
#include "RQ_MyGUI/base/TextWrap.h"

#include <algorithm>
#include <bit>

namespace kit {

int utf8Length(unsigned char first) {
  if ((first & 0x80) == 0) return 1;
  // 0xE4 is 11100100, so 3. A stray continuation byte such as 0x80 gives 1, never 0, which keeps
  // the callers' loops moving.
  return std::countl_one(first);
}

std::size_t characterLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  auto length = static_cast<std::size_t>(utf8Length(static_cast<unsigned char>(text[at])));
  return std::min(length, text.size() - at);
}

namespace {
int columnsOf(std::size_t length) { return length == 1 ? 1 : 2; }
}  // namespace

std::string breakBefore(std::string_view text, int columns) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = characterLength(text, at);
    width += columnsOf(length);
    if (width >= columns) {
      out += '\n';
      // The character just moved down already counts towards the new line.
      width = columnsOf(length);
    }
    out.append(text.substr(at, length));
    at += length;
  }
  return out;
}

std::string breakAfter(std::string_view text, int columns) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = characterLength(text, at);
    out.append(text.substr(at, length));
    at += length;
    width += columnsOf(length);
    if (width >= columns) {
      out += '\n';
      width = 0;
    }
  }
  return out;
}

std::string_view prefixWithin(std::string_view text, int columns) {
  int width = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = characterLength(text, at);
    // Tested before adding: with 3 columns, a second wide character would make 4, so the prefix
    // ends after the first.
    if (width + columnsOf(length) > columns) break;
    width += columnsOf(length);
    at += length;
  }
  return text.substr(0, at);
}

}  // namespace kit
