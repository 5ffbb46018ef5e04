/*
 * Binds the bar's buttons to number tags once, in init, and afterwards shows, hides and restyles
 * them on request. Touches run through a single handler that reports the sender's tag, so the bar
 * itself never acts on a press. The five multiple buttons are shared: the grab and the bet fill
 * the same widgets from the data manager's grabPowers or betPowers and grey out what it does not
 * allow. resetView takes the buttons of a round away again and leaves the room's own buttons
 * alone.
 */
#include "rooms/niuniu/RQ_NiuNiuAction.h"

#include <algorithm>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"
#include "services/tasks/RQ_AchievementModel.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

namespace {

constexpr const char* kNormal = "nn_room/rm_btn_normal.png";
constexpr const char* kSelected = "nn_room/rm_btn_selected.png";
constexpr const char* kUnclick = "nn_room/rm_btn_unclick.png";
constexpr const char* kEnabledFont = "nn_room/nn_nn_zt_an_hong.fnt";
constexpr const char* kDisabledFont = "nn_room/nn_nn_zt_an_hui.fnt";
constexpr int kMultiples = 5;
constexpr int kQuickFaces = 5;

struct Tagged {
  const char* name;
  int tag;
};
// Order matters here: the first kRoomButtons entries can be touched from the start, while init
// switches touch off for those behind them until a show method turns it on.
constexpr Tagged kButtons[] = {
    {"back_btn", RQ_NiuNiuAction::kMenu},      {"cardType_btn", RQ_NiuNiuAction::kCardType},
    {"task_btn", RQ_NiuNiuAction::kTask},      {"chat_btn", RQ_NiuNiuAction::kChat},
    {"shop_btn", RQ_NiuNiuAction::kShop},      {"ready_btn", RQ_NiuNiuAction::kReady},
    {"hasNiu_btn", RQ_NiuNiuAction::kHasBull}, {"noNiu_btn", RQ_NiuNiuAction::kNoBull},
};
constexpr int kRoomButtons = 5;

// A button gets one picture for all three of its states, so pressing it does not change its look.
// A null widget or one of another kind fails both casts and is left alone.
void setPicture(engine::Widget* w, const char* picture) {
  if (auto* button = dynamic_cast<engine::Button*>(w)) {
    button->loadTextures(picture, picture, picture);
  } else if (auto* image = dynamic_cast<engine::ImageView*>(w)) {
    image->loadTexture(picture);
  }
}

}  // namespace

RQ_NiuNiuAction* RQ_NiuNiuAction::create(engine::Widget* layout, RQ_NiuNiuDataManager* data) {
  return engine::createWith<RQ_NiuNiuAction>(layout, data);
}

bool RQ_NiuNiuAction::init(engine::Widget* layout, RQ_NiuNiuDataManager* data) {
  if (!bind(layout, data)) return false;
  for (int i = 0; i < static_cast<int>(std::size(kButtons)); ++i) {
    engine::Widget* w = child(kButtons[i].name);
    bindButton(w, kButtons[i].tag);
    // Has to follow bindButton, which turns touch on. Index 5, the ready button, is the first one
    // switched off.
    if (w && i >= kRoomButtons) w->setTouchEnabled(false);
  }
  // Widget names count from 1 and tags from the base code: the multiple buttons report 10 to 14,
  // the quick faces 45 to 49.
  for (int i = 0; i < kMultiples; ++i) bindButton(multiple(i), kFirstMultiple + i);
  for (int i = 0; i < kQuickFaces; ++i) bindButton(child("chat", i + 1), kFirstQuickFace + i);
  // Comes after the binding loop, since binding the shop button would make it touchable again.
  if (RQ_ZJHModel::getInstance()->shopOpen == 0) niuniu::show(child("shop_btn"), false, false);
  hideReadyButton();
  updateBtnState();
  return true;
}

void RQ_NiuNiuAction::bindButton(engine::Widget* w, int tag) {
  if (!w) return;
  w->setTag(tag);
  w->setTouchEnabled(true);
  w->addTouchEventListener({this, &RQ_NiuNiuAction::touchEvent});
}

void RQ_NiuNiuAction::touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
  // Only the end of a touch is reported, so one tap gives one report and not one for each touch
  // phase.
  if (type == engine::Widget::TouchEventType::Ended && sender) report(sender->getTag());
}

// Value 0 leaves the label's old text in place, which is why the grab's zero choice also hides the
// label. Value 3 writes "3倍". The "buqiang" child appears only when notGrabbing is set.
void RQ_NiuNiuAction::dressMultiple(engine::Widget* button, const char* picture, int value, bool enabled,
                                    bool labelShown, bool notGrabbing) {
  setPicture(button, picture);
  if (auto* label = kit::widget<engine::TextBMFont>(button, "label")) {
    label->setFntFile(enabled ? kEnabledFont : kDisabledFont);
    if (value > 0) label->setString(std::to_string(value) + "倍");
    label->setVisible(labelShown);
  }
  niuniu::show(kit::widget(button, "buqiang"), notGrabbing);
}

void RQ_NiuNiuAction::showQiangZhuangBtn() {
  // With fewer powers than buttons only the first ones are dressed; the others keep the state they
  // had, so hideAllQiangView should come first when the number may shrink. Powers beyond five are
  // ignored.
  const int count = std::min<int>(kMultiples, static_cast<int>(data_->grabPowers.size()));
  for (int i = 0; i < count; ++i) {
    engine::Widget* button = multiple(i);
    if (!button) continue;
    niuniu::show(button, true, true);
    const int value = data_->grabPowers[i];
    // Zero is the choice not to grab. Powers 0, 1, 2, 3, 4 give a first button with the normal
    // picture and "buqiang", then four buttons labelled "1倍" to "4倍".
    if (value > 0) {
      dressMultiple(button, kSelected, value, true, true, false);
    } else {
      dressMultiple(button, kNormal, value, true, false, true);
    }
    // Runs after the button was shown as touchable and dressed as allowed, so that it overrides
    // both.
    if (!data_->grabAllowed(i)) {
      button->setTouchEnabled(false);
      dressMultiple(button, kUnclick, value, false, true, true);
    }
  }
}

void RQ_NiuNiuAction::showBeiShuBtn() {
  const int count = std::min<int>(kMultiples, static_cast<int>(data_->betPowers.size()));
  engine::logf("niuniu bar: %d bet multiples", count);
  for (int i = 0; i < count; ++i) {
    engine::Widget* button = multiple(i);
    if (!button) continue;
    niuniu::show(button, true, true);
    const int value = data_->betPowers[i];
    // A bet has no zero choice, so "buqiang" is hidden each time; the same widget may still show
    // it from the grab.
    dressMultiple(button, kSelected, value, true, true, false);
    if (!data_->betAllowed(i)) {
      button->setTouchEnabled(false);
      dressMultiple(button, kUnclick, value, false, true, false);
    }
  }
}

// Clears the grab and the bet alike, because both use these widgets.
void RQ_NiuNiuAction::hideAllQiangView() {
  for (int i = 0; i < kMultiples; ++i) niuniu::show(multiple(i), false, false);
}

void RQ_NiuNiuAction::showReadyButton() { niuniu::show(child("ready_btn"), true, true); }
void RQ_NiuNiuAction::hideReadyButton() { niuniu::show(child("ready_btn"), false, false); }

void RQ_NiuNiuAction::changeHasNiuBtnState(bool visible, bool enabled) {
  // A hidden button never takes touches, whatever `enabled` says.
  niuniu::show(child("hasNiu_btn"), visible, visible && enabled);
}

void RQ_NiuNiuAction::changeNoNiuBtnState(bool on) { niuniu::show(child("noNiu_btn"), on, on); }

void RQ_NiuNiuAction::showChatFaceBtn() {
  for (int i = 0; i < kQuickFaces; ++i) niuniu::show(child("chat", i + 1), true, true);
}

void RQ_NiuNiuAction::hideChatFaceBtn() {
  for (int i = 0; i < kQuickFaces; ++i) niuniu::show(child("chat", i + 1), false, false);
}

void RQ_NiuNiuAction::updateBtnState() {
  if (engine::Widget* task = child("task_btn")) {
    // The number of finished tasks is read at the time of the call, so the dot follows a change
    // only when this runs again.
    niuniu::show(kit::widget(task, "dot"), RQ_AchievementModel::getInstance()->getFinishTaskNum() >= 1);
  }
}

void RQ_NiuNiuAction::resetView() {
  hideReadyButton();
  hideAllQiangView();
  changeNoNiuBtnState(false);
  changeHasNiuBtnState(false, false);
  hideChatFaceBtn();
}

void RQ_NiuNiuAction::addShiShiCaiAnim() {
  engine::Widget* lottery = child("lottery_btn");
  if (!lottery) return;
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("brzjh_room/zjh_dh_sscicon_p.plist",
                                                                   "brzjh_room/zjh_dh_sscicon_p.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("brzjh_room/zjh_dh_sscicon.ExportJson");
  if (engine::Armature* icon = engine::Armature::create("zjh_dh_sscicon")) {
    // Half the button's content size is its middle in its own coordinates: a button of 80 by 60
    // puts the icon at 40, 30.
    icon->setPosition(lottery->getContentSize().width / 2, lottery->getContentSize().height / 2);
    lottery->addNode(icon, 1);
    icon->getAnimation()->play("sscicon0");
  }
  // The icon was added at order 1, so the texts go to 2 to stay in front of it.
  if (engine::Widget* label = kit::widget(lottery, "label")) label->setLocalZOrder(2);
  if (engine::Widget* type = kit::widget(lottery, "type")) {
    type->setLocalZOrder(2);
    type->setPosition({0, -21});
  }
  kit::setMoney(lottery, "label", RQ_LotteryDataManager::getInstance()->jackpot);
}
