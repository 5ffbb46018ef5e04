/*
 * Edits a line of text fed by the key dispatcher and shows it in a label. text_ holds what has
 * been typed and composing_ what the input method has not yet settled; show() joins them, applies
 * the mask or placeholder, and resizes the widget. Keyboard input is ignored unless attached_ is
 * set, which attachWithIME() does and detachWithIME() or onFocusLost() undoes. Events go out
 * through fireEvent() after the state has changed.
 */
#include "engine/ui/TextField.h"

#include "engine/director/Director.h"
#include "engine/ui/Utf8.h"

namespace engine {

TextField* TextField::create() { return createWith<TextField>(); }

TextField* TextField::create(std::string_view placeholder, std::string_view fontName, float fontSize) {
  TextField* field = create();
  field->setFontName(fontName);
  field->setFontSize(fontSize);
  field->setPlaceHolder(placeholder);
  return field;
}

bool TextField::init() {
  Widget::init();
  setTouchEnabled(true);
  label_ = Label::createWithSystemFont("", "", 24);
  addRenderer(label_.get());
  show();
  return true;
}

TextField::~TextField() = default;

namespace {
KeyDispatcher& keys() { return Director::getInstance()->getKeyDispatcher(); }
}  // namespace

std::size_t TextField::getStringLength() const { return utf8Length(text_); }

void TextField::setString(std::string_view text) {
  text_ = maxLength_ > 0 ? utf8Prefix(text, static_cast<std::size_t>(maxLength_)) : text;
  show();
}

void TextField::setPlaceHolder(std::string_view text) {
  placeholder_ = text;
  show();
}

void TextField::setPlaceHolderColor(Color4B color) {
  placeholderColor_ = color;
  show();
}

void TextField::setTextColor(Color4B color) {
  textColor_ = color;
  show();
}

void TextField::setFontSize(float size) {
  label_->setSystemFontSize(size);
  show();
}

void TextField::setTextAreaSize(Size size) {
  label_->setDimensions(size.width, size.height);
  show();
}

void TextField::setMaxLength(int characters) {
  maxLength_ = std::max(characters, 0);
  // Sets the current text again to cut it to the new limit: with a limit of 3, "hello" becomes
  // "hel".
  setString(text_);
}

void TextField::setPasswordEnabled(bool enabled) {
  password_ = enabled;
  show();
}

void TextField::setPasswordStyleText(std::string_view mask) {
  mask_ = mask;
  show();
}

void TextField::setInputEnabled(bool enabled) {
  inputEnabled_ = enabled;
  if (!enabled) detachWithIME();
}

void TextField::show() {
  std::string shown;
  const std::string whole = text_ + composing_;
  // Unsettled text counts too, so the placeholder goes away as soon as a composition starts.
  if (whole.empty()) {
    shown = placeholder_;
    label_->setTextColor(placeholderColor_);
  } else {
    if (password_) {
      // One mask per character, not per byte: "ab" with "c" being composed shows "***".
      for (std::size_t i = utf8Length(whole); i > 0; --i) shown += mask_;
    } else {
      shown = whole;
    }
    label_->setTextColor(textColor_);
  }
  label_->setString(shown);
  adaptSizeTo(label_->getContentSize());
  onSizeChanged();
}

void TextField::setComposition(std::string_view text) {
  if (!attached_ || text == composing_) return;
  composing_ = text;
  show();
}

void TextField::onSizeChanged() { label_->setPosition(getContentSize().width / 2, getContentSize().height / 2); }

void TextField::attachWithIME() {
  if (attached_ || !inputEnabled_) return;
  attached_ = true;
  keys().setTextFocus(this);
  fireEvent(EventType::AttachWithIME);
}

void TextField::detachWithIME() {
  if (!attached_) return;
  // Cleared before the focus is released, so if that leads back into onFocusLost(), it returns at
  // once and the event is sent only once.
  attached_ = false;
  dropComposition();
  keys().releaseTextFocus(this);
  fireEvent(EventType::DetachWithIME);
}

// Like detachWithIME(), but without releasing the focus, which is already lost.
void TextField::onFocusLost() {
  if (!attached_) return;
  attached_ = false;
  dropComposition();
  fireEvent(EventType::DetachWithIME);
}

void TextField::insertText(std::string_view utf8) {
  if (!attached_) return;
  // Text after the first line break is dropped: "12\n34" inserts "12" and then acts as the return
  // key.
  const std::size_t lineBreak = utf8.find_first_of("\r\n");
  std::string_view typed = utf8.substr(0, lineBreak);
  std::string accepted;
  if (numeric_) {
    for (char c : typed) {
      // "1a.5" becomes "1.5"; the bytes of a multibyte character never match.
      if ((c >= '0' && c <= '9') || c == '.') accepted += c;
    }
  } else {
    accepted = typed;
  }
  if (maxLength_ > 0) {
    const std::size_t have = utf8Length(text_);
    // The test keeps the unsigned subtraction from wrapping. With a limit of 5 and 3 characters
    // present, "abcd" is cut to "ab".
    const std::size_t room = have >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - have;
    accepted = utf8Prefix(accepted, room);
  }
  // Keeps the field alive up to onReturn(), even if a listener releases it.
  RefPtr<TextField> keep(this);
  // The typed text takes the place of the composition, which goes even when nothing is accepted.
  dropComposition();
  if (!accepted.empty()) {
    text_ += accepted;
    show();
    fireEvent(EventType::InsertText);
  }
  if (lineBreak != std::string_view::npos) onReturn();
}

void TextField::onReturn() {
  // As the platform's keyboard does, unless the field keeps it.
  if (closesByItself_) detachWithIME();
}

void TextField::dropComposition() {
  if (composing_.empty()) return;
  composing_.clear();
  show();
}

void TextField::deleteBackward() {
  if (!attached_ || text_.empty()) return;
  // Removes a whole character, so a two-byte letter goes in one step.
  text_ = utf8DropLast(text_);
  show();
  fireEvent(EventType::DeleteBackward);
}

void TextField::fireEvent(EventType type) {
  RefPtr<TextField> keep(this);
  // A copy, since the listener may replace listener_ while it runs.
  EventCallback listener = listener_;
  listener(this, type);
}

void TextField::onTouchEnded(Vec2 world) {
  // Tested before the base handler, which may set off code that moves or disables the field.
  const bool inside = isEnabled() && hitTest(world);
  RefPtr<TextField> keep(this);
  Widget::onTouchEnded(world);
  if (inside) attachWithIME();
}

void TextField::onExit() {
  // Gives up the keyboard first, so that keys are no longer sent to a field that has left the
  // scene.
  detachWithIME();
  Widget::onExit();
}

Widget* TextField::createCloneInstance() const { return TextField::create(); }

void TextField::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const TextField*>(source);
  setFontName(from->label_->getSystemFontName());
  setFontSize(from->label_->getSystemFontSize());
  setTextAreaSize(from->label_->getDimensions());
  // These fields are set without redrawing; setString() at the end applies the limit and shows
  // them all at once.
  placeholder_ = from->placeholder_;
  placeholderColor_ = from->placeholderColor_;
  textColor_ = from->textColor_;
  mask_ = from->mask_;
  hint_ = from->hint_;
  maxLength_ = from->maxLength_;
  password_ = from->password_;
  numeric_ = from->numeric_;
  inputEnabled_ = from->inputEnabled_;
  closesByItself_ = from->closesByItself_;
  listener_ = from->listener_;
  setString(from->text_);
}

}  // namespace engine
