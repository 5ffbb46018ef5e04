/*
 * Puts three kinds of label into widgets and keeps each widget as large as its label. Setters that
 * can change the label's extent end in follow(), which takes over its size and centres it. Text
 * makes its label in init() and stores the string there. TextBMFont and TextAtlas have no label
 * until a font or picture is loaded, so they keep their own copy of the text and check label_
 * before using it.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Utf8.h"

namespace engine {

void LabelWidget::follow() {
  adaptSizeTo(label_->getContentSize());
  // Called directly, so the label is centred even when the widget's size stays the same.
  onSizeChanged();
}

void LabelWidget::onSizeChanged() {
  // The size can change before a label exists. In a 300 by 40 widget the label goes to (150, 20).
  if (label_) label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

Text* Text::create() { return createWith<Text>(); }

Text* Text::create(std::string_view text, std::string_view fontName, float fontSize) {
  Text* widget = create();
  widget->setFontName(fontName);
  widget->setFontSize(fontSize);
  widget->setString(text);
  return widget;
}

bool Text::init() {
  Widget::init();
  label_ = Label::createWithSystemFont("", "", 24);
  addRenderer(label_.get());
  return true;
}

void Text::setString(std::string_view text) {
  label_->setString(text);
  follow();
}

std::size_t Text::getStringLength() const { return utf8Length(label_->getString()); }

void Text::setFontName(std::string_view name) { label_->setSystemFontName(name); }

void Text::setFontSize(float size) {
  label_->setSystemFontSize(size);
  follow();
}

void Text::setTextAreaSize(Size size) {
  label_->setDimensions(size.width, size.height);
  follow();
}

void Text::enableOutline(Color4B color, int size) {
  // Kept here as well, because a clone reads the outline from these fields.
  outline_ = color;
  outlineSize_ = size;
  label_->enableOutline(color, size);
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const Text*>(source);
  setFontName(from->getFontName());
  setFontSize(from->getFontSize());
  setTextColor(from->getTextColor());
  setTextAreaSize(from->getTextAreaSize());
  setTextHorizontalAlignment(from->getTextHorizontalAlignment());
  setTextVerticalAlignment(from->getTextVerticalAlignment());
  if (from->outlineSize_ > 0) enableOutline(from->outline_, from->outlineSize_);
  // Comes last, so the closing follow() measures the text with the font, area and outline already
  // set.
  setString(from->getString());
}

TextBMFont* TextBMFont::create() { return createWith<TextBMFont>(); }

TextBMFont* TextBMFont::create(std::string_view text, std::string_view fnt) {
  TextBMFont* widget = create();
  // No label exists yet, so this only stores the text; setFntFile() then builds the label with it.
  widget->setString(text);
  widget->setFntFile(fnt);
  return widget;
}

bool TextBMFont::setFntFile(std::string_view fnt) {
  if (label_) {
    // Returns before fnt_ is changed, so the name still matches the font on show.
    if (!label_->setBMFontFilePath(fnt)) return false;
  } else {
    label_ = Label::createWithBMFont(fnt, text_);
    // label_ stays null after a failure, so the next call tries to create it again.
    if (!label_) return false;
    addRenderer(label_.get());
  }
  fnt_ = fnt;
  follow();
  return true;
}

void TextBMFont::setString(std::string_view text) {
  text_ = text;
  if (!label_) return;
  label_->setString(text);
  follow();
}

Widget* TextBMFont::createCloneInstance() const { return TextBMFont::create(); }

void TextBMFont::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const TextBMFont*>(source);
  setString(from->text_);
  if (!from->fnt_.empty()) setFntFile(from->fnt_);
}

TextAtlas* TextAtlas::create() { return createWith<TextAtlas>(); }

TextAtlas* TextAtlas::create(std::string_view text, std::string_view charMap, int itemWidth, int itemHeight,
                             std::string_view startCharacter) {
  TextAtlas* widget = create();
  widget->setProperty(text, charMap, itemWidth, itemHeight, startCharacter);
  return widget;
}

bool TextAtlas::setProperty(std::string_view text, std::string_view charMap, int itemWidth, int itemHeight,
                            std::string_view startCharacter) {
  text_ = text;
  charMap_ = charMap;
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  start_ = startCharacter;
  // The old label goes before the new one is tried, so after a failed load nothing is shown,
  // though the text and settings are kept.
  if (label_) removeRenderer(label_.get());
  // Only the first byte of the start string counts, and an empty one means the cells begin at '0'.
  label_ = Label::createWithCharMap(charMap, itemWidth, itemHeight, start_.empty() ? '0' : start_[0]);
  if (!label_) return false;
  addRenderer(label_.get());
  setString(text);
  return true;
}

void TextAtlas::setString(std::string_view text) {
  text_ = text;
  if (!label_) return;
  label_->setString(text);
  follow();
}

Widget* TextAtlas::createCloneInstance() const { return TextAtlas::create(); }

void TextAtlas::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const TextAtlas*>(source);
  if (!from->charMap_.empty())
    setProperty(from->text_, from->charMap_, from->itemWidth_, from->itemHeight_, from->start_);
}

}  // namespace engine
