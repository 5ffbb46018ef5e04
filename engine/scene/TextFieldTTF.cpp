/*
 * Keeps typed text and a placeholder apart and shows whichever applies through the inherited
 * label. Each change to the text, the placeholder or a colour ends in show(), which picks string
 * and colour by whether text_ is empty. The attached_ flag gates typed input: insertText and
 * deleteBackward do nothing while it is false, and onExit detaches so that a field off the scene
 * holds no focus.
 */
#include "engine/scene/TextFieldTTF.h"

#include "engine/director/Director.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
KeyDispatcher& keys() { return Director::getInstance()->getKeyDispatcher(); }
}  // namespace

TextFieldTTF* TextFieldTTF::create(std::string_view placeholder, std::string_view fontName, float fontSize) {
  auto* field = new TextFieldTTF();
  if (!field->initWithPlaceHolder(placeholder, fontName, fontSize)) {
    field->release();
    return nullptr;
  }
  return static_cast<TextFieldTTF*>(field->autorelease());
}

bool TextFieldTTF::initWithPlaceHolder(std::string_view placeholder, std::string_view fontName, float fontSize) {
  setSystemFontName(fontName);
  setSystemFontSize(fontSize);
  placeholder_ = placeholder;
  show();
  return true;
}

void TextFieldTTF::show() {
  const bool empty = text_.empty();
  Label::setTextColor(empty ? placeholderColor_ : textColor_);
  Label::setString(empty ? placeholder_ : text_);
}

void TextFieldTTF::setString(std::string_view text) {
  text_ = text;
  show();
}

void TextFieldTTF::setPlaceHolder(std::string_view text) {
  placeholder_ = text;
  show();
}

void TextFieldTTF::setColorSpaceHolder(Color4B color) {
  placeholderColor_ = color;
  show();
}

void TextFieldTTF::setTextColor(Color4B color) {
  textColor_ = color;
  show();
}

bool TextFieldTTF::attachWithIME() {
  if (attached_) return false;
  attached_ = true;
  keys().setTextFocus(this);
  didAttach();
  return true;
}

bool TextFieldTTF::detachWithIME() {
  if (!attached_) return false;
  // Cleared before the focus is released, so that an onFocusLost arriving from that call returns
  // at once and didDetach runs once.
  attached_ = false;
  keys().releaseTextFocus(this);
  didDetach();
  return true;
}

void TextFieldTTF::onFocusLost() {
  if (!attached_) return;
  attached_ = false;
  didDetach();
}

void TextFieldTTF::onExit() {
  detachWithIME();
  Label::onExit();
}

void TextFieldTTF::insertText(std::string_view text) {
  if (!attached_) return;
  // "ab\ncd" appends "ab", drops the rest and detaches; without a break the position is npos and
  // substr takes the whole text.
  const std::size_t lineBreak = text.find_first_of("\r\n");
  text_ += text.substr(0, lineBreak);
  show();
  if (lineBreak != std::string_view::npos) detachWithIME();
}

void TextFieldTTF::deleteBackward() {
  if (!attached_ || text_.empty()) return;
  text_ = utf8DropLast(text_);
  show();
}

}  // namespace engine
