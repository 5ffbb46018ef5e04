#include "app/AppScreens.h"

#include <cmath>

#include "RQ_Globally/GlobalInstance.h"
#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/PauseTimer.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/director/Director.h"
#include "hall/account/UserScene.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallWindows.h"
#include "hall/lobby/RQ_GameNewHall.h"
#include "hall/lobby/RQ_GameSHHall.h"
#include "hall/login/LoginFlow.h"
#include "hall/settings/RQ_GameHelp.h"
#include "hall/settings/RQ_RoomSettingScene.h"
#include "hall/settings/SetScene.h"
#include "rooms/common/RQ_AssureInviteDialog.h"
#include "rooms/common/RQ_HallPkRoomDialog.h"
#include "rooms/niuniu/RQ_NiuNiuHelp.h"
#include "services/activities/RQ_ActScene.h"
#include "services/activities/RQ_ActivityLayer.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "services/loudspeaker/RQ_WorldTalk.h"
#include "services/mail/RQ_GameEmail.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RQ_RankScene.h"
#include "services/rewards/ReliefDialog.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"
#include "sidegames/lottery/RQ_LotteryDialog.h"

namespace app {

namespace {

void addToRunningScene(engine::Node* window, int z) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene && window) scene->addChild(window, z);
}

/// The hall's loudspeaker bar: at the top edge of the review hall, where it hides without messages, or at y 619 of
/// the normal hall. A tap on it opens the world chat through the hall.
void addMarquee(engine::Node* hall, bool atTopEdge) {
  constexpr int kTag = 1000, kZ = 1, kTouchLevel = 11;
  constexpr float kNormalY = 619;
  auto* owner = dynamic_cast<lobby::HallBase*>(hall);
  if (!owner || hall->getChildByTag<RQ_Marquee>(kTag)) return;
  RQ_Marquee* bar = RQ_Marquee::create();
  if (!bar) return;
  bar->setBgVisible(true);
  if (atTopEdge) bar->setSelfHideWhenNoMsg(true);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  bar->setAnchorPoint({0.5f, 1});
  bar->setPosition(window.width / 2, atTopEdge ? window.height : kNormalY);
  bar->setTouchLevel(kTouchLevel);
  bar->setSelector(owner, &lobby::HallBase::talkCallBack);
  hall->addChild(bar, kZ, kTag);
}

/// While a prepared scene waits to replace the running one, what the model shows would land on the scene about to
/// go: `show` waits until the prepared scene is in, tried again each frame in the order it was asked for, and asks
/// the screens installed then.
bool deferredWhilePreparing(std::function<void()> show) {
  if (!engine::Director::getInstance()->isPreparingScene()) return false;
  engine::MainQueue::post(std::move(show));
  return true;
}

}  // namespace

AppScreens::AppScreens() { wireHallWindows(); }

// The hall's windows, by the screens that build them.
void AppScreens::wireHallWindows() {
  using lobby::HallWindow;
  lobby::setWindow(HallWindow::FriendRooms, {.open = [](engine::Node*, int) {
                     addToRunningScene(RQ_HallPkRoomDialog::create(), RQ_HallPkRoomDialog::kZOrder);
                   }});
  lobby::setWindow(HallWindow::NiuNiuHelp,
                   {.open = [](engine::Node*, int type) { RQ_NiuNiuHelp::startHelpInfo(type); }});
  wireTaskAndBankWindows();
  lobby::setWindow(HallWindow::UserCentre,
                   {.open = [](engine::Node*, int) { UserScene::open(RQ_ZJHModel::getInstance()->userCentreTab); }});
  lobby::setWindow(HallWindow::Settings, {.open = [](engine::Node*, int) { SetScene::startSettings(); }});
  wireServiceWindows();
  wireSocialWindows();
}

// Mail, ranks, the player card, activities, the loudspeaker bar and the world chat, and the lottery's state.
void AppScreens::wireSocialWindows() {
  using lobby::HallWindow;
  lobby::setWindow(HallWindow::Mail, {.open = [](engine::Node*, int) { RQ_GameEmail::openEmail(); }});
  lobby::setWindow(HallWindow::PlayerInfo, {.open = [](engine::Node*, int) { RQ_PlayerInfoLayer::startSettings(); }});
  lobby::setWindow(HallWindow::Rank, {.open = [](engine::Node*, int) {
                     addToRunningScene(RQ_RankScene::create(), RQ_RankScene::kZOrder);
                   }});
  lobby::setWindow(HallWindow::Activities, {.open = [](engine::Node*, int) {
                     addToRunningScene(RQ_ActScene::create(), RQ_ActScene::kZOrder);
                   }});
  lobby::setWindow(HallWindow::Marquee,
                   {.open = [](engine::Node* hall, int atTopEdge) { addMarquee(hall, atTopEdge == 1); }});
  lobby::setWindow(HallWindow::WorldTalk, {.open = [](engine::Node* hall, int) {
                     if (!hall || hall->getChildByTag<RQ_WorldTalk>(RQ_WorldTalk::kTag)) return;
                     if (RQ_WorldTalk* talk = RQ_WorldTalk::create())
                       hall->addChild(talk, RQ_WorldTalk::kZOrder, RQ_WorldTalk::kTag);
                   }});
  lobby::setWindow(HallWindow::Lottery, {.open = [](engine::Node*, int) { RQ_LotteryDialog::openOnRunningScene(); },
                                         .isOpen = [] { return RQ_LotteryDataManager::getInstance()->dialogOpen; },
                                         .ready = [] { return RQ_LotteryDataManager::getInstance()->connected; }});
  lobby::setHook(lobby::HallHook::LotteryForgetsDialog,
                 [] { RQ_LotteryDataManager::getInstance()->setParentDialog(nullptr); });
}

void AppScreens::showAlert(const core::AlertRequest& alert) {
  if (deferredWhilePreparing([alert] { core::screens().showAlert(alert); })) return;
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
  if (deferredWhilePreparing([text, seconds] { core::screens().showToast(text, seconds); })) return;
  MyToast::show(text, static_cast<int>(std::lround(seconds)));
}

void AppScreens::showBusy(const std::string& title, bool block) { Loading::startLoading1(title, block); }

void AppScreens::closeBusy() { Loading::stopLoading1(); }

void AppScreens::closeLotteryDialogs() { RQ_LotteryDataManager::getInstance()->closeAllDialog(); }

void AppScreens::openFirstScene() { login::openFirstScene(); }

// A hall that cannot be built leaves the running scene as it is. One that a login prepared is built once the
// pictures decoded for it are on the GPU, the first scene going on meanwhile.
void AppScreens::openHall(core::HallKind kind) {
  engine::Director::getInstance()->replaceSceneWhenReady(
      lobby::takeHallPreparation(kind == core::HallKind::Review), [kind]() -> engine::Scene* {
        engine::Scene* scene = kind == core::HallKind::Review ? RQ_GameSHHall::scene() : RQ_GameNewHall::scene();
        return scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) ? scene : nullptr;
      });
}

// Either hall takes the activity pages' quick starts.
void AppScreens::quickStartInHall(int kind) {
  if (lobby::HallBase* hall = lobby::HallBase::running()) hall->quickStart(kind);
}
void AppScreens::openTableLoader(int roomType, int venueId) { login::openTableLoader(roomType, venueId); }
void AppScreens::showRealNameForm() { login::showRealNameForm(); }
void AppScreens::closeWifiKeyLogin() { login::closeWifiKeyLogin(); }
void AppScreens::showFriendInvitation() {
  if (deferredWhilePreparing([] { core::screens().showFriendInvitation(); })) {
    // As the dialog does once it is up: no second invitation comes over the one waiting.
    RQ_ZJHModel::getInstance()->inviteDialogOpen = true;
    return;
  }
  addToRunningScene(RQ_AssureInviteDialog::create(), RQ_AssureInviteDialog::kZOrder);
}
void AppScreens::startPauseTimer() { PauseTimer::getInstance()->startScheduler(); }
void AppScreens::showReliefDialog(const core::ReliefOffer& offer, engine::Callback<void(int)> onResult) {
  rewards::showReliefDialog(offer, std::move(onResult));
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
void AppScreens::startLotteryTimer() { RQ_LotteryDataManager::getInstance()->startLotteryTime(); }

void AppScreens::setLotteryPush(std::optional<int64_t> jackpot, std::optional<int> closeDelay) {
  RQ_LotteryDataManager* lottery = RQ_LotteryDataManager::getInstance();
  if (jackpot) lottery->jackpot = *jackpot;
  if (closeDelay) lottery->closeDelay = *closeDelay;
}

void AppScreens::setLotteryAvatar(const std::string& picture) { GlobalInstance::getInstance()->avatar = picture; }

void AppScreens::openRoomSettings() { RQ_RoomSettingScene::startSettings(); }
void AppScreens::openCardTypeHelp() { RQ_GameHelp::start(); }
void AppScreens::closeCardTypeHelp() { RQ_GameHelp::stop(); }

}  // namespace app
