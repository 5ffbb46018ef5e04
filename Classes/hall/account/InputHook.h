#pragma once

#include <string>

#include "RQ_MyGUI/base/DigitPad.h"
#include "core/model/RQ_ZJHModel.h"

namespace engine {
class TextField;
}  // namespace engine

/// The platform's own input for a field of the security screens, asked for by a touch on the field's background:
/// digits that come one key at a time, or a whole text. The screens name a pair of handlers for each field, one
/// that asks and one that takes the answer, and hand both to the field's hook. The platforms of this build offer
/// neither input, so the fields are typed into directly and the hooks wait for an answer that does not come.
class InputHook {
 public:
  InputHook() = default;
  /// Digits into `field`, at most `maxDigits`.
  static InputHook numeric(engine::TextField* field, int maxDigits);
  /// A text of `kind` into `field`, with the platform's hint.
  static InputHook text(engine::TextField* field, int kind, const char* hint);

  /// Asks the platform; its answer goes to `answer`, which hands it to `take`.
  template <class T, class B>
  void ask(T* owner, void (B::*answer)(int)) const {
    if (!field_) return;
    if (numeric_) {
      kit::openDigitPad(owner, answer);
      return;
    }
    RQ_ZJHModel::getInstance()->setChatSelector(owner, answer);
    showTextInput();
  }
  /// A numeric key, or the news that the text input came back.
  void take(int key) const;

 private:
  void showTextInput() const;

  engine::TextField* field_ = nullptr;  // in the owner's tree
  bool numeric_ = false;
  kit::PadRule digits_;  // a one-character text deletes to empty
  int kind_ = 0;
  std::string hint_;
};
