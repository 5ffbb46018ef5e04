#include "engine/scene/Label.h"

#include <fstream>
#include <iterator>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

// A minimal label until the renderer's own lands: it measures by character class and draws nothing.
namespace {
std::vector<uint32_t> codePoints(std::string_view text) {
  std::vector<uint32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    auto byte = static_cast<uint8_t>(text[i]);
    std::size_t length = byte < 0x80 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
    length = std::min(length, text.size() - i);
    uint32_t point = length == 1 ? byte : byte & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3f);
    points.push_back(point);
    i += length;
  }
  return points;
}
}  // namespace

Label* Label::createWithSystemFont(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                                   TextHAlign hAlign, TextVAlign vAlign) {
  auto* label = new Label();
  label->fontName_ = fontName;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  label->text_ = text;
  label->measure();
  label->autorelease();
  return label;
}

Label* Label::createWithBMFont(std::string_view fnt, std::string_view text) {
  auto* label = new Label();
  label->autorelease();
  if (!label->setBMFontFilePath(fnt)) return nullptr;
  label->setString(text);
  return label;
}

Label* Label::createWithCharMap(std::string_view png, int itemWidth, int itemHeight, int) {
  Texture* texture = TextureCache::getInstance()->addImage(png);
  if (!texture) {
    Missing::record(Missing::Kind::File, png);
    return nullptr;
  }
  auto* label = new Label();
  label->atlas_ = texture;
  label->itemWidth_ = itemWidth;
  label->itemHeight_ = itemHeight;
  label->autorelease();
  return label;
}

bool Label::setBMFontFilePath(std::string_view fnt) {
  std::ifstream in{std::string(fnt), std::ios::binary};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto font = parseJson(text);
  if (!font) {
    Missing::record(Missing::Kind::Font, fnt);
    return false;
  }
  JsonView view(*font);
  fnt_ = fnt;
  advances_.clear();
  lineHeight_ = static_cast<float>(view["lineHeight"].asDouble());
  JsonView glyphs = view["glyphs"];
  for (const std::string& key : glyphs.keys()) {
    advances_[static_cast<uint32_t>(std::stoul(key))] = static_cast<float>(glyphs[key][6].asDouble());
  }
  measure();
  return true;
}

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  measure();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = {width, height};
  measure();
}

void Label::setSystemFontSize(float size) {
  fontSize_ = size;
  measure();
}

void Label::enableOutline(Color4B, int) {}

void Label::measure() {
  const auto points = codePoints(text_);
  if (atlas_) {
    setContentSize({static_cast<float>(itemWidth_ * static_cast<int>(points.size())), static_cast<float>(itemHeight_)});
    return;
  }
  const bool bitmap = !fnt_.empty();
  const float lineHeight = bitmap ? lineHeight_ : fontSize_ * 1.25f;
  float widest = 0, line = 0;
  int lines = 1;
  for (uint32_t point : points) {
    if (point == '\n') {
      widest = std::max(widest, line), line = 0, ++lines;
      continue;
    }
    float advance =
        bitmap ? (advances_.contains(point) ? advances_[point] : 0.f) : (point < 0x80 ? fontSize_ / 2 : fontSize_);
    if (dimensions_.width > 0 && line + advance > dimensions_.width && line > 0) {
      widest = std::max(widest, line), line = 0, ++lines;
    }
    line += advance;
  }
  widest = std::max(widest, line);
  setContentSize({dimensions_.width > 0 ? dimensions_.width : widest,
                  dimensions_.height > 0 ? dimensions_.height : lines * lineHeight});
}

}  // namespace engine
