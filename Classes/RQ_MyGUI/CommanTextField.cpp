#include "RQ_MyGUI/CommanTextField.h"

#include "RQ_MyGUI/base/TextWrap.h"
#include "core/bridge/DeviceInfo.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/ui/Utf8.h"

CommanTextField* CommanTextField::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                           float fontSize) {
  auto* field = engine::createWith<CommanTextField>();
  if (!field) return nullptr;
  field->initWithPlaceHolder(placeholder ? placeholder : "", fontName ? fontName : "", fontSize);
  return field;
}

bool CommanTextField::init() {
  engine::TouchListener* listener = engine::TouchListener::create();
  listener->setPriority(kTouchPriority);
  listener->setSwallowTouches(false);
  listener->onBegan = [this](engine::Touch* touch) { return touchBegan(touch); };
  addTouchListener(listener);
  return true;
}

void CommanTextField::setInputEnable(bool enabled) {
  inputEnabled_ = enabled;
  if (!enabled) closeIME();
}

void CommanTextField::setKeyBoardTipMode(bool on, const std::string& tipText) {
  tipMode_ = on;
  tipText_ = tipText;
}

void CommanTextField::setStringDisplaySize(engine::Size size) {
  displaySize_ = size;
  setDimensions(size.width, size.height);
}

bool CommanTextField::insideTextArea(engine::Touch* touch) const {
  engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  return engine::Rect({0, 0}, displaySize_).contains(point);
}

bool CommanTextField::touchBegan(engine::Touch* touch) {
  if (inputEnabled_ && insideTextArea(touch)) {
    openIME();
    return true;
  }
  if (!inputEnabled_ || autoClose_) closeIME();
  return false;
}

// The platform's keyboard kinds, tip text and self-closing are not offered on this platform: the choice is kept,
// and the keyboard is the device's own.
void CommanTextField::openIME() {
  attachWithIME();
  keyboardShown_ = true;
}

void CommanTextField::closeIME() {
  keyboardShown_ = false;
  detachWithIME();
}

void CommanTextField::editReturn() {
  closeIME();
  onReturn_(0);
}

void CommanTextField::insertText(std::string_view text) {
  if (!isAttached()) return;
  const std::size_t lineBreak = text.find_first_of("\r\n");
  std::string typed = text_ + std::string(text.substr(0, lineBreak));
  // With no length set, nothing is kept.
  setString(kit::prefixWithin(typed, static_cast<int>(2 * maxLength)));
  if (lineBreak != std::string_view::npos) editReturn();
}

void CommanTextField::deleteBackward() {
  if (!isAttached() || text_.empty()) return;
  setString(engine::utf8DropLast(text_));
}

void CommanTextField::update(float) {
  if (DeviceInfo::isIMEOpen() != 0) return;
  unscheduleUpdate();
  onReturn_(0);
}
