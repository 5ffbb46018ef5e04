// Which scene runs when no screen decides it: the hall after login, a new login, the end, and the return from
// the background; and the deep link held until a hall can act on it.
#include "core/Screens.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr int kLongAbsenceSeconds = 600;  // away longer, the player logs in again

int secondsSinceEpoch() { return static_cast<int>(engine::Clock::epochMillis() / 1000); }

}  // namespace

void RQ_ZJHModel::replaceSceneToHall() {
  RQ_ChannelManager* channel = RQ_ChannelManager::getInstance();
  if (channel->hallKind != 0) return;
  bool review = channel->reviewSwitch == 1 && engine::KeyValueStore::shared().getInt("ui_check", 1) == 1;
  core::screens().openHall(review ? core::HallKind::Review : core::HallKind::Normal);
}

void RQ_ZJHModel::restartGame() { core::screens().openFirstScene(); }

void RQ_ZJHModel::quitGameDelay(float) { alertQuitCallback(1); }

// Confirming logs in again; any other answer ends the game.
void RQ_ZJHModel::quitCallback(int code) {
  if (code == core::AlertRequest::kConfirm) {
    core::screens().openFirstScene();
  } else {
    engine::Director::getInstance()->end();
  }
}

void RQ_ZJHModel::GameResum() { listnerGameResum(0); }

void RQ_ZJHModel::listnerGameResum(float) {
  core::screens().startPauseTimer();
  int now = secondsSinceEpoch();
  if (backgroundTime == 0 || now - backgroundTime <= kLongAbsenceSeconds) return;
  // The room's server has given the seat away by now: drop the connection and everything it queued.
  backgroundTime = now;
  inRoom = false;
  core::transport().resetRoom();
  core::screens().openFirstScene();
}

void RQ_ZJHModel::GameOnBackGround() {}

void RQ_ZJHModel::closeActivityPage() {}

void RQ_ZJHModel::applicationBecomePause() { core::screens().closeBusy(); }

void RQ_ZJHModel::closeLoading() { core::screens().closeBusy(); }

void RQ_ZJHModel::initDeepLinkData(const char* json) {
  std::string text = json ? json : "";
  // Only an object is a link; anything else leaves none.
  std::optional<Json::Value> link = engine::parseJson(text);
  deepLink = link ? std::move(*link) : Json::Value();
  Utils::log("initDeepLinkData:%s", text.c_str());
  if (!inRoom) return;
  Utils::log("RQ_ZJHModel::getInstance()->enterGame");
  if (deepLink.isObject()) deepLink.removeMember("data");
  scheduleOnce(&RQ_ZJHModel::delayinitDeepLinkData, 0.5f);
}

void RQ_ZJHModel::delayinitDeepLinkData(float) {
  unschedule(&RQ_ZJHModel::delayinitDeepLinkData);
  core::screens().showToast("您还在游戏中，请退出房间后再试！", 2);
}

void RQ_ZJHModel::jumpToGame(const char* key, const char* value) {
  Json::Value target(Json::objectValue);
  target[key ? key : ""] = value ? value : "";
  std::string text = engine::compactJson(target);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  deepLink = Json::Value(Json::objectValue);
  deepLink["data"] = text;
  Utils::log("jumpToGame:%s", text.c_str());
}
