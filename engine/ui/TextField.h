#pragma once

#include "engine/input/KeyDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A one-line text input. A tap attaches it to the keyboard (when input is on), so that typed text arrives here;
/// a line break or `detachWithIME` closes the keyboard. Lengths count characters, not bytes. In numeric mode only
/// digits and the decimal point are taken. Text set by code is cut to the maximum length too, but reports nothing.
class TextField : public Widget, public TextReceiver {
 public:
  enum class EventType { AttachWithIME, DetachWithIME, InsertText, DeleteBackward };
  using EventCallback = Callback<void(Widget*, EventType)>;

  static TextField* create();
  static TextField* create(std::string_view placeholder, std::string_view fontName, float fontSize);
  bool init() override;

  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  std::size_t getStringLength() const;
  void setPlaceHolder(std::string_view text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceHolderColor(Color4B color);
  void setTextColor(Color4B color);
  void setFontName(std::string_view name) { label_->setSystemFontName(name); }
  void setFontSize(float size);
  float getFontSize() const { return label_->getSystemFontSize(); }
  void setTextAreaSize(Size size);
  void setTextHorizontalAlignment(HAlign align) { label_->setHorizontalAlignment(align); }
  /// Characters; 0 for no limit.
  void setMaxLength(int characters);
  int getMaxLength() const { return maxLength_; }
  void setPasswordEnabled(bool enabled);
  bool isPasswordEnabled() const { return password_; }
  void setPasswordStyleText(std::string_view mask);
  void setNumeric(bool numeric) { numeric_ = numeric; }
  bool isNumeric() const { return numeric_; }
  /// Off: taps do not open the keyboard, and an open one closes.
  void setInputEnabled(bool enabled);
  bool isInputEnabled() const { return inputEnabled_; }
  /// What the platform's keyboard may show as a hint; kept for it.
  void setKeyboardHint(std::string_view hint) { hint_ = hint; }
  const std::string& getKeyboardHint() const { return hint_; }
  /// On (the default), the return key ends the input; off, the keyboard stays until the field is closed.
  void setKeyboardClosesByItself(bool closes) { closesByItself_ = closes; }
  bool keyboardClosesByItself() const { return closesByItself_; }
  /// The text shown: the masked text, or the placeholder while empty.
  const std::string& getShownText() const { return label_->getString(); }

  void attachWithIME();
  void detachWithIME();
  bool isAttached() const { return attached_; }
  void addEventListener(EventCallback listener) { listener_ = std::move(listener); }

  void insertText(std::string_view utf8) override;
  void deleteBackward() override;
  void setComposition(std::string_view text) override;
  void onReturn() override;
  void onFocusLost() override;

  void onTouchEnded(Vec2 world) override;
  void onExit() override;

 protected:
  ~TextField() override;
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override;

 private:
  void show();
  void dropComposition();
  void fireEvent(EventType type);

  RefPtr<Label> label_;
  std::string text_;
  /// The input method's text after the typed one, until it is typed.
  std::string composing_;
  std::string placeholder_;
  std::string mask_ = "*";
  std::string hint_;
  Color4B textColor_;
  Color4B placeholderColor_{127, 127, 127, 255};
  int maxLength_ = 0;
  bool password_ = false;
  bool numeric_ = false;
  bool inputEnabled_ = true;
  bool closesByItself_ = true;
  bool attached_ = false;
  EventCallback listener_;
};

}  // namespace engine
