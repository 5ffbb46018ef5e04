#include "app/AppScreens.h"

#include <cmath>
#include <set>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/PauseTimer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "hall/account/UserScene.h"
#include "hall/lobby/HallWindows.h"
#include "hall/lobby/RQ_GameNewHall.h"
#include "hall/lobby/RQ_GameSHHall.h"
#include "hall/login/LoginFlow.h"
#include "hall/settings/RQ_GameHelp.h"
#include "hall/settings/RQ_RoomSettingScene.h"
#include "hall/settings/SetScene.h"

namespace app {

namespace {

void showScene(engine::Scene* scene) {
  engine::Director* director = engine::Director::getInstance();
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
}

}  // namespace

AppScreens::AppScreens() { wireHallWindows(); }

// Each window's class, as the log names it until the window is built.
void AppScreens::wireHallWindows() {
  using lobby::HallWindow;
  constexpr std::pair<HallWindow, const char*> kWindows[] = {
      {HallWindow::Rank, "RQ_RankScene"},        {HallWindow::Activities, "RQ_ActScene"},
      {HallWindow::Tasks, "RQ_TaskLayer"},       {HallWindow::Mail, "RQ_GameEmail"},
      {HallWindow::Bank, "RQ_BankScene"},        {HallWindow::FriendRooms, "RQ_HallPkRoomDialog"},
      {HallWindow::LoginBonus, "RQ_LoginBonus"}, {HallWindow::Marquee, "RQ_Marquee"},
      {HallWindow::WorldTalk, "RQ_WorldTalk"},   {HallWindow::PlayerInfo, "RQ_PlayerInfoLayer"},
      {HallWindow::NiuNiuHelp, "RQ_NiuNiuHelp"}, {HallWindow::Lottery, "RQ_LotteryDialog"},
  };
  for (const auto& [window, name] : kWindows) {
    lobby::setWindow(window, {.open = [what = std::string(name)](engine::Node*, int) { notBuilt(what); }});
  }
  lobby::setWindow(HallWindow::UserCentre,
                   {.open = [](engine::Node*, int) { UserScene::open(RQ_ZJHModel::getInstance()->userCentreTab); }});
  lobby::setWindow(HallWindow::Settings, {.open = [](engine::Node*, int) { SetScene::startSettings(); }});
  wireServiceWindows();
}

void AppScreens::notBuilt(const std::string& what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::logf("screens: %s has no screen in this build yet", what.c_str());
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

// A hall that cannot be built leaves the running scene as it is.
void AppScreens::openHall(core::HallKind kind) {
  engine::Scene* scene = kind == core::HallKind::Review ? RQ_GameSHHall::scene() : RQ_GameNewHall::scene();
  if (scene->getChildByTag<lobby::HallBase>(lobby::kHallTag)) showScene(scene);
}

// Either hall takes the activity pages' quick starts.
void AppScreens::quickStartInHall(int kind) {
  if (lobby::HallBase* hall = lobby::HallBase::running()) hall->quickStart(kind);
}
void AppScreens::openTableLoader(int roomType, int venueId) { login::openTableLoader(roomType, venueId); }
void AppScreens::showRealNameForm() { login::showRealNameForm(); }
void AppScreens::closeWifiKeyLogin() { login::closeWifiKeyLogin(); }
void AppScreens::showFriendInvitation() { notBuilt("showFriendInvitation"); }
void AppScreens::startPauseTimer() { PauseTimer::getInstance()->startScheduler(); }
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
