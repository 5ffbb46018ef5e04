// What a hall does once it stands: the start-up pop-ups (login bonus, activity pages, guest warning) once per login,
// the loudspeaker bar, the parting notice and the relief check, the first-start guide, the card badges, the
// first-pay buttons and the check for cheat tools.

#include <optional>
#include <string>
#include <utility>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallRules.h"
#include "hall/lobby/HallWindows.h"

namespace lobby {
namespace {

constexpr const char* kGuestWarning =
    "亲爱的玩家，您正在使用游客模式进行游戏，游客模式下的游戏数据（包含付费数据）将在删除游戏、更换设备后清空！为保障您"
    "的虚拟财产安全，以及让您获得更完善的游戏体验，我们强烈建议您到个人中心的账号安全绑定手机号码进行游戏！";
constexpr int kGuideZ = 20;
constexpr const char* kGuideFinger = "zjh_hall/finger_click0.png";
constexpr int kMarqueeAtTop = 1;

/// The week and month card values of the last login reply that a hall read, and whose they are.
CardPacks& cardPacks() {
  static CardPacks packs;
  return packs;
}

}  // namespace

bool HallBase::configKnown() const { return model_->configReady || model_->configCached; }

void HallBase::showSomething(float) {
  model_->startupPopups = 0;
  if (!configKnown()) {
    waitFor(LookUp::StartupConfig, Request::GameConfig, &HallBase::updateLookUpHttpData, false);
    return;
  }
  if (loginBonusDue()) return startLoginBonus();
  if (!model_->guestWarningDue) return;
  if (model_->acStatus == 1) {
    if (model_->acAutoLoad == 1) {
      // The activity queue's end offers the first charge and then the warning.
      model_->firstChargeOfferPending = true;
      model_->showActivityInHtml(true);
    } else if (model_->firstChargeOfferPending) {
      showGuestWarning();
      model_->firstChargeOfferPending = false;
    }
  } else {
    showGuestWarning();
    model_->firstChargeOfferPending = false;
  }
  model_->guestWarningDue = false;
}

// The wheel takes what was done ahead for it as it stands: what is left is not done after, for nobody to take.
void HallBase::startLoginBonus() {
  unschedule(&HallBase::prepareFirstWindows);
  openWindow(HallWindow::LoginBonus, this);
  firstWindows_.release();
}

void HallBase::showGuestWarning() {
  if (model_->safeTipSwitch == 1) alert(kGuestWarning, 1, 0);
}

void HallBase::updateConfigView(float) {
  if (model_->labaSwitch != 1) return;
  model_->marqueeMode = 3;
  openWindow(HallWindow::Marquee, this, variant_.marqueeAtTopEdge ? kMarqueeAtTop : 0);
}

void HallBase::talkCallBack(int) { openWindow(HallWindow::WorldTalk, this); }

void HallBase::chargeCallBack(int) { core::screens().finishChargeEvent(chargePointShown_); }

// No offer reports here: the login reply has cleared `autoRegister` before any hall opens.
void HallBase::captCallBack(int) {
  model_->autoRegister = 0;
  showSomething();
}

void HallBase::checkMoney(float) {
  // A room's parting words come under either name.
  std::string notice = !model_->actTips.empty() ? model_->actTips : model_->kickText;
  if (!notice.empty()) {
    MyToast::show(notice, 2);
    model_->actTips.clear();
    model_->kickText.clear();
  }
  if (model_->brokeInRoom == 1) {
    model_->brokeInRoom = 0;
    if (variant_.brokeInRoomOffersCharge) return model_->checkAddNewMoney();
  }
  model_->checkAddMoney();
}

namespace {

/// What a hall prepared by the login started for its first windows, for that hall to go on with.
std::optional<engine::Preparation>& firstWindowsAhead() {
  static std::optional<engine::Preparation> ahead;
  return ahead;
}

const char* guidePictureOf(const RQ_ZJHModel* model) {
  if ((model->redblackOpen == 0 && model->allkillOpen == 0) || model->guideFlag != 0) return nullptr;
  return model->fastPointRoom != 0 ? "zjh_hall/hall_guide_2.png" : "zjh_hall/hall_guide_1.png";
}

bool loginBonusDueFor(const RQ_ZJHModel* model) { return model->loginRewardGot == 0 && model->loginDays >= 1; }

bool startupPopUpsDueFor(const RQ_ZJHModel* model) {
  return model->startupPopups == 1 && !engine::JsonView(model->deepLink).has("data");
}

// The workers decode what the first frames after the hall show, the guide's pictures first, as the guide comes first;
// each of those frames then takes its decodings as they are, finished or not.
engine::Preparation firstWindowsOf(const HallVariant& variant) {
  const RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  engine::Preparation preparation;
  if (const char* guide = variant.fullFrame ? guidePictureOf(model) : nullptr) {
    const std::string pictures[] = {guide, kGuideFinger};
    engine::TextureCache::getInstance()->prefetch(pictures);
    preparation.add(engine::Preparation(pictures, {}));
  }
  // A pop-up that waits for the config is the same once it comes.
  if (startupPopUpsDueFor(model) && loginBonusDueFor(model)) preparation.add(prefetchWindow(HallWindow::LoginBonus));
  return preparation;
}

}  // namespace

bool HallBase::startupPopUpsDue() const { return startupPopUpsDueFor(model_); }

// Started once the hall's own pictures are decoded: side by side with them, they would hold those up.
void HallBase::prefetchFirstWindowsAhead(const HallVariant& variant) { firstWindowsAhead() = firstWindowsOf(variant); }

bool HallBase::prepareFirstWindowsAhead(std::chrono::steady_clock::time_point until) {
  return !firstWindowsAhead() || firstWindowsAhead()->runSlice(until);
}

void HallBase::dropFirstWindowsAhead() {
  if (auto& ahead = firstWindowsAhead()) ahead->drop();
  firstWindowsAhead().reset();
}

// Called once the hall is set up: a hall that a login prepared takes what was done ahead for them. Else, until its
// windows come, the frames between copy their pictures to the GPU and read the pop-up's layout, a slice a frame; then
// they draw the pop-up's texts ahead. What is not done by then is done as they are built, as before. The pictures
// copied stay held until the hall goes, as nothing shows them before the windows come.
void HallBase::prefetchFirstWindows() {
  std::optional<engine::Preparation> ahead = std::exchange(firstWindowsAhead(), std::nullopt);
  firstWindows_ = ahead ? std::move(*ahead) : firstWindowsOf(variant_);
  // In the hall's own frames: ahead of its show, it would hold the show up.
  if (startupPopUpsDueFor(model_) && loginBonusDueFor(model_)) {
    firstWindows_.add(drawWindowAhead(HallWindow::LoginBonus));
  }
  if (!firstWindows_.done()) schedule(&HallBase::prepareFirstWindows);
}

void HallBase::prepareFirstWindows(float) {
  if (leaving()) return;
  if (firstWindows_.runSlice()) unschedule(&HallBase::prepareFirstWindows);
}

bool HallBase::leaving() { return engine::Director::getInstance()->isLeavingRunningScene(); }

// Should the change of scene not come after all, the guide comes a frame later.
void HallBase::showGuideLater(float) {
  if (leaving()) {
    scheduleOnce(&HallBase::showGuideLater, 0);
    return;
  }
  showGuideView();
}

bool HallBase::loginBonusDue() const { return loginBonusDueFor(model_); }

const char* HallBase::guidePicture() const { return root_ ? guidePictureOf(model_) : nullptr; }

void HallBase::showGuideView() {
  const char* picture = guidePicture();
  if (!picture) return;
  const int kind = model_->fastPointRoom;
  // The guide's picture and its finger's sheet decode side by side, or are taken as the hall's set-up decoded them.
  const std::string pictures[] = {picture, kGuideFinger};
  engine::TextureCache::getInstance()->preload(pictures);
  engine::ImageView* guide = engine::ImageView::create(picture);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  guide->setPosition(window.width / 2, window.height / 2);
  guide->setTag(kGuidePictureTag);
  root_->addChild(guide, kGuideZ);
  guide->setVisible(true);
  if (kind <= 0) {
    bind(guide, &HallBase::touchNNFastBeginEvent);
  } else if (kind == 1) {
    bind(guide, &HallBase::touchKavFastBeginEvent);
  } else if (kind == 2) {
    bind(guide, &HallBase::touchFKNNFastBeginEvent);
  } else {
    guide->setTouchEnabled(true);
  }
  guide->removeAllNodes();
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_hall/finger_click.ExportJson",
                                                                  {"zjh_hall/finger_click0.plist"});
  if (engine::Armature* finger = engine::Armature::create("finger_click")) {
    const engine::Size size = guide->getContentSize();
    finger->setPosition(size.width / 2 + (kind == 0 ? -325.0f : 0.0f), size.height / 2);
    finger->getAnimation()->play("click");
    guide->addNode(finger, 30);
  }
}

void HallBase::listenToCouponCard() {
  engine::JsonView data = engine::JsonView(hallLink().slotReply(Request::Login))["data"];
  std::array<CardReply, 2> reply;
  int index = 0;
  for (const char* card : {"week_card", "month_card"}) {
    reply[index++] = {data[card]["status"].asInt(), data[card]["left_day"].asInt()};
  }
  CardPacks& packs = cardPacks();
  packs.bought = model_->cardPacksBought;
  packs.days = model_->cardPackDays;
  const int days = takeCardReply(packs, model_->uid, reply);
  model_->cardPacksBought = packs.bought;
  model_->cardPackDays = packs.days;
  const bool active = packs.bought[0] > 0 || packs.bought[1] > 0;
  for (engine::Widget* card : cardButtons_) {
    engine::Widget* badge = find(card, "timeBg");
    if (!badge) continue;
    badge->setVisible(active && days != 0);
    if (auto* label = dynamic_cast<engine::Text*>(find(badge, "leftday"))) {
      label->setString("剩:" + std::to_string(days) + "天");
    }
  }
  model_->cardDaysShown = days;
  if (model_->couponCardOpen == 0) {
    for (engine::Widget* card : cardButtons_) showWidget(card, false);
  }
}

void HallBase::refreshCards() {
  const std::optional<int> days = cardDaysAfterPurchase(model_->lastChargeId, model_->cardDaysShown);
  if (days) {
    model_->cardDaysShown = *days;
    for (engine::Widget* card : cardButtons_) {
      if (engine::Widget* badge = find(card, "timeBg")) badge->setVisible(true);
    }
  }
  if (!variant_.fullRefresh) return;
  const std::string text = "剩:" + std::to_string(model_->cardDaysShown) + "天";
  for (engine::Widget* card : cardButtons_) {
    if (auto* label = dynamic_cast<engine::Text*>(find(find(card, "timeBg"), "leftday"))) label->setString(text);
  }
}

void HallBase::updateFirstStateBtn(float) {
  if (model_->firstChargeDone != 1) return;
  unschedule(&HallBase::updateFirstStateBtn);
  for (engine::Widget* page : {mainPage_, modePage_}) {
    engine::Widget* button = find(page, "firstPayView");
    if (!button) continue;
    showWidget(button, false);
    button->removeAllNodes();
  }
}

void HallBase::checkAppSafe(float) {
  if (!model_->configReady && !model_->configCached) return;
  unschedule(&HallBase::checkAppSafe);
  std::optional<std::size_t> hit = firstInstalled(
      model_->unsafePackages, [](const std::string& package) { return hallLink().checkHasInstallApp(package) == 1; });
  if (!hit) return model_->startSafePkgBeat();
  // Another re-login or fatal alert already up takes the place of this one.
  if (model_->reloginAlertUp) return;
  model_->reloginAlertUp = true;
  quitAlert("检测到您手机安装了按键精灵等非法软件，请卸载后在继续游戏！");
  hallLink().send(Request::ReportTroublePlayer);
}

}  // namespace lobby
