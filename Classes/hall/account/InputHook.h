#pragma once

#include <string>

#include "RQ_MyGUI/base/DigitPad.h"
#include "engine/scene/Node.h"

namespace engine {
class TextField;
class Widget;
}  // namespace engine

/// The platform's own input for a field of the security screens, asked for by a touch on the field's background:
/// digits that come one key at a time, or a whole text. The platforms of this build offer neither, so the fields
/// are typed into directly and the hooks wait for an answer that does not come.
class InputHook : public engine::Node {
 public:
  /// Digits into `field`, at most `maxDigits`.
  static InputHook* numeric(engine::Widget* background, engine::TextField* field, int maxDigits);
  /// A text of `kind` into `field`, with the platform's hint.
  static InputHook* text(engine::Widget* background, engine::TextField* field, int kind, const char* hint);

  bool init() { return true; }
  void touch();
  /// A numeric key, or the news that the text input came back.
  void dataCallback(int key);

 private:
  static InputHook* attach(engine::Widget* background, engine::TextField* field);

  engine::TextField* field_ = nullptr;  // beside this hook, under the same background
  bool numeric_ = false;
  kit::PadRule digits_;  // a one-character text deletes to empty
  int kind_ = 0;
  std::string hint_;
};
