/*
 * Plays the reward animation over a widget layout and then takes the pop-up away.
 * showOnRunningScene creates the layer, and showRewardAnimation builds it and starts the armature,
 * whose first movement event leads through delayCloseAnimation to doCloseCallback; a tap goes
 * there directly. removeSelf closes the layer and then tells the opener through callback_. The
 * login board in the same layout stays hidden; its own path runs from touchAssureEvent to the
 * claim, and update reads the reply from the request's slot.
 */
#include "services/rewards/RQ_LoginReward.h"

#include <algorithm>
#include <cstdio>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/sound/RQ_Sound.h"
#include "core/util/Utils.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/common/CachedReplies.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/rewards/DayReward.h"
#include "services/rewards/PostLoginChain.h"

namespace {

constexpr const char* kSheets[] = {"zjh_login/nn_dh_zp_hdjl_lizix.plist", "zjh_login/nn_dh_zp_hdjl_p.plist",
                                   "zjh_login/mj_dh_tjjl_lizi.plist", "zjh_login/mj_dh_tjjl_x1.plist"};
constexpr int kBoardZ = 1;
constexpr int kRewardZ = 2;
constexpr int kTitleZ = 20;
constexpr int kArmatureZ = 10;
constexpr float kTitleDrop = 14;
constexpr engine::Vec2 kArmatureAt{640, 360};
constexpr float kCloseDelay = 1.0f;
constexpr int kBoardDays = 7;
constexpr int kSlidingChild = 10;
constexpr float kSlideSeconds = 0.3f;
constexpr int kToastSeconds = 2;

}  // namespace

// The reward has no parent yet when it is returned; the caller has to add it to a scene for it to
// show.
RQ_LoginReward* RQ_LoginReward::startRQ_LoginReward(int kind, long long amount) {
  RQ_LoginReward* reward = engine::createWith<RQ_LoginReward>();
  if (reward) reward->showRewardAnimation(kind, amount);
  return reward;
}

RQ_LoginReward* RQ_LoginReward::showOnRunningScene(int kind, long long amount, int zOrder) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Checked before the reward is built, so that neither its sound nor its animation starts with
  // nowhere to show.
  if (!scene) return nullptr;
  RQ_LoginReward* reward = startRQ_LoginReward(kind, amount);
  if (reward) scene->addChild(reward, zOrder);
  return reward;
}

bool RQ_LoginReward::init() { return engine::Layer::init(); }

void RQ_LoginReward::showRewardAnimation(int kind, long long amount) {
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return;
  kit::onTap(root(), this, &RQ_LoginReward::touchCloseEvent);
  board_ = widget("bgView");
  reward_ = widget("reward_Bg");
  if (board_) {
    board_->setLocalZOrder(kBoardZ);
    board_->setVisible(false);
  }
  if (reward_) {
    reward_->setLocalZOrder(kRewardZ);
    reward_->setVisible(true);
    // The panel gets the same handler as the root, so a tap closes the pop-up both on the panel
    // and beside it.
    kit::onTap(reward_, this, &RQ_LoginReward::touchCloseEvent);
  }
  kind_ = kind;
  animationRunning_ = true;
  if (engine::Widget* title = widget(reward_, "reward_title")) {
    // For an amount of 0 or less the title keeps the text it has in the layout.
    if (amount > 0) {
      char money[32];
      Utils::parseNums2_1(money, amount);
      kit::setText(title, std::string(money) + "金币");
    }
    title->setPositionY(title->getPositionY() - kTitleDrop);
    // Higher than kArmatureZ, to put the amount in front of the animation.
    title->setLocalZOrder(kTitleZ);
  }
  RQ_Sound::playGameEffect(GameEffect::RouletteChange, 0);
  std::vector<std::string> sheets(std::begin(kSheets), std::end(kSheets));
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile, sheets);
  if (!reward_) return;
  // Clears what was added to the panel before, so that only one armature plays on it.
  reward_->removeAllNodes();
  if (engine::Armature* armature = engine::Armature::create("nn_dh_zp_hdjl")) {
    armature->setPosition(kArmatureAt);
    armature->getAnimation()->play("reward");
    armature->getAnimation()->setMovementEventCallFunc(
        {this, [](RQ_LoginReward* self, engine::Armature*, engine::MovementEventType, const std::string&) {
           self->delayCloseAnimation();
         }});
    reward_->addNode(armature, kArmatureZ);
  }
}

void RQ_LoginReward::delayCloseAnimation() {
  // Only the first event counts: a later one does not put the close off.
  if (!animationRunning_) return;
  // Cleared before the timer is set, which is what makes the check above turn later events away.
  // From here on animationRunning() is false, although the pop-up still stands for kCloseDelay.
  animationRunning_ = false;
  scheduleOnce(&RQ_LoginReward::doCloseCallback, kCloseDelay);
}

void RQ_LoginReward::touchCloseEvent() { doCloseCallback(0); }

void RQ_LoginReward::doCloseCallback(float) {
  // A tap and the timer can both arrive here. Only the first one closes, so the callback and the
  // post-login chain run once.
  if (isClosing()) return;
  removeSelf();
  // Comes after removeSelf, so the opener has been told before the chain puts up its next pop-up.
  // Passing true lets the stored review value end the chain.
  if (kind_ == kEndOfStart) services::continuePostLoginChain(true);
}

// Works on a copy of the callback, so that the call after close() does not depend on callback_
// still being there. Paths that call this directly, such as closeCallBack, skip the post-login
// chain even for kind 0.
void RQ_LoginReward::removeSelf() {
  engine::Callback<void()> callback = callback_;
  close();
  callback();
}

namespace {
/// Today's cell of the board: the login-day count, at most the last day.
int boardDay() { return std::min(RQ_ZJHModel::getInstance()->loginDays, kBoardDays); }
/// The gold of today's cell, from the configuration's day rewards.
int64_t todaysGold() {
  // The cells are numbered from 1 and the rewards from 0: on day 3 the cell is "item3" and the
  // reward is entry 2. With 9 login days boardDay gives 7, so the cell stays "item7" and the
  // reward entry 6.
  return services::cachedData(kGameConfigRequest)["loginReward"][boardDay() - 1]["value"].asInt64();
}
}  // namespace

engine::Widget* RQ_LoginReward::todaysCell() const {
  return engine::findWidgetByName(board_, "item" + std::to_string(boardDay()));
}

void RQ_LoginReward::touchAssureEvent() {
  kit::playClick();
  if (claimBusy_) return;
  claimBusy_ = true;
  dealAssure();
}

// Counts the reward as taken at once, without waiting for the server: the model's flag is set,
// takeDayReward repaints the cell and sends the claim, and the close follows kCloseDelay later.
void RQ_LoginReward::dealAssure() {
  claimBusy_ = false;
  Loading::stopLoading1();
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->loginRewardGot = 1;
  services::takeDayReward(todaysCell(), todaysGold(), model->loginRewardIndex);
  scheduleOnce(&RQ_LoginReward::doCloseCallback, kCloseDelay);
}

void RQ_LoginReward::update(float) {
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(requests::kLoginReward.code);
  if (!slot || slot->status == kSlotWaiting) return;
  claimBusy_ = false;
  Loading::stopLoading1();
  engine::JsonView reply(slot->respValue);
  if (slot->status != kSlotParsed || reply["ret"].asInt() != kRetOk) {
    services::showLoginLostAlert();
    return;
  }
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->loginRewardGot = 1;
  // The reply carries totals, so they replace the model's values; adding today's gold as well
  // would count it twice.
  model->money = reply["data"]["money"].asInt64();
  model->forbiddenCard = reply["data"]["forbidden_card"].asInt();
  model->changeCard = reply["data"]["change_card"].asInt();
  model->doubleCard = reply["data"]["double_card"].asInt();
  if (engine::Widget* cell = todaysCell()) {
    if (engine::Widget* ok = kit::widget(cell, "ok")) ok->setVisible(true);
    if (engine::Widget* icon = kit::widget(cell, "icon")) icon->setOpacity(125);
  }
  if (const int64_t gold = todaysGold(); gold > 0) {
    char text[80];
    std::snprintf(text, sizeof text, "恭喜你完成任务， 获得%lld金币奖励!", static_cast<long long>(gold));
    MyToast::show(text, kToastSeconds);
  }
  // Ends the polling once the reply is credited; otherwise the same reply would be read and
  // toasted again on the next frame.
  unscheduleUpdate();
}

void RQ_LoginReward::touchVipEvent() {
  kit::playClick();
  RQ_ChargeManager::getInstance()->execute(kChargeVipButton);
}

void RQ_LoginReward::showBeginAnim() {
  engine::Widget* panel = widget("bg");
  if (!panel) return;
  panel->setScale(0.5f);
  // The easing overshoots full size a little before it settles at 1.
  panel->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1)));
}

void RQ_LoginReward::stopRQ_LoginReward() {
  closing_ = 1;
  if (engine::Node* child = getChildByTag(kSlidingChild)) {
    child->runAction(engine::MoveBy::create(kSlideSeconds, {0, 600}));
  }
  // The layer waits as long as the child slides and then removes itself, also when no child
  // carries the tag. It goes straight to removeSelf, so the post-login chain does not follow.
  runAction(
      engine::Sequence::create(engine::DelayTime::create(kSlideSeconds),
                               engine::CallFunc::create(engine::Callback<void()>(this, &RQ_LoginReward::removeSelf))));
}
