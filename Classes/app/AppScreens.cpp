#include "app/AppScreens.h"

#include <cmath>

#include "RQ_Globally/GlobalInstance.h"
#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/sound/PauseTimer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "hall/login/LoginFlow.h"
#include "services/activities/RQ_ActScene.h"
#include "services/activities/RQ_ActivityLayer.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

namespace app {

void AppScreens::notBuilt(const std::string& what) {
  if (told_.insert(what).second) engine::logf("screens: %s has no screen in this build yet", what.c_str());
}

void AppScreens::showAlert(const core::AlertRequest& alert) {
  const int type = alert.autoConfirm ? RQ_CommAlert::kCountdown : RQ_CommAlert::kTip;
  RQ_CommAlert* open = RQ_CommAlert::start(alert.frame, type);
  if (!open) {
    engine::logf("alert without a scene to show it: %s", alert.text.c_str());
    return;
  }
  open->setContent(alert.text.c_str(), alert.fontSize);
  if (alert.onResult) open->setResultCallback(alert.onResult);
}

void AppScreens::showToast(const std::string& text, float seconds) {
  MyToast::show(text, static_cast<int>(std::lround(seconds)));
}

void AppScreens::showBusy(const std::string& title, bool block) { Loading::startLoading1(title, block); }

void AppScreens::closeBusy() { Loading::stopLoading1(); }

void AppScreens::closeLotteryDialogs() { RQ_LotteryDataManager::getInstance()->closeAllDialog(); }

void AppScreens::openFirstScene() { login::openFirstScene(); }

void AppScreens::openHall(core::HallKind) { notBuilt("openHall"); }
void AppScreens::quickStartInHall(int) { notBuilt("quickStartInHall"); }
void AppScreens::openTableLoader(int roomType, int venueId) { login::openTableLoader(roomType, venueId); }
void AppScreens::showRealNameForm() { login::showRealNameForm(); }
void AppScreens::closeWifiKeyLogin() { login::closeWifiKeyLogin(); }
void AppScreens::showFriendInvitation() { notBuilt("showFriendInvitation"); }
void AppScreens::startPauseTimer() { PauseTimer::getInstance()->startScheduler(); }
bool AppScreens::offerCharge(int, engine::Callback<void(int)>) {
  notBuilt("offerCharge");
  return false;
}
void AppScreens::finishChargeEvent(int) { notBuilt("finishChargeEvent"); }
void AppScreens::configureChargeEvents(const Json::Value&) { notBuilt("configureChargeEvents"); }
bool AppScreens::hasChargeDeal(int) { return false; }
void AppScreens::closeChargeOffer() {}  // never opened
void AppScreens::closeNovicePack() {}   // never opened
void AppScreens::openQuickBuy(int, int) { notBuilt("openQuickBuy"); }
void AppScreens::choosePayChannel(engine::Callback<void()>) { notBuilt("choosePayChannel"); }
void AppScreens::showGoldReward(int64_t) { notBuilt("showGoldReward"); }
void AppScreens::showReliefDialog(const core::ReliefOffer&, engine::Callback<void(int)>) {
  notBuilt("showReliefDialog");
}
void AppScreens::showActivityPicture(int, engine::Callback<void(int)> onResult) {
  // The picture shows the model's current activity, which the model set before it asked.
  RQ_ActivityLayer* picture = RQ_ActivityLayer::startSettings();
  if (picture && onResult) picture->setResultCallback(std::move(onResult));
}

void AppScreens::openActivityCentre(int activityId) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  RQ_ActScene* centre = scene ? RQ_ActScene::create() : nullptr;
  if (!centre) return;
  centre->enterTabByActId(activityId);
  scene->addChild(centre, RQ_ActScene::kZOrder);
}
void AppScreens::setInRedBlackVenue(bool inVenue) { inRedBlackVenue_ = inVenue; }
bool AppScreens::isInRedBlackVenue() { return inRedBlackVenue_; }
void AppScreens::reviewAchievements(const core::AchievementCounters&, bool) { notBuilt("reviewAchievements"); }
void AppScreens::updateAchievements(const core::AchievementUpdate&) { notBuilt("updateAchievements"); }
void AppScreens::startLotteryTimer() { RQ_LotteryDataManager::getInstance()->startLotteryTime(); }

void AppScreens::setLotteryPush(std::optional<int64_t> jackpot, std::optional<int> closeDelay) {
  RQ_LotteryDataManager* lottery = RQ_LotteryDataManager::getInstance();
  if (jackpot) lottery->jackpot = *jackpot;
  if (closeDelay) lottery->closeDelay = *closeDelay;
}

void AppScreens::setLotteryAvatar(const std::string& picture) { GlobalInstance::getInstance()->avatar = picture; }

}  // namespace app
