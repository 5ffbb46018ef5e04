/*
 * Waits for account replies on behalf of the screens and sorts each one: a success changes the
 * account and shows a toast, a refusal shows its text or the re-login alert. poll() hangs the wait
 * on the model, and handle() runs the account's part before the screen's.
 */
#include "hall/account/SecurityPoll.h"

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/model/SavedAccount.h"
#include "hall/account/SecurityRules.h"
#include "net/http/CCHttpPacket.h"

namespace security {
namespace {

constexpr int kToastSeconds = 2;
constexpr int kAlertFontSize = 28;
constexpr const char* kLoginLost = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";

int retOf(const CCHttpPacket& reply) { return engine::JsonView(reply.respValue)["ret"].asInt(); }

void showRelogin() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The flag allows one alert at a time, however many replies report a lost login.
  if (model->inRoom || model->reloginAlertUp) return;
  model->reloginAlertUp = true;
  if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip)) {
    alert->setContent(kLoginLost, kAlertFontSize);
    alert->setSelector(model, &RQ_ZJHModel::signCallback);
  }
}

void handle(const CCHttpPacket& reply, const Handling& handling) {
  if (reply.status == CCHttpPacket::kParsed || reply.status == CCHttpPacket::kFromCache) {
    int ret = retOf(reply);
    std::string desc = engine::JsonView(reply.respValue)["desc"].asString();
    if (ret == kRetOk) {
      if (handling.apply) handling.apply(engine::JsonView(reply.respValue)["data"]);
      if (handling.doneText) MyToast::show(handling.doneText, kToastSeconds);
    } else if (ret == kRetLoginExpired && handling.refusals == Refusals::Rule) {
      // Comes ahead of desc: under Refusals::Rule an expired login takes this branch even if the
      // reply has a text, while DescOnly falls through to the toast.
      showRelogin();
    } else if (!desc.empty()) {
      MyToast::show(desc, kToastSeconds);
    }
  }
  // Stands outside the status check: a reply that was not parsed reaches the screen too, since the
  // dialogs clear their request flag there.
  handling.screen(reply);
}

}  // namespace

void poll(int code, Handling handling) {
  // The model stands in no scene and lives as long as the process, so the poll outlives every screen.
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  kit::SlotPoller::start(
      model, code,
      kit::SlotPoller::Done(model, [handling = std::move(handling)](
                                       RQ_ZJHModel*, const CCHttpPacket& reply) { handle(reply, handling); }),
      kit::Busy::OnScene);
}

void savePassword(const std::string& password) {
  std::optional<core::SavedAccount> saved = core::loadSavedAccount();
  // A saved account keeps its name and changes only the password; without one the model's account
  // name is used.
  core::saveAccount(saved ? saved->account : RQ_ZJHModel::getInstance()->account, password);
}

int doShowServerResultTip(int code) {
  const char* text = resultText(code);
  if (!text) return -1;
  MyToast::show(text, kToastSeconds);
  return 0;
}

}  // namespace security
