/*
 * Offers five raise amounts and hands the tapped one to the selector. Opening stores the amounts
 * in values_ and numbers the chips by tag; a tap turns the tag back into an index, closes the
 * panel and calls the selector. A tap beside the chips only closes. The selector must be set
 * before a chip can be chosen.
 */
#include "rooms/zjh/RQ_ZjhRoomRaise.h"

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "engine/action/Motion.h"
#include "rooms/zjh/ZjhChips.h"

namespace {

constexpr float kSlide = 0.2f;
constexpr float kHiddenX = 1532;
constexpr engine::Vec2 kShown{1280, 408};

}  // namespace

RQ_ZjhRoomRaise* RQ_ZjhRoomRaise::create(engine::Widget* layout) { return engine::createWith<RQ_ZjhRoomRaise>(layout); }

bool RQ_ZjhRoomRaise::init(engine::Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  panel_ = kit::widget(layout_, "raise_bg");
  for (int i = 0; i < 5; ++i) {
    chips_[i] = kit::widget(panel_, "chouma" + std::to_string(i + 1));
    kit::onTap(chips_[i], this, &RQ_ZjhRoomRaise::touchRaiseBtnEvent, kit::Click::Silent);
  }
  kit::onTap(layout_, this, &RQ_ZjhRoomRaise::touchRaiseBgEvent, kit::Click::Silent);
  // Only the choosable chips take touches: one between them, or on a greyed chip, reaches "raise_root" and closes it.
  if (panel_) panel_->setTouchEnabled(false);
  closeRaise();
  return true;
}

float RQ_ZjhRoomRaise::getChouMaScale(int64_t amount) { return zjh::raiseChipScale(amount); }

void RQ_ZjhRoomRaise::showRaise(int64_t c1, int64_t c2, int64_t c3, int64_t c4, int64_t c5, int64_t currentBet) {
  values_ = {c1, c2, c3, c4, c5};
  layout_->setTouchEnabled(true);
  layout_->setVisible(true);
  for (int i = 0; i < 5; ++i) {
    engine::Widget* chip = chips_[i];
    if (!chip) continue;
    if (engine::Widget* label = kit::widget(chip, "label")) {
      kit::setText(label, kit::moneyText(values_[i]));
      label->setScale(getChouMaScale(values_[i]));
    }
    // Tags start at 1 so that 0 can stand for no sender in touchRaiseBtnEvent.
    chip->setTag(i + 1);
    // The comparison is strict: at a current bet of 200 the 200 chip is greyed too. Picture
    // numbers run backwards, from 5 for the first chip to 1 for the last.
    const bool choosable = currentBet < values_[i];
    chip->setTouchEnabled(choosable);
    kit::setPicture(chip, choosable ? "zjh_room/zjh_gongyong_icon_chouma_" + std::to_string(5 - i) + ".png"
                                    : std::string("zjh_room/zjh_gongyong_icon_chouma_0.png"));
  }
  if (!panel_) return;
  panel_->setVisible(true);
  // A slide still running from an earlier opening would move the panel away from its new start.
  panel_->stopAllActions();
  panel_->setPosition(kHiddenX, kShown.y);
  panel_->runAction(engine::MoveTo::create(kSlide, kShown));
}

void RQ_ZjhRoomRaise::touchRaiseBtnEvent(engine::Widget* sender) {
  kit::playClick();
  const int tag = sender ? sender->getTag() : 0;
  if (tag < 1 || tag > 5) return;
  const int64_t amount = values_[tag - 1];
  // Closing comes before the selector, so a panel reopened by the selector stays open.
  closeRaise();
  selector_(amount);
}

void RQ_ZjhRoomRaise::touchRaiseBgEvent() { closeRaise(); }

void RQ_ZjhRoomRaise::closeRaise() {
  layout_->setVisible(false);
  layout_->setTouchEnabled(false);
  if (panel_) {
    panel_->setVisible(false);
    panel_->setTouchEnabled(false);
  }
  for (engine::Widget* chip : chips_) {
    if (chip) chip->setTouchEnabled(false);
  }
}
