/*
 * Ties the widgets of a ready layout to number codes: a bound widget carries its code as its tag,
 * and one handler passes the tag of the tapped widget to selector_. init does the binding and lays
 * the animated armature over the jackpot button. The later calls look their widgets up by name
 * again and do nothing, or return the origin, when the layout lacks one. The shop button goes
 * round the selector and opens the quick purchase directly.
 */
#include "rooms/hundred/RQ_AllKillAction.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/SpriteFrameCache.h"
#include "services/pay/RQ_FastBuy.h"

namespace {

using engine::Widget;

constexpr int kShopTag = 9;
constexpr int kClickEffect = 40;
constexpr int kQuickBuyLevel = 50;
constexpr float kArmatureDrop = 2;
constexpr int kLabelZ = 2;

}  // namespace

RQ_AllKillAction* RQ_AllKillAction::create(Widget* layout) { return engine::createWith<RQ_AllKillAction>(layout); }

bool RQ_AllKillAction::init(Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  layout_->setTouchEnabled(false);
  bind("menu_btn", kMenu);
  bind("shangzhuang_btn", kApply);
  bind("trend_btn", kTrend);
  // Areas take consecutive codes, so the receiver gets the area back by subtracting kFirstArea:
  // "quyu2" reports kFirstArea + 2.
  for (int a = 0; a < kAreas; ++a) bind(("quyu" + std::to_string(a)).c_str(), kFirstArea + a);
  bind("xiazhuangBtn", kLeaveBank);
  bind("jiangchi_btn", kJackpot);
  if (Widget* shop = kit::widget(layout_, "shop_btn")) {
    shop->setTag(kShopTag);
    shop->setTouchEnabled(true);
    shop->addTouchEventListener({this, &RQ_AllKillAction::shopTapped});
  }
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : {"brzjh_room/nn_dh_jc_p", "brzjh_room/nn_dh_jc_xx"}) {
    frames->addSpriteFramesWithFile(std::string(sheet) + ".plist", std::string(sheet) + ".png");
  }
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("brzjh_room/nn_dh_jcdh.ExportJson",
                                                                  {"brzjh_room/zjh_dh_jc_p.plist"});
  if (Widget* button = kit::widget(layout_, "jiangchi_btn")) {
    if (engine::Armature* armature = engine::Armature::create("nn_dh_jcdh")) {
      const engine::Size size = button->getContentSize();
      armature->setPosition(size.width / 2, size.height / 2 - kArmatureDrop);
      button->addNode(armature, 1);
      // The button's own picture turns transparent only once the armature exists; without an
      // armature the plain picture stays on show and jackpot_ stays unset.
      button->setOpacity(0);
      armature->getAnimation()->play("jc_0");
      jackpot_ = armature;
    }
    // The armature was added at order 1, so the label needs a higher one to keep the amount in
    // front of it.
    if (Widget* label = kit::widget(button, "goldNum")) label->setLocalZOrder(kLabelZ);
  }
  updateJiangchiInfo(0);
  return true;
}

void RQ_AllKillAction::bind(const char* name, int tag) {
  Widget* w = kit::widget(layout_, name);
  if (!w) return;
  w->setTag(tag);
  w->setTouchEnabled(true);
  w->addTouchEventListener({this, &RQ_AllKillAction::tapped});
}

void RQ_AllKillAction::tapped(Widget* sender, Widget::TouchEventType type) {
  // Only a finished tap counts, and taps go nowhere until a selector has been set.
  if (type == Widget::TouchEventType::Ended && selector_) selector_(sender->getTag());
}

void RQ_AllKillAction::shopTapped(Widget*, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::Ended) return;
  RQ_Sound::playGameEffect(kClickEffect, 0);
  RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel, 1);
}

void RQ_AllKillAction::updateJiangchiInfo(int64_t amount) {
  kit::setMoney(kit::widget(layout_, "jiangchi_btn"), "goldNum", amount);
}

// Switches between the two movements of the armature: "jc_1" when on, and "jc_0", the one init
// starts with, when off.
void RQ_AllKillAction::showCaiChiAnim(bool on) {
  if (jackpot_) jackpot_->getAnimation()->play(on ? "jc_1" : "jc_0");
}

// Exactly one of the two bank buttons is on offer: the banker sees the one for leaving, everyone
// else the one for applying. Touch is switched together with visibility.
void RQ_AllKillAction::setZhuangBnState(bool banker) {
  if (Widget* leave = kit::widget(layout_, "xiazhuangBtn")) {
    leave->setVisible(banker);
    leave->setTouchEnabled(banker);
  }
  if (Widget* apply = kit::widget(layout_, "shangzhuang_btn")) {
    apply->setVisible(!banker);
    apply->setTouchEnabled(!banker);
  }
}

// The argument is ignored; the model's isBanker decides, so it must be up to date before this
// call.
void RQ_AllKillAction::updateShangZhuangInfo(bool) { setZhuangBnState(RQ_ZJHModel::getInstance()->isBanker); }

// Can only switch the touch on: false changes nothing, and a hidden button stays hidden.
void RQ_AllKillAction::setXiaZhuangBtnState(bool on) {
  if (!on) return;
  if (Widget* leave = kit::widget(layout_, "xiazhuangBtn")) leave->setTouchEnabled(true);
}

// Gives a world position, which the caller has to convert into its own node's space. An area out
// of range or a missing label gives the origin.
engine::Vec2 RQ_AllKillAction::getBetPos(int a) const {
  if (a < 0 || a >= kAreas) return {};
  Widget* label = kit::widget(kit::widget(layout_, "quyu" + std::to_string(a)), "label");
  return label ? label->convertToWorldSpaceAR({}) : engine::Vec2{};
}

engine::Vec2 RQ_AllKillAction::getRewardPos() const {
  Widget* button = kit::widget(layout_, "jiangchi_btn");
  return button ? button->convertToWorldSpaceAR({}) : engine::Vec2{};
}
