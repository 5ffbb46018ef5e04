#include "services/rewards/RQ_LoginReward.h"

#include "core/sound/RQ_Sound.h"
#include "core/util/Utils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/SpriteFrameCache.h"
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
constexpr int kRewardEffect = 71;
constexpr float kCloseDelay = 1.0f;

}  // namespace

RQ_LoginReward* RQ_LoginReward::startRQ_LoginReward(int kind, long long amount) {
  RQ_LoginReward* reward = engine::createWith<RQ_LoginReward>();
  if (reward) reward->showRewardAnimation(kind, amount);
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
    kit::onTap(reward_, this, &RQ_LoginReward::touchCloseEvent);
  }
  kind_ = kind;
  animationRunning_ = true;
  if (engine::Widget* title = widget(reward_, "reward_title")) {
    if (amount > 0) {
      char money[32];
      Utils::parseNums2_1(money, amount);
      kit::setText(title, std::string(money) + "金币");
    }
    title->setPositionY(title->getPositionY() - kTitleDrop);
    title->setLocalZOrder(kTitleZ);
  }
  RQ_Sound::playGameEffect(kRewardEffect, 0);
  std::vector<std::string> sheets(std::begin(kSheets), std::end(kSheets));
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile, sheets);
  if (!reward_) return;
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
  animationRunning_ = false;
  scheduleOnce(&RQ_LoginReward::doCloseCallback, kCloseDelay);
}

void RQ_LoginReward::touchCloseEvent() { doCloseCallback(0); }

void RQ_LoginReward::doCloseCallback(float) {
  if (isClosing()) return;
  removeSelf();
  if (kind_ == kEndOfStart) services::continuePostLoginChain(true);
}

void RQ_LoginReward::removeSelf() {
  engine::Callback<void()> callback = callback_;
  close();
  callback();
}
