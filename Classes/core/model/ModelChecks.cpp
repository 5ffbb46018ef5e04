// Timers that screens start and forget: the fair-play check, the delayed closings, the battery report and the
// limit-sale countdown.
#include "core/Screens.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace {

constexpr int kTroublePackagesRequest = 1121;
constexpr float kFairPlayPeriod = 240;
constexpr int kLimitSaleDeal = 2;

}  // namespace

void RQ_ZJHModel::startSafePkgBeat() {
  stopSafePkgBeat();
  schedule(&RQ_ZJHModel::doSafePkgBeat, kFairPlayPeriod);
}

void RQ_ZJHModel::stopSafePkgBeat() {
  unschedule(&RQ_ZJHModel::doSafePkgBeat);
  unschedule(&RQ_ZJHModel::listenSafePkgBeatCallback);
}

void RQ_ZJHModel::doSafePkgBeat(float) {
  unschedule(&RQ_ZJHModel::listenSafePkgBeatCallback);
  core::transport().doGetTroublePkgList();
  schedule(&RQ_ZJHModel::listenSafePkgBeatCallback);
}

void RQ_ZJHModel::listenSafePkgBeatCallback(float) {
  CCHttpPacket& slot = core::transport().slot(kTroublePackagesRequest);
  if (slot.status == kSlotWaiting) return;
  unschedule(&RQ_ZJHModel::listenSafePkgBeatCallback);
  // A failed request keeps the list in force until the next check.
  if (slot.status != kSlotParsed) return;
  engine::JsonView packages = engine::JsonView(slot.respValue)["data"]["unsafe_pkg"];
  if (packages.size() == 0) return;
  unsafePackages.clear();
  for (unsigned i = 0; i < packages.size(); ++i) unsafePackages.push_back(packages[static_cast<int>(i)].asString());
  checkSafePkgList();
}

void RQ_ZJHModel::checkSafePkgList() {
  core::ModelTransport& link = core::transport();
  bool found = false;
  for (const std::string& package : unsafePackages) {
    if (link.checkHasInstallApp(package) == 1) {
      found = true;
      break;
    }
  }
  if (!found) return;
  stopSafePkgBeat();
  // Whatever alert is up already, the game ends and the server hears of the player.
  openFatalAlert("检测到您手机安装了按键精灵等非法软件，请卸载后在继续游戏！", &RQ_ZJHModel::alertQuitCallback);
  link.doReportTroublePlayer();
}

void RQ_ZJHModel::reportInstalledPackages() {
  core::ModelTransport& link = core::transport();
  link.doReportBrushPkg(link.getAllAppPackageName());
}

void RQ_ZJHModel::delayCloseDialog() { scheduleOnce(&RQ_ZJHModel::closeLoadingDialog, 5); }

void RQ_ZJHModel::closeLoadingDialog(float) {
  core::screens().closeBusy();
  unschedule(&RQ_ZJHModel::closeLoadingDialog);
}

void RQ_ZJHModel::closeWifiDialog() { scheduleOnce(&RQ_ZJHModel::delaycloseWifiDialog, 0.2f); }

void RQ_ZJHModel::delaycloseWifiDialog(float) {
  unschedule(&RQ_ZJHModel::delaycloseWifiDialog);
  // Tag 1001 is shared with the real-name form: the screens close it only when it is the Wi-Fi choice.
  core::screens().closeWifiKeyLogin();
}

void RQ_ZJHModel::reportBatteryTemp() {
  if (batteryReported || batteryTemp != -1) return;
  batteryTemp = core::transport().getBatteryTemp();
  if (uid != 0 && batteryTemp != -1) {
    core::transport().doReportBattery(batteryTemp);
    batteryReported = true;
  }
}

void RQ_ZJHModel::startLimitSale() {
  if (limitSaleHours == 0) return;
  if (core::screens().hasChargeDeal(kLimitSaleDeal)) {
    limitHours = limitMinutes = limitSeconds = 0;
    return;
  }
  limitHours = limitSaleHours - 1;
  limitMinutes = 59;
  limitSeconds = 59;
  schedule(&RQ_ZJHModel::doLimitSale, 1);
}

void RQ_ZJHModel::doLimitSale(float) {
  // A countdown that reaches its end starts over from the full period.
  if (--limitSeconds < 0) {
    limitSeconds = 59;
    if (--limitMinutes < 0) {
      limitMinutes = 59;
      if (--limitHours < 0) limitHours = limitSaleHours - 1;
    }
  }
  Utils::log("the time is %d:%d:%d", limitHours, limitMinutes, limitSeconds);
}

void RQ_ZJHModel::startLotteryTicket() {
  if (lotteryTimerOn == 1) core::screens().startLotteryTimer();
}
