/*
 * Tries the follow-ups of the hall's start in order and stops at the first that applies.
 * firstChargeOfferPending stays true on each early return and is cleared only when the chain runs
 * to its end.
 */
#include "services/rewards/PostLoginChain.h"

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/storage/KeyValueStore.h"
#include "services/pay/RQ_ChargeManager.h"

namespace services {

const char* const kGuestAccountWarning =
    "亲爱的玩家，您正在使用游客模式进行游戏，游客模式下的游戏数据（包含付费数据）将在删除游戏、更换设备后清空！"
    "为保障您的虚拟财产安全，以及让您获得更完善的游戏体验，我们强烈建议您到个人中心的账号安全绑定手机号码进行游戏！";

namespace {
constexpr int kOpenActivityPage = 1;
constexpr int kWarningFontSize = 28;
}  // namespace

void continuePostLoginChain(bool reviewStops) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Every value but 0 ends the chain, yet only 1 opens the page: 2 just leaves the flag set.
  if (model->acAutoLoad != 0) {
    model->firstChargeOfferPending = true;
    if (model->acAutoLoad == kOpenActivityPage) model->showActivityInHtml(true);
    return;
  }
  model->firstChargeOfferPending = true;
  // The default of 1 makes a phone without a stored value stop here too.
  if (reviewStops && engine::KeyValueStore::shared().getInt("ui_check", 1) == 1) return;
  if (RQ_ChargeManager::getInstance()->execute(kChargeLoginChainEnd) != kPayNothing) return;
  if (model->safeTipSwitch == 1) {
    if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kMiddle, RQ_CommAlert::kTip)) {
      alert->setContent(kGuestAccountWarning, kWarningFontSize);
    }
  }
  model->firstChargeOfferPending = false;
}

}  // namespace services
