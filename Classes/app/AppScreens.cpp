#include "app/AppScreens.h"

#include "app/StartScene.h"
#include "core/sound/PauseTimer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "hall/settings/RQ_GameHelp.h"
#include "hall/settings/RQ_RoomSettingScene.h"

namespace app {

void AppScreens::notBuilt(const std::string& what) {
  if (told_.insert(what).second) engine::logf("screens: %s has no screen in this build yet", what.c_str());
}

// Until the alert and the toast exist their texts at least reach the log, so that a refusal is not lost.
void AppScreens::showAlert(const core::AlertRequest& alert) {
  notBuilt("showAlert");
  engine::logf("alert: %s", alert.text.c_str());
}
void AppScreens::showToast(const std::string& text, float) {
  notBuilt("showToast");
  engine::logf("toast: %s", text.c_str());
}
void AppScreens::showBusy() { notBuilt("showBusy"); }
void AppScreens::closeBusy() {}  // no busy indicator is ever up

void AppScreens::openFirstScene() {
  StartScene* scene = StartScene::create();
  if (!scene) return;
  engine::Director* director = engine::Director::getInstance();
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
}

void AppScreens::openHall(core::HallKind) { notBuilt("openHall"); }
void AppScreens::quickStartInHall(int) { notBuilt("quickStartInHall"); }
void AppScreens::openTableLoader(int, int) { notBuilt("openTableLoader"); }
void AppScreens::showRealNameForm() { notBuilt("showRealNameForm"); }
void AppScreens::closeWifiKeyLogin() {}  // never opened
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
void AppScreens::showActivityPicture(int, engine::Callback<void(int)>) { notBuilt("showActivityPicture"); }
void AppScreens::openActivityCentre(int) { notBuilt("openActivityCentre"); }
void AppScreens::setInRedBlackVenue(bool inVenue) { inRedBlackVenue_ = inVenue; }
bool AppScreens::isInRedBlackVenue() { return inRedBlackVenue_; }
void AppScreens::reviewAchievements(const core::AchievementCounters&, bool) { notBuilt("reviewAchievements"); }
void AppScreens::updateAchievements(const core::AchievementUpdate&) { notBuilt("updateAchievements"); }
void AppScreens::startLotteryTimer() { notBuilt("startLotteryTimer"); }
void AppScreens::setLotteryPush(std::optional<int64_t>, std::optional<int>) { notBuilt("setLotteryPush"); }
void AppScreens::setLotteryAvatar(const std::string&) { notBuilt("setLotteryAvatar"); }
void AppScreens::openRoomSettings() { RQ_RoomSettingScene::startSettings(); }
void AppScreens::openCardTypeHelp() { RQ_GameHelp::start(); }
void AppScreens::closeCardTypeHelp() { RQ_GameHelp::stop(); }

}  // namespace app
