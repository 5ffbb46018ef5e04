#include "hall/account/InputHook.h"

#include <algorithm>

#include "core/bridge/AppInfo.h"
#include "core/util/Utils.h"
#include "engine/ui/TextField.h"

namespace {
constexpr int kLongestText = 15;
}

InputHook InputHook::numeric(engine::TextField* field, int maxDigits) {
  InputHook hook;
  hook.field_ = field;
  hook.numeric_ = true;
  // Appended while shorter than the maximum.
  hook.digits_.longest = static_cast<std::size_t>(std::max(maxDigits, 1) - 1);
  return hook;
}

InputHook InputHook::text(engine::TextField* field, int kind, const char* hint) {
  InputHook hook;
  hook.field_ = field;
  hook.kind_ = kind;
  hook.hint_ = hint;
  return hook;
}

void InputHook::showTextInput() const { AppInfo::showTextFieldAndCnt(kind_, kLongestText, hint_, field_->getString()); }

void InputHook::take(int key) const {
  if (!field_) return;
  if (numeric_) {
    kit::padInto(field_, key, digits_);
    return;
  }
  std::string typed = RQ_ZJHModel::getInstance()->chatInputText;
  Utils::del_sp(typed);
  if (!typed.empty()) field_->setString(typed);
}
