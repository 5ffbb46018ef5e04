/*
 * Repaints today's login cell, toasts its gold and sends the claim, and raises the alert for a
 * refused login. The cell changes before the claim is sent, so its look does not wait for the
 * server's answer.
 */
#include "services/rewards/DayReward.h"

#include <cstdio>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "net/http/CCHttpAgent.h"

namespace services {

namespace {
constexpr const char* kTakenCell = "zjh_login/zjh_lxqd_dikuang0.png";
constexpr uint8_t kTakenIconOpacity = 125;
constexpr engine::Color3B kTakenInk{152, 126, 111};
constexpr int kToastSeconds = 2;
constexpr int kAlertFontSize = 28;
}  // namespace

void takeDayReward(engine::Widget* cell, int64_t gold, int prizeId) {
  if (auto* picture = dynamic_cast<engine::ImageView*>(cell)) picture->loadTexture(kTakenCell);
  if (engine::Widget* icon = kit::widget(cell, "icon")) icon->setOpacity(kTakenIconOpacity);
  kit::setText(cell, "amt", "已领取");
  for (const char* name : {"amt", "day"}) {
    if (engine::Widget* label = kit::widget(cell, name)) label->setColor(kTakenInk);
  }
  // A day without gold is claimed all the same; only the toast is left out.
  if (gold > 0) {
    char text[64];
    std::snprintf(text, sizeof text, "恭喜获得%lld金币奖励!", static_cast<long long>(gold));
    MyToast::show(text, kToastSeconds);
  }
  CCHttpAgent::getInstance()->doLoginReward(prizeId);
}

void showLoginLostAlert() {
  RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kMiddle, RQ_CommAlert::kTip);
  if (!alert) return;
  alert->setContent("登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～", kAlertFontSize);
  // The callback is bound to the model and not to the screen that raised the alert, so that screen
  // may be gone by the time the player confirms.
  alert->setSelector(RQ_ZJHModel::getInstance(), &RQ_ZJHModel::quitCallback);
}

}  // namespace services
