#include "hall/account/InputHook.h"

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
    hook->maxDigits_ = maxDigits;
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
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (numeric_) {
    model->setNumInputSelector(this, &InputHook::dataCallback);
    AppInfo::showNumInputView();
  } else {
    model->setChatSelector(this, &InputHook::dataCallback);
    AppInfo::showTextFieldAndCnt(kind_, kLongestText, hint_, field_->getString());
  }
}

void InputHook::dataCallback(int key) {
  std::string text = field_->getString();
  if (!numeric_) {
    std::string typed = RQ_ZJHModel::getInstance()->chatInputText;
    Utils::del_sp(typed);
    if (!typed.empty()) field_->setString(typed);
    return;
  }
  if (key == kDeleteKey) {
    if (!text.empty()) text.pop_back();
  } else if (key >= 0 && key <= 9 && static_cast<int>(text.size()) < maxDigits_) {
    text += static_cast<char>('0' + key);
  }
  field_->setString(text);
}
