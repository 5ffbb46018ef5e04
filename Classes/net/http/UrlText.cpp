#include "net/http/UrlText.h"

#include <cctype>

namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool mayStand(unsigned char c, UrlPlace place) {
  if (c <= 0x20 || c >= 0x7F) return false;
  switch (c) {
    case '"':
    case '<':
    case '>':
    case '\\':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}': return false;
    case '#': return place == UrlPlace::Whole;
    case '?': return place != UrlPlace::Path;
    // A form decoder reads '+' in a value as a space.
    case '&':
    case '+': return place != UrlPlace::QueryValue;
    default: return true;
  }
}

}  // namespace

std::string escapeForUrl(std::string_view text, UrlPlace place) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    bool keep = c == '%' ? i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2]) : mayStand(c, place);
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

bool isSafePictureName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // Any ".." step, with either separator, could leave the folder.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}
