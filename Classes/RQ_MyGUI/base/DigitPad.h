#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace engine {
class TextField;
}

/// The platform's digit pad: the screens that offer it ask for it with a handler of its keys, and each key goes
/// into a text field by that field's rule.
namespace kit {

/// How a field takes the keys of the digit pad: a digit is appended while the text holds at most `longest`
/// characters, and replaces a lone "0" when `replacesZero`; the delete key removes the last character and leaves
/// `cleared` when one character or none is left.
struct PadRule {
  std::size_t longest = 8;
  bool replacesZero = false;
  std::string_view cleared;
};
inline constexpr int kPadDelete = 10;

/// The text after one key (0 to 9, or `kPadDelete`); other keys change nothing.
std::string padKey(std::string_view text, int key, const PadRule& rule);
/// One key into the field, by its rule; nothing without a field.
void padInto(engine::TextField* field, int key, const PadRule& rule);

/// Asks the platform for its digit pad, whose keys then go to `keys` (and no longer to the handler before).
void openDigitPad(engine::Callback<void(int)> keys);
template <class T, class B>
void openDigitPad(T* target, void (B::*keys)(int)) {
  openDigitPad(engine::Callback<void(int)>(target, keys));
}

}  // namespace kit
