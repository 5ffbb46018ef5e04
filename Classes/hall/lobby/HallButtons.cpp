// What the hall's own buttons open, the goods look-up that some of them wait for, and the back key.

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyMessageBox.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/Screens.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/ChargeEvents.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/director/Director.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallRules.h"
#include "hall/lobby/HallWindows.h"

namespace lobby {
namespace {

// Passed as the tab when the diamond box opens `QuickBuyTab`, both on a direct tap and after a
// wait.
constexpr int kDiamondTab = 0;
constexpr float kPageDelay = 0.6f;
constexpr const char* kNoActivityText = "精彩活动，敬请期待....";
constexpr const char* kGuestBankText = "您现在是游客，无法使用保险箱，请到个人中心绑定手机，确保账号安全";
constexpr const char* kDisclaimer =
    "游戏中使用的金币为游戏道具，不具有任何财产性功能，只限用户本人在游戏中使用，本公司对于用户的金币不提供任何形式官方"
    "回"
    "购、直接或者变相兑换现金或实物，相互赠予转让等服务或相关功能。本公司严禁用户之间在游戏中及下线进行任何相互叫卖、转"
    "让金"
    "币等行为，如一经查处则永久封号，帐号清零";
// On these channels `keyBackClicked` reports the player's name, id, level and money before it logs
// out.
constexpr const char* kExitReportChannels[] = {"WOTAK_CHANNEL_MIYU", "NEW_SERVER_CHANNEL_VORELI", "DJQIHOO_CHANNEL"};

void openQuickBuy() { core::screens().openQuickBuy(kQuickBuyLevel); }

/// The shop opens on its first tab.
void clearShopTab(RQ_ZJHModel* model) { model->shopPageIndex = 0; }

}  // namespace

// Runs on each tick after `waitFor` schedules it, and `pendingLookUp_` decides what it waits for
// and what it opens. Returning early leaves the timer running, so the next tick tries again; a
// finished branch takes the timer off itself.
void HallBase::updateLookUpHttpData(float) {
  if (pendingLookUp_ == LookUp::StartupConfig) {
    if (!configKnown()) return;
    // The login bonus goes first. When it starts, `guestWarningDue` keeps its value, because the
    // flag is cleared only in the other branch.
    if (loginBonusDue()) {
      startLoginBonus();
    } else if (model_->acStatus == 1 && model_->guestWarningDue) {
      if (model_->acAutoLoad == 1) model_->showActivityInHtml(true);
      model_->guestWarningDue = false;
    }
    // Taking the timer off here makes the start-up branch run once per look-up; the sheets that
    // waited for it start right after.
    unschedule(&HallBase::updateLookUpHttpData);
    startAwaitedSheets();
    return;
  }
  if (!goodsKnown()) return;
  switch (pendingLookUp_) {
    case LookUp::Shop:
      Loading::stopLoading1();
      clearShopTab(model_);
      // After a wait the shop button leads to a charge offer, whereas a tap with the goods already
      // known opens the quick buy directly in `touchShopBtnEvent`.
      core::screens().offerCharge(kChargeShopButton, {});
      break;
    case LookUp::GoldBox:
      Loading::stopLoading1();
      openQuickBuy();
      break;
    case LookUp::DiamondBox:
      Loading::stopLoading1();
      openQuickBuy();
      openWindow(HallWindow::QuickBuyTab, this, kDiamondTab);
      break;
    default: return;  // not a goods look-up: keep polling
  }
  // Reached by the three cases that break, so a look-up that has opened its window does not open
  // it again on the next tick.
  unschedule(&HallBase::updateLookUpHttpData);
}

void HallBase::touchShopBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  // The tap ends here when no goods list is at hand. `waitFor` notes the `Shop` code and sends the
  // request, and `updateLookUpHttpData` finishes the job once `goodsKnown()` holds.
  if (!goodsKnown()) return waitFor(LookUp::Shop, Request::GoodsList, &HallBase::updateLookUpHttpData);
  runHook(HallHook::LotteryForgetsDialog);
  clearShopTab(model_);
  openQuickBuy();
}

void HallBase::touchRankBtnEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::Rank, this);
}

// A closed activity (`acStatus` 0) gives the toast without looking at the reply. Otherwise the
// stored list reply decides: unparsed or with a nonzero `ret` it does nothing beyond the click,
// with `status` 0 it gives the same toast, and with another status it opens the window.
void HallBase::touchActBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (model_->acStatus == 0) return MyToast::show(kNoActivityText, 2);
  if (hallLink().slotStatus(Request::ActivityList) != kSlotParsed) return;
  engine::JsonView reply(hallLink().slotReply(Request::ActivityList));
  if (reply["ret"].asInt() != 0) return;
  if (reply["data"]["status"].asInt() != 0) return openWindow(HallWindow::Activities, this);
  MyToast::show(kNoActivityText, 2);
}

void HallBase::touchTaskBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  const TaskCounts tasks = taskCounts();
  // A tie goes to tab 0: counts of 2 new-player and 3 achievement tasks give tab 1, while 2 and 2
  // give tab 0. The tab is stored before the window opens.
  model_->taskTab = tasks.newPlayer < tasks.achievements ? 1 : 0;
  runHook(HallHook::LotteryForgetsDialog);
  openWindow(HallWindow::Tasks, this);
}

void HallBase::touchEmailBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  runHook(HallHook::LotteryForgetsDialog);
  openWindow(HallWindow::Mail, this);
}

void HallBase::touchPkRoomEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::FriendRooms, this);
}

void HallBase::touchBankBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  // With the account switch on, an empty phone number marks the player as a guest. The alert then
  // replaces the bank window, and its answer goes to `pointAccoutSafe`.
  if (model_->accountSwitch == 1 && model_->telNo.empty()) {
    return alert(kGuestBankText, 0, 0, &HallBase::pointAccoutSafe);
  }
  openWindow(HallWindow::Bank, this);
}

void HallBase::pointAccoutSafe(int code) {
  if (code != RQ_CommAlert::kConfirm) return;
  // Tab 1 is where a guest coming from the bank lands; `touchHeadEvent` sets 0 for the same
  // window. Each caller writes the tab first, since the model keeps the last value.
  model_->userCentreTab = 1;
  runHook(HallHook::LotteryForgetsDialog);
  openWindow(HallWindow::UserCentre, this);
}

void HallBase::touchSetBtnEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::Settings, this);
}

void HallBase::touchHeadEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  model_->userCentreTab = 0;
  runHook(HallHook::LotteryForgetsDialog);
  openWindow(HallWindow::UserCentre, this);
}

void HallBase::touchHeadGoldBuyEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!goodsKnown()) return waitFor(LookUp::GoldBox, Request::GoodsList, &HallBase::updateLookUpHttpData);
  openQuickBuy();
}

void HallBase::touchHeadZuanBuyEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!goodsKnown()) return waitFor(LookUp::DiamondBox, Request::GoodsList, &HallBase::updateLookUpHttpData);
  openQuickBuy();
  openWindow(HallWindow::QuickBuyTab, this, kDiamondTab);
}

void HallBase::touchFirstPayBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  // This wait uses a different poller from the other goods look-ups, because
  // `updateLookUpHttpData` has no case for `FirstPay` and would keep polling.
  if (!goodsKnown()) return waitFor(LookUp::FirstPay, Request::GoodsList, &HallBase::updateLoadHttpLookUp);
  if (model_->firstChargeDone == 0) openWindow(HallWindow::FirstCharge, this);
}

void HallBase::touchNovicePackageEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::NovicePack, this);
}

void HallBase::touchCouponCardEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::CouponCard, this);
}

void HallBase::touchChangeAccountEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) hallLink().resetGame();
}

void HallBase::touchMoreBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  morePanelOpen_ = !morePanelOpen_;
  changeMoreRootViewStatus(morePanelOpen_);
}

// The more menu has no panel of its own in this hall.
void HallBase::changeMoreRootViewStatus(bool) {}

void HallBase::touchShengMingEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) alert(kDisclaimer, 1, RQ_CommAlert::kDisclaimer);
}

void HallBase::touchChargeBtnEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) alert(kDisclaimer, 1, RQ_CommAlert::kDisclaimer);
}

void HallBase::touchShiShiCaiEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (isWindowReady(HallWindow::Lottery) && !isWindowOpen(HallWindow::Lottery)) {
    return openWindow(HallWindow::Lottery, this);
  }
  // The tap is kept as a timer until the lottery window is ready; `listenToLotteryConn` then opens
  // it.
  schedule(&HallBase::listenToLotteryConn);
}

void HallBase::listenToLotteryConn(float) {
  if (!isWindowReady(HallWindow::Lottery)) return;
  unschedule(&HallBase::listenToLotteryConn);
  // The player may have entered a room during the wait. The timer is already off by then, so the
  // tap is dropped rather than opening the lottery over a table.
  if (!model_->inRoom) openWindow(HallWindow::Lottery, this);
}

void HallBase::showActivityInHtml() {
  model_->activityPageOpen = true;
  model_->showActivityInHtml(false);
}

void HallBase::exitButtonCallBack(int code) {
  // Code 1 opens the activity page before the box goes; with other codes the box just closes.
  // `alertOpen` is cleared only when there is a box to close.
  if (code == 1) showActivityInHtml();
  if (MyMessageBox* box = MyMessageBox::getMessageBox()) {
    model_->alertOpen = false;
    box->closeCallBack();
  }
}

// Handles one step per press: first a sub-page returns to page 0, then a channel with its own
// logout is logged out without a question, and otherwise the quit alert asks. A running loading
// display is stopped in all three cases.
void HallBase::keyBackClicked() {
  Loading::stopLoading1();
  if (model_->hallPage != 0) {
    model_->hallPage = 0;
    // Without the sliding variant, resetting `hallPage` is all that the press does.
    if (!variant_.backKeySlidesPage) return;
    showXuanChangAnimationByType(0);
    pageKind_ = 1;
    scheduleOnce(&HallBase::delayShowAnimation, kPageDelay);
    return;
  }
  if (RQ_ChannelManager::getInstance()->outsideLogout) {
    if (onChannel(kExitReportChannels)) {
      hallLink().reportExitGame(model_->name, model_->uid, model_->vlevel, static_cast<int>(model_->money));
    }
    hallLink().logout();
    return;
  }
  // Stays set while the quit alert is up; `quitCallback` clears it for either answer, before it
  // looks at the code.
  model_->alertOpen = true;
  model_->backgroundTime = Utils::getCurrentTime();
  alert(quitAlertText(model_->registerFlag == 1, model_->getEmailUnReadNum(), taskCounts().finished), 0, 0,
        &HallBase::quitCallback);
}

void HallBase::quitCallback(int code) {
  model_->alertOpen = false;
  if (code != RQ_CommAlert::kConfirm) return;
  // The logout is requested before the director ends, as ending it shuts the game down.
  hallLink().logout();
  engine::Director::getInstance()->end();
}

}  // namespace lobby
