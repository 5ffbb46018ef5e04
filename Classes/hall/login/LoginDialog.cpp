/*
 * Ties the shared input handling of the login dialogs to their time in the scene: keypad and
 * touches are taken on entry and given back on exit. The quit offer runs from the alert to
 * `quitCallback`, which decides whether the application ends.
 */
#include "hall/login/LoginDialog.h"

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/ui/WidgetLayer.h"

namespace {
constexpr int kWidgetLevel = 50;
constexpr int kInertTouchPriority = -256;
constexpr int kAlertFrame = 2;
constexpr int kFontSize = 28;
}  // namespace

void LoginDialog::addWidgets(engine::Widget* root) {
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(kWidgetLevel, true, true);
  widgets->addWidget(root);
  addChild(widgets);
}

void LoginDialog::onEnter() {
  Layer::onEnter();
  setKeypadEnabled(true);
  registerTouches(kInertTouchPriority, false);
}

void LoginDialog::onExit() {
  setKeypadEnabled(false);
  unregisterTouches();
  Layer::onExit();
}

void LoginDialog::offerToQuit() {
  if (RQ_CommAlert* alert = RQ_CommAlert::start(kAlertFrame, 0)) {
    alert->setContent("真的要退出游戏吗？", kFontSize);
    alert->setSelector(this, &LoginDialog::quitCallback);
  }
}

void LoginDialog::quitCallback(int code) {
  // Cleared before the answer is looked at, so that declining also releases the flag.
  RQ_ZJHModel::getInstance()->alertOpen = false;
  if (code != RQ_CommAlert::kConfirm) return;
  // Log out first, while the application is still running; `end` shuts the director down.
  AppInfo::logout();
  engine::Director::getInstance()->end();
}
