#include "hall/account/InputHook.h"

#include <algorithm>

#include "RQ_MyGUI/base/Bind.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/ui/TextField.h"

namespace {
constexpr int kLongestText = 15;
}

InputHook* InputHook::attach(engine::Widget* background, engine::TextField* field) {
  if (!background || !field) return nullptr;
  auto* hook = engine::createWith<InputHook>();
  hook->field_ = field;
  background->addNode(hook);
  kit::onTap(background, hook, &InputHook::touch, kit::Click::Silent);
  return hook;
}

InputHook* InputHook::numeric(engine::Widget* background, engine::TextField* field, int maxDigits) {
  InputHook* hook = attach(background, field);
  if (hook) {
    hook->numeric_ = true;
    // Appended while shorter than the maximum.
    hook->digits_.longest = static_cast<std::size_t>(std::max(maxDigits, 1) - 1);
  }
  return hook;
}

InputHook* InputHook::text(engine::Widget* background, engine::TextField* field, int kind, const char* hint) {
  InputHook* hook = attach(background, field);
  if (hook) {
    hook->kind_ = kind;
    hook->hint_ = hint;
  }
  return hook;
}

void InputHook::touch() {
  if (numeric_) {
    kit::openDigitPad(this, &InputHook::dataCallback);
    return;
  }
  RQ_ZJHModel::getInstance()->setChatSelector(this, &InputHook::dataCallback);
  AppInfo::showTextFieldAndCnt(kind_, kLongestText, hint_, field_->getString());
}

void InputHook::dataCallback(int key) {
  if (numeric_) {
    kit::padInto(field_, key, digits_);
    return;
  }
  std::string typed = RQ_ZJHModel::getInstance()->chatInputText;
  Utils::del_sp(typed);
  if (!typed.empty()) field_->setString(typed);
}
