#include "engine/scene/Label.h"

#include <fstream>

#include "engine/base/Json.h"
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

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }
Label::~Label() = default;

Label* Label::createWithSystemFont(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                                   HAlign hAlign, VAlign vAlign) {
  auto* label = new Label();
  label->fontName_ = fontName;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  label->text_ = text;
  label->rebuild();
  label->autorelease();
  return label;
}

Label* Label::createWithBMFont(std::string_view fntPath, std::string_view text, HAlign hAlign) {
  auto* label = new Label();
  label->autorelease();
  label->hAlign_ = hAlign;
  if (!label->setBMFontFilePath(fntPath)) return nullptr;
  label->setString(text);
  return label;
}

Label* Label::createWithCharMap(std::string_view picturePath, int glyphWidth, int glyphHeight, int firstChar) {
  Texture* texture = TextureCache::getInstance()->addImage(picturePath);
  if (!texture) {
    Missing::record(Missing::Kind::File, picturePath);
    return nullptr;
  }
  auto* label = new Label();
  label->kind_ = Kind::CharMap;
  label->texture_ = texture;
  label->glyphWidth_ = glyphWidth;
  label->glyphHeight_ = glyphHeight;
  label->firstChar_ = firstChar;
  label->autorelease();
  return label;
}

bool Label::setBMFontFilePath(std::string_view fntPath) {
  std::ifstream in{std::string(fntPath), std::ios::binary};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!parseJson(text)) {
    Missing::record(Missing::Kind::Font, fntPath);
    return false;
  }
  kind_ = Kind::Bitmap;
  fntPath_ = fntPath;
  rebuild();
  return true;
}

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  rebuild();
}

void Label::setSystemFontName(std::string_view name) { fontName_ = name; }

void Label::setSystemFontSize(float size) {
  fontSize_ = size;
  rebuild();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = {width, height};
  rebuild();
}

void Label::setHorizontalAlignment(HAlign align) { hAlign_ = align; }
void Label::setVerticalAlignment(VAlign align) { vAlign_ = align; }
void Label::setTextColor(Color4B color) { textColor_ = color; }

void Label::enableOutline(Color4B color, int size) {
  outlineColor_ = color;
  outlineSize_ = size;
}

void Label::draw(Renderer&, const Affine&) {}

void Label::rebuild() {
  const auto points = codePoints(text_);
  if (kind_ == Kind::CharMap) {
    setContentSize(
        {static_cast<float>(glyphWidth_ * static_cast<int>(points.size())), static_cast<float>(glyphHeight_)});
    return;
  }
  const float lineHeight = fontSize_ * 1.25f;
  float widest = 0, line = 0;
  int lines = 1;
  for (uint32_t point : points) {
    if (point == '\n') {
      widest = std::max(widest, line), line = 0, ++lines;
      continue;
    }
    const float advance = point < 0x80 ? fontSize_ / 2 : fontSize_;
    if (dimensions_.width > 0 && line + advance > dimensions_.width && line > 0) {
      widest = std::max(widest, line), line = 0, ++lines;
    }
    line += advance;
  }
  widest = std::max(widest, line);
  lineCount_ = lines;
  setContentSize({dimensions_.width > 0 ? dimensions_.width : widest,
                  dimensions_.height > 0 ? dimensions_.height : lines * lineHeight});
}

}  // namespace engine
