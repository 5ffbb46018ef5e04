#pragma once

#include <string_view>

#include "engine/scene/TextFieldTTF.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

/// A text field with a blinking cursor at the end of its text. A tap on it opens the keyboard and a tap
/// elsewhere closes it; a touch that moved is no tap.
class CursorTextField : public engine::TextFieldTTF {
 public:
  static constexpr float kCursorWidth = 4;
  static constexpr float kBlinkSeconds = 0.25f;

  static CursorTextField* textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontName,
                                                   float fontSize);

  void insertText(std::string_view text) override;
  void deleteBackward() override;
  engine::Sprite* cursor() const { return cursor_; }

 protected:
  void didAttach() override;
  void didDetach() override;

 private:
  bool began(engine::Touch* touch);
  void ended(engine::Touch* touch);
  void moveCursor();

  engine::Sprite* cursor_ = nullptr;  // a child
  engine::Vec2 began_;
  bool tracking_ = false;
};
