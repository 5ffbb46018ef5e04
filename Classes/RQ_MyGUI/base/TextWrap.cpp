#include "RQ_MyGUI/base/TextWrap.h"

#include <algorithm>
#include <bit>

namespace kit {

int utf8Length(unsigned char first) {
  if ((first & 0x80) == 0) return 1;
  return std::countl_one(first);
}

std::size_t characterLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  auto length = static_cast<std::size_t>(utf8Length(static_cast<unsigned char>(text[at])));
  return std::min(length, text.size() - at);
}

std::string breakBefore(std::string_view text, int columns) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = characterLength(text, at);
    width += length == 1 ? 1 : 2;
    if (width >= columns) {
      out += '\n';
      width = length == 1 ? 1 : 2;
    }
    out.append(text.substr(at, length));
    at += length;
  }
  return out;
}

}  // namespace kit
