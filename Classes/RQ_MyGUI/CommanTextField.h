#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/TextFieldTTF.h"

namespace engine {
class Touch;
}

/// A one-line text input with a length limit, counted in columns: a one-byte character is one column and any
/// longer one two, and a field of maximum length n holds 2 x n columns, so 20 letters or 10 Chinese characters
/// for n = 10. A tap inside its area opens the keyboard; the return key closes it and reports 0.
class CommanTextField : public engine::TextFieldTTF {
 public:
  static constexpr int kTouchPriority = -256;
  enum Keyboard { kDefaultKeyboard = 0, kNumberKeyboard = 1 };

  /// Null on failure; the placeholder is set when not null.
  static CommanTextField* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

  void setInputEnable(bool enabled);
  void setAutoCloseIME(bool on) { autoClose_ = on; }
  bool isKeyBoardShown() const { return keyboardShown_; }
  void setKeyBoardTipMode(bool on, const std::string& tipText);
  void setStringDisplaySize(engine::Size size);
  void setKeyBoardAutoDisappear(bool on) { autoDisappear_ = on; }
  void setTouchLevel(int level) { touchLevel_ = level; }
  int getTouchLevel() const { return touchLevel_; }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    onReturn_ = {target, method};
  }

  void openIME();
  void closeIME();
  /// Closes the keyboard and reports 0.
  void editReturn();

  void insertText(std::string_view text) override;
  void deleteBackward() override;
  void onReturn() override { editReturn(); }
  /// Once the platform reports the keyboard closed, stops and reports 0; the owner starts it.
  void update(float dt) override;

  /// Columns, as above; 0 keeps no text.
  float maxLength = 0;
  /// 0 the default keyboard, 1 the number keyboard, any other leaves the keyboard as it is.
  int keyboardKind = 9;

  bool init();

 protected:
  void didDetach() override { keyboardShown_ = false; }

 private:
  bool touchBegan(engine::Touch* touch);
  bool insideTextArea(engine::Touch* touch) const;

  engine::Size displaySize_;
  bool inputEnabled_ = true;
  bool autoClose_ = true;
  bool keyboardShown_ = false;
  bool tipMode_ = false;
  std::string tipText_;
  bool autoDisappear_ = false;
  int touchLevel_ = 256;
  engine::Callback<void(int)> onReturn_;
};
