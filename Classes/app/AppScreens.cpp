#include "app/AppScreens.h"

#include <cmath>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/sound/PauseTimer.h"
#include "engine/base/Log.h"
#include "hall/login/LoginFlow.h"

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

void AppScreens::closeLotteryDialogs() {}  // never opened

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
void AppScreens::showActivityPicture(int, engine::Callback<void(int)>) { notBuilt("showActivityPicture"); }
void AppScreens::openActivityCentre(int) { notBuilt("openActivityCentre"); }
void AppScreens::setInRedBlackVenue(bool inVenue) { inRedBlackVenue_ = inVenue; }
bool AppScreens::isInRedBlackVenue() { return inRedBlackVenue_; }
void AppScreens::reviewAchievements(const core::AchievementCounters&, bool) { notBuilt("reviewAchievements"); }
void AppScreens::updateAchievements(const core::AchievementUpdate&) { notBuilt("updateAchievements"); }
void AppScreens::countAchievement(core::AchievementKind, int64_t) { notBuilt("countAchievement"); }
int AppScreens::finishedTasks() { return 0; }
void AppScreens::openTaskWindow() { notBuilt("openTaskWindow"); }
void AppScreens::openBank() { notBuilt("openBank"); }
void AppScreens::openWorldChat() { notBuilt("openWorldChat"); }
engine::Node* AppScreens::makeMarquee(engine::Callback<void(int)>) {
  notBuilt("makeMarquee");
  return nullptr;
}
void AppScreens::openCardTypeHelp() { notBuilt("openCardTypeHelp"); }
void AppScreens::openRoomSettings() { notBuilt("openRoomSettings"); }
void AppScreens::startLotteryTimer() { notBuilt("startLotteryTimer"); }
void AppScreens::setLotteryPush(std::optional<int64_t>, std::optional<int>) { notBuilt("setLotteryPush"); }
void AppScreens::setLotteryAvatar(const std::string&) { notBuilt("setLotteryAvatar"); }

}  // namespace app
