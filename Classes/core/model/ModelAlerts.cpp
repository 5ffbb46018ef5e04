/*
 * Raises the alerts that end a session and carries out their answer: back to the first scene, or
 * the end of the director. reloginAlertUp is set before the alert shows and cleared by either
 * callback.
 */
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"

void RQ_ZJHModel::openFatalAlert(const std::string& text, void (RQ_ZJHModel::*onResult)(int)) {
  reloginAlertUp = true;
  core::AlertRequest alert;
  alert.text = text;
  alert.onResult = engine::Callback<void(int)>(this, onResult);
  core::screens().showAlert(alert);
}

void RQ_ZJHModel::openReloginAlert() {
  // The check stands here because openFatalAlert does not look at the flag: a direct caller opens
  // its alert even over another.
  if (!reloginAlertUp) {
    openFatalAlert("登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～", &RQ_ZJHModel::signCallback);
  }
}

void RQ_ZJHModel::signCallback(int) {
  reloginAlertUp = false;
  core::screens().openFirstScene();
}

void RQ_ZJHModel::alertQuitCallback(int) {
  reloginAlertUp = false;
  engine::Director::getInstance()->end();
}
