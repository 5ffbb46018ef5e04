/*
 * Shows text from one of three sources: system text rendered to a picture, a bitmap font, or a
 * grid of equal cells. Setters that affect the layout call rebuild, which works out the content
 * size at once, so callers can place the label before it is drawn. The glyph kinds also lay out
 * their quads then, while system text is only measured and gets its pixels at the next draw.
 */
#include "engine/scene/Label.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Quads.h"

namespace engine {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }
Label::~Label() = default;

Label* Label::create() { return createWithSystemFont("", "Arial", 20); }

Label* Label::createWithSystemFont(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                                   HAlign hAlign, VAlign vAlign) {
  auto* label = static_cast<Label*>((new Label())->autorelease());
  label->text_ = text;
  label->fontName_ = fontName;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  label->rebuild();
  return label;
}

Label* Label::createWithBMFont(std::string_view fntPath, std::string_view text, HAlign hAlign) {
  auto font = BitmapFont::load(fntPath);
  if (!font) return nullptr;
  auto* label = static_cast<Label*>((new Label())->autorelease());
  label->kind_ = Kind::Bitmap;
  label->font_ = std::move(font);
  label->fntPath_ = fntPath;
  label->text_ = text;
  label->hAlign_ = hAlign;
  label->rebuild();
  return label;
}

Label* Label::createWithCharMap(std::string_view picturePath, int glyphWidth, int glyphHeight, int firstChar) {
  Texture* texture = TextureCache::getInstance()->addImage(picturePath);
  // The cell size must be positive because rebuildCharMap divides by it.
  if (!texture || glyphWidth <= 0 || glyphHeight <= 0) return nullptr;
  auto* label = static_cast<Label*>((new Label())->autorelease());
  label->kind_ = Kind::CharMap;
  label->texture_ = texture;
  label->glyphWidth_ = glyphWidth;
  label->glyphHeight_ = glyphHeight;
  label->firstChar_ = firstChar;
  label->rebuild();
  return label;
}

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  rebuild();
}

void Label::setSystemFontName(std::string_view name) {
  if (name == fontName_) return;
  fontName_ = name;
  rebuild();
}

void Label::setSystemFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  rebuild();
}

void Label::setDimensions(float width, float height) {
  if (Size{width, height} == dimensions_) return;
  dimensions_ = {width, height};
  rebuild();
}

void Label::setHorizontalAlignment(HAlign align) { setAlignment(align, vAlign_); }
void Label::setVerticalAlignment(VAlign align) { setAlignment(hAlign_, align); }

void Label::setAlignment(HAlign h, VAlign v) {
  if (h == hAlign_ && v == vAlign_) return;
  hAlign_ = h;
  vAlign_ = v;
  rebuild();
}

void Label::setTextColor(Color4B color) {
  if (color == textColor_) return;
  textColor_ = color;
  rebuild();
}

void Label::enableOutline(Color4B color, int size) {
  outlineColor_ = color;
  // A negative size counts as no outline.
  outlineSize_ = std::max(0, size);
  rebuild();
}

void Label::enableShadow(Color4B color, Size offset) {
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
  rebuild();
}

void Label::disableEffect() {
  outlineSize_ = 0;
  shadow_ = false;
  rebuild();
}

bool Label::setBMFontFilePath(std::string_view fntPath) {
  auto font = BitmapFont::load(fntPath);
  // On failure the label keeps its present kind, font and text.
  if (!font) return false;
  kind_ = Kind::Bitmap;
  font_ = std::move(font);
  fntPath_ = fntPath;
  rebuild();
  return true;
}

void Label::setBlendMode(BlendMode blend) {
  // The blend mode is read only when drawing, so no new layout is needed.
  blend_ = blend;
  markChanged();
}

void Label::rebuild() {
  // Glyphs and the stale flag are reset for each kind, since a label may have changed from system
  // text to a bitmap font.
  glyphs_.clear();
  stale_ = false;
  switch (kind_) {
    case Kind::System: rebuildSystem(); break;
    case Kind::Bitmap: rebuildBitmap(); break;
    case Kind::CharMap: rebuildCharMap(); break;
  }
  markChanged();
}

TextStyle Label::systemStyle() const {
  TextStyle style;
  style.fontName = fontName_;
  style.fontSize = fontSize_;
  style.dimensions = dimensions_;
  style.hAlign = hAlign_;
  style.vAlign = vAlign_;
  style.color = textColor_;
  style.outline = outlineSize_;
  style.outlineColor = outlineColor_;
  style.shadow = shadow_;
  style.shadowColor = shadowColor_;
  style.shadowOffset = {shadowOffset_.width, shadowOffset_.height};
  return style;
}

// Measures without rendering, so several setters called before a frame cost one rendering between
// them. The old slot and texture are dropped here, as they show the former text.
void Label::rebuildSystem() {
  const RenderedText measured = measureText(text_, systemStyle());
  lineCount_ = measured.lines;
  textureOrigin_ = measured.origin;
  slot_ = TextSlot();
  texture_ = RefPtr<Texture>();
  // Text that measures to nothing is not marked stale; with no texture either, draw returns early.
  stale_ = measured.width > 0 && measured.height > 0;
  setContentSize(measured.size);
}

void Label::renderSystem() {
  // Cleared before the result is known, so that a rendering that yields no pixels is not tried
  // again every frame.
  stale_ = false;
  RenderedText rendered = renderText(text_, systemStyle());
  if (rendered.rgba.empty()) return;
  slot_ = TextSlot::place(rendered.width, rendered.height, rendered.rgba);
  // When no slot could be had, the text gets a texture of its own. The pixels are moved only in
  // that case, after `place` has read them.
  texture_ =
      slot_ ? RefPtr<Texture>(slot_.texture())
            : RefPtr<Texture>(Texture::createFromPixels(rendered.width, rendered.height, std::move(rendered.rgba)));
  textRect_ =
      slot_ ? slot_.source() : Rect(0, 0, static_cast<float>(rendered.width), static_cast<float>(rendered.height));
}

void Label::rebuildBitmap() {
  texture_ = font_->texture();
  const float lineHeight = font_->lineHeight();
  // Lay the glyphs out from the top line down, then shift each line for the alignment.
  struct Line {
    // A half-open range in `glyphs_`, so a line without glyphs has first equal to end and the
    // shifting loop skips it.
    std::size_t first, end;
    float width;
  };
  // Starting with one line gives empty text the height of a line.
  std::vector<Line> lines{{0, 0, 0}};
  float pen = 0;
  int row = 0;
  for (std::size_t i = 0; i < text_.size();) {
    const char32_t code = nextCodePoint(text_, i);
    if (code == '\n') {
      lines.back().width = pen;
      lines.push_back({glyphs_.size(), glyphs_.size(), 0});
      pen = 0;
      ++row;
      continue;
    }
    const BitmapFont::Glyph* glyph = font_->glyph(code);
    // A character the font lacks takes no room, not even an advance.
    if (!glyph) continue;
    // y grows upwards and the first line's top is 0 for now. With line height 20, a glyph 10 high
    // with yOffset 3 on the second line has its top at -23 and its origin at -33; adding the
    // height of two lines, 40, later puts the origin at 7.
    const float top = -row * lineHeight - glyph->yOffset;
    glyphs_.push_back(
        {glyph->source,
         {pen + glyph->xOffset, top - glyph->source.size.height, glyph->source.size.width, glyph->source.size.height}});
    lines.back().end = glyphs_.size();
    pen += glyph->advance;
  }
  lines.back().width = pen;
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  const float height = lineHeight * static_cast<float>(lines.size());
  for (const Line& line : lines) {
    // Lines are aligned against the widest one: beside a line of 100, one of 60 moves by 20 when
    // centred and by 40 when aligned right.
    const float shift = hAlign_ == HAlign::Left     ? 0
                        : hAlign_ == HAlign::Center ? (width - line.width) / 2
                                                    : width - line.width;
    for (std::size_t g = line.first; g < line.end; ++g) {
      glyphs_[g].place.origin.x += shift;
      glyphs_[g].place.origin.y += height;
    }
  }
  lineCount_ = static_cast<int>(lines.size());
  textureOrigin_ = {};
  setContentSize({width, height});
}

void Label::rebuildCharMap() {
  // At least one column, so that a picture narrower than a cell does not lead to a division by
  // zero below.
  const int columns = std::max(1, texture_->width() / glyphWidth_);
  const int rows = texture_->height() / glyphHeight_;
  float pen = 0;
  for (std::size_t i = 0; i < text_.size();) {
    // Widened to a signed type, so a character before `firstChar_` gives a negative index and not
    // a huge one.
    const auto index = static_cast<int64_t>(nextCodePoint(text_, i)) - firstChar_;
    const auto w = static_cast<float>(glyphWidth_), h = static_cast<float>(glyphHeight_);
    if (index >= 0 && index < int64_t{columns} * rows) {
      // Cells are numbered row by row from the top. With 10 columns of 16 by 16 cells and a first
      // character of 48, 'A' (65) has index 17: row 1, column 7, source origin (112, 16).
      const int64_t row = index / columns;
      const auto column = static_cast<float>(index % columns), line = static_cast<float>(row);
      glyphs_.push_back({{column * w, line * h, w, h}, {pen, 0, w, h}});
    }
    // A character outside the grid still advances the pen and leaves a blank cell. A line break is
    // treated the same way, as this kind has a single line.
    pen += w;
  }
  lineCount_ = 1;
  textureOrigin_ = {};
  setContentSize({pen, static_cast<float>(glyphHeight_)});
}

void Label::draw(Renderer& renderer, const Affine& transform) {
  // The pixels of system text are made here, so a label that is never drawn never pays for them.
  if (stale_) renderSystem();
  if (!texture_) return;
  // The node's own colour and opacity are applied here and need no rebuild, whereas `textColor_`
  // goes into the rendered pixels through the style.
  const Color4B color = vertexColor(getColor(), getOpacity());
  if (kind_ == Kind::System) {
    // `textureOrigin_` comes from the measuring and the size from the rendering, so the quad
    // matches the picture's pixels and not the content size.
    const Rect box(textureOrigin_, textRect_.size);
    renderer.addQuad(makeQuad(transform, box, texCoordsOf(*texture_, textRect_), color), texture_.get(), blend_);
    return;
  }
  for (const Glyph& glyph : glyphs_) {
    renderer.addQuad(makeQuad(transform, glyph.place, texCoordsOf(*texture_, glyph.source), color), texture_.get(),
                     blend_);
  }
}

}  // namespace engine
