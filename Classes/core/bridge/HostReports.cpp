#include "core/bridge/HostReports.h"

#include <functional>
#include <utility>

#include "core/bridge/BridgeHooks.h"
#include "core/bridge/MiscValue.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"

namespace bridge {

namespace {

// Runs the work on the main thread against the hooks in place then. A report that arrives before the application
// has put them in place has nothing to act on; saying so beats losing it silently.
void onMain(const char* what, std::function<void(BridgeHooks&)> work) {
  engine::MainQueue::post([what, work = std::move(work)] {
    if (BridgeHooks* hooks = BridgeHooks::current()) {
      work(*hooks);
    } else {
      engine::logf("host report %s before the model was ready: dropped", what);
    }
  });
}

}  // namespace

void reportWifi(int state) { MiscValue::wifi = state; }
void reportSignal(int level) { MiscValue::mobile = level; }
void reportBattery(int level) { MiscValue::battery = level; }

void reportTime(int hour, int minute) {
  MiscValue::hour = hour;
  MiscValue::min = minute;
  engine::logf("wifi[%d]mobile[%d]battery[%d]time[%d:%d]", MiscValue::wifi.load(), MiscValue::mobile.load(),
               MiscValue::battery.load(), hour, minute);
}

void reportAvatar(int result) { MiscValue::avatar = result; }
void reportExitGame(int value) { MiscValue::exitGame = value; }
void reportChargeResult(int result) { MiscValue::czIndex = result; }

void reportResetLogin() {
  onMain("reset login", [](BridgeHooks& hooks) {
    hooks.setOutsideLogin(false, "");
    hooks.restartGame();
  });
}

void reportLoginSucceeded(std::string token) {
  onMain("login", [token = std::move(token)](BridgeHooks& hooks) { hooks.setOutsideLogin(true, token); });
}

void reportLoginType(int type) {
  onMain("login type", [type](BridgeHooks& hooks) { hooks.setLoginType(type); });
}

void reportThirdInfo(std::string token) {
  onMain("access token", [token = std::move(token)](BridgeHooks& hooks) { hooks.setOutsideAccessToken(token); });
}

void reportNotice(int operation) {
  void (BridgeHooks::*act)() = nullptr;
  switch (static_cast<HostNotice>(operation)) {
    case HostNotice::ExpBag: act = &BridgeHooks::showExpBag; break;
    case HostNotice::FastPlay: act = &BridgeHooks::fastPlay; break;
    case HostNotice::CloseActivityPage: act = &BridgeHooks::closeActivityPage; break;
    case HostNotice::CloseLoading: act = &BridgeHooks::closeLoading; break;
    case HostNotice::CloseWifiDialog: act = &BridgeHooks::closeWifiDialog; break;
  }
  if (act) onMain("notice", [act](BridgeHooks& hooks) { (hooks.*act)(); });
}

void reportPayResult(int code) {
  onMain("pay result", [code](BridgeHooks& hooks) { hooks.checkPayResult(code); });
}

void reportChatAppInstalled() {
  onMain("chat app", [](BridgeHooks& hooks) { hooks.checkWxInstalled(); });
}

void reportDeepLink(std::string json) {
  onMain("deep link", [json = std::move(json)](BridgeHooks& hooks) { hooks.initDeepLinkData(json); });
}

}  // namespace bridge
