#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A bitmap font file: JSON {"texture", "lineHeight", "base", "glyphs": {"<code point>": [x, y, w, h, xoffset,
/// yoffset, xadvance]}}, its picture beside it. Loaded once per path.
class BitmapFont {
 public:
  struct Glyph {
    Rect source;
    float xOffset = 0, yOffset = 0, advance = 0;
  };

  /// Null, with one log line or a missing entry, when the file or its picture is missing or malformed.
  static std::shared_ptr<const BitmapFont> load(std::string_view path);

  Texture* texture() const { return texture_.get(); }
  float lineHeight() const { return lineHeight_; }
  const Glyph* glyph(char32_t code) const {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
  }

 private:
  RefPtr<Texture> texture_;
  float lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

/// Decodes the next UTF-8 character at `i`, moving past it; a broken byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

}  // namespace engine
