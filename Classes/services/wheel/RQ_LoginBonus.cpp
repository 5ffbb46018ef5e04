/*
 * Runs the lucky wheel from its opening to the claimed prize and the way back to the hall. The
 * prizes come from the stored login reply, and fillPrizes() works out which sector the won one
 * sits in. touchGoEvent() sends the claim and starts the turn, and onTurnEnd() begins to look for
 * the reply, so the result shows only after the wheel has stopped. claimAnswered() books the gold
 * and brings the reward page to the front. Closing is refused while spinning_ is set; otherwise it
 * ends in removeSelf(), which calls the owner and continues the post-login chain. prefetch() and
 * drawAhead() do part of the loading and drawing before the wheel opens.
 */
#include "services/wheel/RQ_LoginBonus.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawAhead.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/rewards/PostLoginChain.h"

namespace {

using engine::JsonView;

constexpr const char* kSheets[] = {"zjh_login/nn_dh_zp_hdjl_lizix.plist", "zjh_login/nn_dh_zp_hdjl_p.plist",
                                   "zjh_login/mj_dh_tjjl_lizi.plist", "zjh_login/mj_dh_tjjl_x1.plist"};
constexpr const char* kArmature = "nn_dh_zp_hdjl";
constexpr const char* kRewardMovement = "reward";
constexpr const char* kPrizeBones[] = {"item", "item_2"};
constexpr const char* kGoReady = "zjh_login/nn_dailyLogin_go_btn_0.png";
constexpr const char* kGoPressed = "zjh_login/nn_dailyLogin_go_btn_1.png";
constexpr const char* kLamps[] = {"zjh_login/nn_dailyLogin_deng_0.png", "zjh_login/nn_dailyLogin_deng_1.png"};
constexpr const char* kReloginText = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
constexpr const char* kSpinningText = "正在为您抽奖，请稍等!";

// Six whole turns of 360 degrees; the sector below is 360 divided by the ten prizes.
constexpr float kFullTurns = 2160;
constexpr float kSectorDegrees = 36;
constexpr float kSpinSeconds = 5.0f;
constexpr float kLampSeconds = 0.5f;
constexpr float kPollSeconds = 0.1f;
constexpr int kToastSeconds = 2;
constexpr int kAlertFontSize = 28;
constexpr float kTitleDrop = 14;
// The wheel and the reward page trade the back and front depths when the prize is shown, while the
// title stays above the armature inside the reward page.
constexpr int kTitleZ = 20, kArmatureZ = 10, kBackZ = 1, kFrontZ = 2;
constexpr engine::Vec2 kArmatureAt{640, 360};
constexpr int kLeavingTag = 10;
constexpr float kLeavingRise = 600, kLeavingSeconds = 0.3f;

// The longest 64-bit number with its sign takes 20 characters, so the path fits the buffer with
// room to spare.
std::string prizePictureOf(int64_t type) {
  char path[96];
  std::snprintf(path, sizeof path, "zjh_login/nn_dailyLogin_goods_%lld.png", static_cast<long long>(type));
  return path;
}

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

// Takes either an image or a button, as the layout may use both; null or another kind of widget is
// left unchanged.
void loadPicture(engine::Widget* widget, const std::string& file) {
  if (auto* image = dynamic_cast<engine::ImageView*>(widget)) {
    image->loadTexture(file);
  } else if (auto* button = dynamic_cast<engine::Button*>(widget)) {
    button->loadTextureNormal(file);
  }
}

/// The ten prizes of the login reply, when it lists them.
std::optional<JsonView> loginPrizes() {
  const CCHttpPacket* login = CCHttpAgent::getInstance()->packetOf(requests::kLoginProxy.code);
  if (!login) return std::nullopt;
  JsonView prizes = JsonView(login->respValue)["data"]["login_rewards"];
  // Callers index 0 to 9 without further checks, so the list must hold exactly ten entries. The
  // array test matters too, because an object with ten keys has the same size.
  if (prizes.size() != RQ_LoginBonus::kPrizeCount || !prizes.isArray()) return std::nullopt;
  return prizes;
}

// Widget names count from 1: prize 0 has its name in "title_1".
engine::Widget* titleOf(engine::Widget* disk, int i) {
  return engine::findWidgetByName(disk, numbered("title_", i + 1));
}

// What one call of `DrawAhead::drawSome` spends, past its first node; the step calls it again until the frame's budget
// is spent.
constexpr std::chrono::microseconds kDrawAheadSlice{250};

}  // namespace

// The angle is relative to where the disk stands. Prize 0 gives 2160, which ends where it began;
// prize 9 gives 2160 - 36 * 9 = 1836, five turns and 36 degrees.
float RQ_LoginBonus::rotationFor(int prizeIndex) { return kFullTurns - kSectorDegrees * prizeIndex; }

engine::Preparation RQ_LoginBonus::prefetch() {
  const std::vector<std::string> sheets(std::begin(kSheets), std::end(kSheets));
  std::vector<std::string> pictures = engine::SpriteFrameCache::getInstance()->prefetchSheets(sheets);
  std::ranges::move(engine::LayoutReader::prefetchPictures(kLayout), std::back_inserter(pictures));
  // The layout's widgets take their frames from the sheets, loaded first as the wheel's set-up loads them.
  std::vector<engine::Preparation::Step> steps;
  // Loads the four sheets in one go whatever the time limit, and reports itself done with true.
  steps.emplace_back([](std::chrono::steady_clock::time_point) {
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    return true;
  });
  steps.emplace_back(
      [](std::chrono::steady_clock::time_point until) { return engine::LayoutReader::readAhead(kLayout, until); });
  return engine::Preparation(pictures, std::move(steps));
}

// Returns one step that is called again until it returns true. It needs the layout tree that the
// steps of prefetch() read, so it belongs after them.
engine::Preparation RQ_LoginBonus::drawAhead() {
  std::vector<engine::Preparation::Step> steps;
  // The shared optional keeps the drawing's progress between calls; it is empty until the first
  // call that finds the tree.
  steps.emplace_back(
      [ahead = std::make_shared<std::optional<engine::DrawAhead>>()](std::chrono::steady_clock::time_point until) {
        engine::Widget* root = engine::LayoutReader::treeReadAhead(kLayout);
        // Without a tree, or when the preparation is being finished off, the step ends at once:
        // this work only saves time, and init() sets the names again in any case.
        if (!root || until == engine::Preparation::kFinishing) return true;
        if (!*ahead) {
          ahead->emplace();
          engine::Widget* disk = engine::findWidgetByName(engine::findWidgetByName(root, "bgView"), "dipan");
          auto prizes = loginPrizes();
          // The names are set once, before the first drawSome(), so the texts drawn ahead are the
          // ones the player will see.
          for (int i = 0; disk && prizes && i < kPrizeCount; ++i) {
            if (engine::Widget* title = titleOf(disk, i)) kit::setText(title, (*prizes)[i]["reward_name"].asString());
          }
        }
        // At least one slice is drawn per call, even if the time is already up, so the step moves
        // on in each frame; false asks for another call.
        while (!(*ahead)->drawSome(root, until, kDrawAheadSlice)) {
          if (std::chrono::steady_clock::now() >= until) return false;
        }
        return true;
      });
  return engine::Preparation({}, std::move(steps));
}

bool RQ_LoginBonus::init() {
  // The sheets come before the layout, whose widgets take their frames from them.
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  if (!initOverLevel(kLayout, kLevel)) return false;
  setBackdropOpacity(kit::kBackdropOpacity);
  spinning_ = false;
  wheel_ = widget("bgView");
  reward_ = widget("reward_Bg");
  if (wheel_) {
    wheel_->setLocalZOrder(kFrontZ);
    wheel_->setVisible(true);
  }
  if (reward_) {
    reward_->setLocalZOrder(kBackZ);
    reward_->setVisible(false);
    kit::onTap(reward_, this, &RQ_LoginBonus::touchCloseEvent, kit::Click::Silent);
    // Comes after the tap is wired, so the hidden reward page takes no touches until
    // showRewardAnimation() turns them on.
    reward_->setTouchEnabled(false);
  }
  onTap(wheel_, "close", &RQ_LoginBonus::touchCloseEvent, kit::Click::Silent);
  goButton_ = onTap(wheel_, "gobtn", &RQ_LoginBonus::touchGoEvent, kit::Click::Silent);
  disk_ = widget(wheel_, "dipan");
  lamps_ = widget(wheel_, "yuankuang");
  // Needs disk_, found just above, and has to run before the player can press go, as it sets the
  // sector for the turn.
  fillPrizes();
  if (wheel_) {
    wheel_->setScale(0);
    wheel_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.15f, 1.25f), engine::ScaleTo::create(0.1f, 1)));
  }
  return true;
}

// Writes the ten pictures and names on the disk and remembers the won one. Without a usable list
// the layout's own contents stay and prizeIndex_ stays 0.
void RQ_LoginBonus::fillPrizes() {
  const std::optional<JsonView> prizes = loginPrizes();
  if (!prizes || !disk_) return;
  const int64_t won = RQ_ZJHModel::getInstance()->loginRewardIndex;
  for (int i = 0; i < kPrizeCount; ++i) {
    JsonView prize = (*prizes)[i];
    const std::string picture = prizePictureOf(prize["type"].asInt64());
    const std::string name = prize["reward_name"].asString();
    engine::Widget* sector = engine::findWidgetByName(disk_, numbered("goods_", i + 1));
    engine::Widget* title = titleOf(disk_, i);
    if (sector) loadPicture(sector, picture);
    if (title) kit::setText(title, name);
    // loginRewardIndex is matched against a prize's type, not its place in the list. If it is 7
    // and the entry at index 3 has type 7, prizeIndex_ becomes 3 and the disk turns 2160 - 108 =
    // 2052 degrees. If two entries match, the later one wins.
    if (prize["type"].asInt64() != won) continue;
    if (sector) prizePicture_ = picture;
    if (sector || title) prizeIndex_ = i;
    if (title) prizeTitle_ = name;
  }
}

void RQ_LoginBonus::touchGoEvent() {
  // Nothing in this class enables the button again, so one wheel sends one claim.
  if (goButton_) goButton_->setTouchEnabled(false);
  if (spinning_) return;
  spinning_ = true;
  loadPicture(goButton_, kGoPressed);
  RQ_Sound::playGameEffect(GameEffect::RouletteOpen, 0);
  // Sent as the turn starts, so the five seconds of spinning also cover the wait for the server.
  CCHttpAgent::getInstance()->doLoginReward(RQ_ZJHModel::getInstance()->loginRewardIndex);
  if (disk_) {
    disk_->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::RotateBy::create(kSpinSeconds, rotationFor(prizeIndex_))),
        engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_LoginBonus* self) { self->onTurnEnd(); }))));
  }
  // The lit picture is set by hand and the phase to true, so the first tick, half a second later,
  // changes to the other picture at once.
  lampPhase_ = true;
  loadPicture(lamps_, kLamps[1]);
  schedule(&RQ_LoginBonus::lightTurnOn, kLampSeconds);
  // Comes last because onTurnEnd() unschedules the lamp timer, which has to exist by then.
  if (!disk_) onTurnEnd();
}

void RQ_LoginBonus::lightTurnOn(float) {
  loadPicture(lamps_, kLamps[lampPhase_ ? 0 : 1]);
  lampPhase_ = !lampPhase_;
}

// Frees the close button by clearing spinning_, stops the lamps and only now starts looking for
// the claim's reply, every 0.1 s. A reply that came during the turn is picked up here.
void RQ_LoginBonus::onTurnEnd() {
  spinning_ = false;
  loadPicture(goButton_, kGoReady);
  RQ_Sound::playGameEffect(GameEffect::RouletteChange, 0);
  unschedule(&RQ_LoginBonus::lightTurnOn);
  poll(requests::kLoginReward.code, &RQ_LoginBonus::claimAnswered)->every(kPollSeconds);
}

void RQ_LoginBonus::claimAnswered(const CCHttpPacket& reply) {
  JsonView answer(reply.respValue);
  if (reply.status != CCHttpPacket::kParsed || answer["ret"].asInt() != 0) {
    // The alert stays until it is answered; each look at the slot finds it and says the same again.
    if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kMiddle, RQ_CommAlert::kTip)) {
      alert->setContent(kReloginText, kAlertFontSize);
      alert->setResultCallback({RQ_ZJHModel::getInstance(), &RQ_ZJHModel::quitCallback});
    }
    poll(requests::kLoginReward.code, &RQ_LoginBonus::claimAnswered)->every(kPollSeconds);
    return;
  }
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Marks today's reward as taken and sets the whole new gold from the reply, before the prize is
  // shown.
  model->loginRewardGot = 1;
  model->setCommonMoney(answer["data"]["money"].asInt64());
  if (!spinning_) showRewardAnimation();
}

void RQ_LoginBonus::showRewardAnimation() {
  if (!reward_) return;
  if (wheel_) wheel_->setLocalZOrder(kBackZ);
  reward_->setLocalZOrder(kFrontZ);
  reward_->setVisible(true);
  if (engine::Widget* title = widget(reward_, "reward_title")) {
    title->setPositionY(title->getPositionY() - kTitleDrop);
    kit::setText(title, prizeTitle_);
    title->setLocalZOrder(kTitleZ);
  }
  // Enabled before the armature is created, so the player can still tap the page away if the
  // armature is missing.
  reward_->setTouchEnabled(true);
  std::vector<std::string> sheets(std::begin(kSheets), std::end(kSheets));
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile, sheets);
  reward_->removeAllNodes();
  engine::Armature* armature = engine::Armature::create(kArmature);
  if (!armature) return;
  armature->setPosition(kArmatureAt);
  reward_->addNode(armature, kArmatureZ);
  armature->getAnimation()->play(kRewardMovement);
  for (const char* name : kPrizeBones) {
    engine::Bone* bone = armature->getBone(name);
    // Each bone gets a sprite of its own, since a node can have only one parent. If no picture was
    // remembered, the bones keep what the armature shows.
    engine::Sprite* prize = prizePicture_.empty() ? nullptr : engine::Sprite::create(prizePicture_);
    if (bone && prize) bone->setDisplayNode(prize);
  }
}

// Serves the close button and the reward page. Both are wired silent and the click is played here,
// so a refusal during the turn gives only the toast.
void RQ_LoginBonus::touchCloseEvent() {
  if (spinning_) {
    MyToast::show(kSpinningText, kToastSeconds);
    return;
  }
  kit::playClick();
  doCloseCallback(0);
}

void RQ_LoginBonus::doCloseCallback(float) { showEndAnim(); }

void RQ_LoginBonus::showEndAnim() {
  // A second call while the window is closing would start the animation and its callback again.
  if (isClosing()) return;
  engine::Node* panel = wheel_ ? static_cast<engine::Node*>(wheel_) : this;
  // No tap can reach the widgets during the quarter second that the closing takes.
  if (widgetLayer()) widgetLayer()->removeAllTouchListeners();
  // Ends a growing animation that may still run on the same panel, as the two would both set its
  // scale.
  panel->stopAllActions();
  panel->runAction(engine::Sequence::create(
      engine::ScaleTo::create(0.15f, 1.25f), engine::ScaleTo::create(0.1f, 0),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_LoginBonus* self) { self->closeCallBack(); }))));
}

void RQ_LoginBonus::closeCallBack() { removeSelf(); }

void RQ_LoginBonus::removeSelf() {
  // Without a parent the window has already left the scene, so the owner and the chain are not
  // called a second time.
  if (!getParent()) return;
  // Copied to a local because it is called after close(); from there on, no member of this object
  // is read.
  engine::Callback<void()> owner = owner_;
  close();
  owner();
  services::continuePostLoginChain(false);
}

void RQ_LoginBonus::stopRQ_LoginBonus() {
  closing_ = 1;
  if (engine::Node* leaving = getChildByTag(kLeavingTag)) {
    leaving->runAction(engine::MoveBy::create(kLeavingSeconds, {0, kLeavingRise}));
  }
  // The wait is as long as the child's rise of 600 units, so the layer goes when that movement is
  // over.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kLeavingSeconds),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_LoginBonus* self) { self->removeSelf(); }))));
}

void RQ_LoginBonus::touchVipEvent() {
  kit::playClick();
  RQ_ChargeManager::getInstance()->execute(kChargeVipButton);
}

void RQ_LoginBonus::showBeginAnim() {
  engine::Widget* panel = widget("bg");
  if (!panel) return;
  panel->setScale(0.5f);
  panel->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1)));
}
