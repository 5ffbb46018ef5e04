/*
 * Works out a field's text after each key of the platform's digit pad, and opens that pad after
 * storing the handler that its keys go to.
 */
#include "RQ_MyGUI/base/DigitPad.h"

#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/TextField.h"

namespace kit {

std::string padKey(std::string_view text, int key, const PadRule& rule) {
  if (key == kPadDelete)
    return text.size() <= 1 ? std::string(rule.cleared) : std::string(text.substr(0, text.size() - 1));
  // The length is tested before appending: with `longest` 8, a text of 8 still grows to 9, and one
  // of 9 stays.
  if (key < 0 || key > 9 || text.size() > rule.longest) return std::string(text);
  const char digit = static_cast<char>('0' + key);
  if (rule.replacesZero && text == "0") return std::string(1, digit);
  return std::string(text) + digit;
}

void padInto(engine::TextField* field, int key, const PadRule& rule) {
  if (field) field->setString(padKey(field->getString(), key, rule));
}

void openDigitPad(engine::Callback<void(int)> keys) {
  RQ_ZJHModel::getInstance()->setNumInputSelector(std::move(keys));
  AppInfo::showNumInputView();
}

}  // namespace kit
