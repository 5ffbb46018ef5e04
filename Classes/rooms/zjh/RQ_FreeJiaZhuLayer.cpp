/*
 * Edits one amount that is held twice: as gold in `amount_` and as units in the text field. Typing
 * and the digit pad change the field first and derive the gold from it; quick amounts and delete
 * change the gold first and rewrite the field. Confirming reads the field once more, judges the
 * amount against the current bet, and either keeps the dialog open or closes it.
 */
#include "rooms/zjh/RQ_FreeJiaZhuLayer.h"

#include <string>

#include "RQ_MyGUI/base/DigitPad.h"
#include "core/Screens.h"
#include "engine/scene/SpriteFrameCache.h"
#include "rooms/zjh/FreeRaiseRules.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/ZjhRoomManager.h"

namespace {

constexpr int kQuickButtons = 4;
constexpr int kConfirmed = 1;
constexpr kit::PadRule kAmountPad{.longest = 14};

std::string tooLowText() { return "当前加注额度须大于" + kit::moneyText(RQ_ZjhRoomDataManager::getInstance()->curBet); }

}  // namespace

RQ_FreeJiaZhuLayer* RQ_FreeJiaZhuLayer::create() { return engine::createWith<RQ_FreeJiaZhuLayer>(); }

bool RQ_FreeJiaZhuLayer::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  // Cleared at the start, so a dialog closed without a raise leaves 0 and not an earlier choice.
  ZjhRoomManager::getInstance()->chosenAmount = 0;
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  setKeypadEnabled(false);
  amount_ = 0;
  panel_ = widget("bgView");
  onTap(panel_, "close", &RQ_FreeJiaZhuLayer::touchClose);
  onTap(panel_, "assureBtn", &RQ_FreeJiaZhuLayer::touchAssure);
  setText("dizhu_tip", tooLowText());
  showAmount();
  const auto& quick = ZjhRoomManager::getInstance()->quickAmounts;
  for (int i = 0; i < kQuickButtons; ++i) {
    engine::Widget* button = widget(panel_, "jiazhu_btn" + std::to_string(i + 1));
    if (!button) continue;
    // The tag is the index into `quickAmounts` that `touchQuickAdd` reads back.
    button->setTag(i);
    // Fewer quick amounts than buttons: the others are of no use and stay hidden.
    if (i >= static_cast<int>(quick.size())) {
      button->setVisible(false);
      continue;
    }
    kit::setText(button, "num", "+" + kit::moneyText(quick[i]));
    kit::onTap(button, this, &RQ_FreeJiaZhuLayer::touchQuickAdd);
  }
  onTap(panel_, "delete", &RQ_FreeJiaZhuLayer::touchDelete);
  onTap(panel_, "shuru_bg", &RQ_FreeJiaZhuLayer::touchNumberPad);
  field_ = widget<engine::TextField>(panel_, "shuru_text");
  if (field_) {
    field_->setPlaceHolder("请输入加注金额");
    field_->setMaxLength(static_cast<int>(zjh::kMostDigits));
    field_->setNumeric(true);
    field_->addEventListener({this, &RQ_FreeJiaZhuLayer::textFieldEvent});
  }
  popIn(panel_);
  return true;
}

void RQ_FreeJiaZhuLayer::onExit() {
  if (field_) field_->detachWithIME();
  ModalLayer::onExit();
}

void RQ_FreeJiaZhuLayer::showAmount() { setText("total_jiazhu_num", kit::moneyText(amount_)); }

void RQ_FreeJiaZhuLayer::textFieldEvent(engine::Widget*, engine::TextField::EventType type) {
  // Other events, such as gaining focus, leave the text and so the amount alone.
  if (type != engine::TextField::EventType::InsertText && type != engine::TextField::EventType::DeleteBackward) return;
  amount_ = zjh::typedAmount(field_->getString());
  showAmount();
}

void RQ_FreeJiaZhuLayer::touchQuickAdd(engine::Widget* sender) {
  const auto& quick = ZjhRoomManager::getInstance()->quickAmounts;
  const int index = sender ? sender->getTag() : -1;
  // The list is fetched again at the tap, so the index is checked against its present size.
  if (index < 0 || index >= static_cast<int>(quick.size())) return;
  amount_ = zjh::addQuickAmount(amount_, quick[index]);
  if (field_) field_->setString(zjh::unitsText(amount_));
  showAmount();
}

void RQ_FreeJiaZhuLayer::touchDelete() {
  // 120,000 is 12 units and becomes 10,000, shown as 1; one more tap gives 0.
  amount_ = zjh::withoutLastDigit(amount_);
  if (field_) field_->setString(zjh::unitsText(amount_));
  showAmount();
}

void RQ_FreeJiaZhuLayer::touchNumberPad() { kit::openDigitPad(this, &RQ_FreeJiaZhuLayer::dataUIdCallback); }

void RQ_FreeJiaZhuLayer::dataUIdCallback(int key) {
  if (!field_) return;
  kit::padInto(field_, key, kAmountPad);
  amount_ = zjh::typedAmount(field_->getString());
  showAmount();
}

void RQ_FreeJiaZhuLayer::touchAssure() {
  // Without a field, the sum of the quick amounts stands.
  amount_ = field_ ? zjh::typedAmount(field_->getString()) : amount_;
  ZjhRoomManager* settings = ZjhRoomManager::getInstance();
  switch (zjh::confirmFreeRaise(amount_, RQ_ZjhRoomDataManager::getInstance()->curBet, !settings->freeRaiseUnusable)) {
    // Returning here skips `touchClose`, so the player can correct the amount. With a bet of
    // 50,000, 40,000 ends here while 50,000 raises.
    case zjh::FreeRaiseOutcome::TooLow: core::screens().showToast(tooLowText(), 2); return;
    case zjh::FreeRaiseOutcome::Raise:
      // Stored before the call below, because the callback carries only the result 1 and not the
      // amount.
      settings->chosenAmount = amount_;
      // The room raises while the dialog shrinks away.
      room_(kConfirmed);
      break;
    case zjh::FreeRaiseOutcome::Close: break;
  }
  touchClose();
}

void RQ_FreeJiaZhuLayer::touchClose() { closeAnimated(panel_); }
