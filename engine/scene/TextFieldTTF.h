#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyDispatcher.h"
#include "engine/scene/Label.h"

namespace engine {

/// A system-font label that takes typed text while it is attached to the keyboard (it then holds the text focus).
/// It shows its text, or its placeholder while the text is empty. By default typed text is appended, the return
/// key or a line break detaches it, and backspace drops the last character; subclasses that act as their own
/// input delegate override those steps.
class TextFieldTTF : public Label, public TextReceiver {
 public:
  static TextFieldTTF* create(std::string_view placeholder, std::string_view fontName, float fontSize);
  bool initWithPlaceHolder(std::string_view placeholder, std::string_view fontName, float fontSize);

  /// The text entered, not the placeholder.
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setPlaceHolder(std::string_view text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setColorSpaceHolder(Color4B color);
  void setTextColor(Color4B color);

  /// False when it was attached already.
  virtual bool attachWithIME();
  virtual bool detachWithIME();
  bool isAttached() const { return attached_; }

  void insertText(std::string_view text) override;
  void deleteBackward() override;
  void onReturn() override { detachWithIME(); }
  void onFocusLost() override;
  void onExit() override;

 protected:
  TextFieldTTF() = default;
  /// Shows the text, or the placeholder in its colour.
  void show();
  /// Called after the keyboard attached or detached, also when another receiver took the focus.
  virtual void didAttach() {}
  virtual void didDetach() {}

  std::string text_;

 private:
  std::string placeholder_;
  Color4B textColor_{255, 255, 255, 255};
  Color4B placeholderColor_{127, 127, 127, 255};
  bool attached_ = false;
};

}  // namespace engine
