/*
 * Wires the widgets of a hundred-player room's action bar and turns taps into codes for the room.
 * `init` must run first, since it stores the layout and the two tables that later calls read. It
 * gives each button its code as the widget's tag; `touchBtnEvent` reads the tag back and
 * `callback` passes it to the selector and the event listener. The update methods look their
 * widgets up by name on each call and skip those the room does not have.
 */
#include "rooms/hundred/BarPanel.h"

#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/ChargeEvents.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/armature/ArmatureDataManager.h"
#include "services/pay/RQ_FastBuy.h"

namespace hundred {
namespace {

using engine::Widget;

constexpr float kArmatureDrop = 2;
constexpr int kLabelZ = 2;

}  // namespace

bool BarPanel::init(Widget* layout, const RoomRules& rules, const BarWidgets& widgets) {
  if (!layout) return false;
  // Only the addresses are kept, so both tables must outlive the panel.
  rules_ = &rules;
  widgets_ = &widgets;
  layout_ = layout;
  layout_->setTouchEnabled(false);
  for (const BarButton& button : widgets.buttons) {
    bind(kit::widget(layout_, button.name), button.code, &BarPanel::touchBtnEvent);
  }
  // Each area gets its code from the room's rules, so the number of areas and their codes can
  // change without touching the listener.
  for (int a = 0; a < rules.areas; ++a) bind(areaWidget(a), barCodeOfArea(rules, a), &BarPanel::touchBtnEvent);
  bind(part(widgets.leaveBank), rules.codes.leaveBank, &BarPanel::touchXiaZhuangEvent);
  bind(part(widgets.quickBuy), widgets.shopTag, &BarPanel::touchShopBtnEvent);
  // `bind` would always enable touches, so the jackpot button is set up by hand: a hidden one gets
  // its tag but no listener and no armature.
  if (Widget* jackpot = part(widgets.jackpot)) {
    jackpot->setTag(rules.codes.jackpot);
    jackpot->setVisible(widgets.jackpotShown);
    jackpot->setTouchEnabled(widgets.jackpotShown);
    if (widgets.jackpotShown) {
      jackpot->addTouchEventListener({this, &BarPanel::touchBtnEvent});
      addJackpotArmature();
    }
  }
  updateJiangchiInfo(0);
  return true;
}

void BarPanel::addJackpotArmature() {
  kit::loadSheets({"brzjh_room/nn_dh_jc_p", "brzjh_room/nn_dh_jc_xx"});
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("brzjh_room/nn_dh_jcdh.ExportJson",
                                                                  {"brzjh_room/zjh_dh_jc_p.plist"});
  // There is no null check because `init` calls this only after finding the jackpot button.
  Widget* button = part(widgets_->jackpot);
  if (engine::Armature* armature = engine::Armature::create("nn_dh_jcdh")) {
    const engine::Size size = button->getContentSize();
    armature->setPosition(size.width / 2, size.height / 2 - kArmatureDrop);
    button->addNode(armature, 1);
    // The button's own picture is made transparent so that the armature shows in its place, while
    // the button still takes the taps.
    button->setOpacity(0);
    armature->getAnimation()->play("jc_0");
    jackpot_ = armature;
  }
  // The amount is raised to 2, above the armature, which was added at 1.
  if (Widget* label = kit::widget(button, "goldNum")) label->setLocalZOrder(kLabelZ);
}

Widget* BarPanel::part(const char* name) const { return name && *name ? kit::widget(layout_, name) : nullptr; }

Widget* BarPanel::areaWidget(int a) const {
  // A list of names replaces the format entirely: an index beyond the list gives no widget and
  // does not fall back to `areaFormat`.
  if (!widgets_->areaNames.empty()) {
    return a >= 0 && a < static_cast<int>(widgets_->areaNames.size())
               ? part(widgets_->areaNames[static_cast<std::size_t>(a)])
               : nullptr;
  }
  char name[32];
  std::snprintf(name, sizeof name, widgets_->areaFormat, a);
  return kit::widget(layout_, name);
}

void BarPanel::bind(Widget* w, int tag, void (BarPanel::*listener)(Widget*, Widget::TouchEventType)) {
  // Widgets missing from a room's layout are skipped here, which lets `init` pass lookups on
  // unchecked.
  if (!w) return;
  w->setTag(tag);
  w->setTouchEnabled(true);
  w->addTouchEventListener({this, listener});
}

// The same code goes out twice, first as a plain number to the selector, then as a `ViewEvent`;
// either receiver may be unset.
void BarPanel::callback(int code) const {
  if (selector_) selector_(code);
  if (events_) events_(barEvent(*rules_, code));
}

void BarPanel::touchBtnEvent(Widget* sender, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::Ended) return;
  const int code = sender->getTag();
  // The test against 0 keeps the default, 0, from silencing a button whose code is 0.
  if (code == widgets_->quietWhileLeaving && code != 0 && RQ_ZJHModel::getInstance()->leavingRoom) return;
  callback(code);
}

void BarPanel::touchXiaZhuangEvent(Widget* sender, Widget::TouchEventType type) { touchBtnEvent(sender, type); }

// Quick buy opens its window directly, so neither the selector nor the event listener hears of
// this tap.
void BarPanel::touchShopBtnEvent(Widget*, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::Ended) return;
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel);
}

void BarPanel::updateJiangchiInfo(int64_t amount) {
  if (Widget* jackpot = part(widgets_->jackpot)) kit::setMoney(jackpot, "goldNum", amount);
}

void BarPanel::showCaiChiAnim(bool on) {
  // `jackpot_` is set only when the armature was made, so in a room with a hidden jackpot this
  // does nothing.
  if (jackpot_) jackpot_->getAnimation()->play(on ? "jc_1" : "jc_0");
}

// The two buttons are shown in turn: a banker sees only the leave button, anyone else only the
// apply button.
void BarPanel::setZhuangBnState(bool banker) {
  if (Widget* leave = part(widgets_->leaveBank)) {
    leave->setVisible(banker);
    leave->setTouchEnabled(banker);
  }
  if (Widget* apply = part(widgets_->applyBank)) {
    apply->setVisible(!banker);
    apply->setTouchEnabled(!banker);
  }
}

// The state comes from the model's `isBanker`, not from the argument, so the model must be up to
// date before this call.
void BarPanel::updateShangZhuangInfo(bool) { setZhuangBnState(RQ_ZJHModel::getInstance()->isBanker); }

// This only ever enables the leave button; false changes nothing, and disabling is left to
// `setZhuangBnState`.
void BarPanel::setXiaZhuangBtnState(bool on) {
  if (!on) return;
  if (Widget* leave = part(widgets_->leaveBank)) leave->setTouchEnabled(true);
}

engine::Vec2 BarPanel::getBetPos(int a) const {
  // An invalid area yields the point (0, 0), the same as a missing widget, so callers cannot tell
  // the two apart from a real position there.
  if (!isArea(*rules_, a)) return {};
  Widget* w = areaWidget(a);
  if (*widgets_->betAnchor) w = kit::widget(w, widgets_->betAnchor);
  // The origin in anchor-relative space is the widget's anchor point, so that is the point
  // returned in world coordinates.
  return w ? w->convertToWorldSpaceAR({}) : engine::Vec2{};
}

engine::Vec2 BarPanel::getRewardPos() const {
  Widget* button = part(widgets_->jackpot);
  return button ? button->convertToWorldSpaceAR({}) : engine::Vec2{};
}

}  // namespace hundred
