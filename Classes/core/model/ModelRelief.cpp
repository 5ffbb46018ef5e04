// The relief grant for a broke player: the check, the alert, the request, and the reward once it came.
#include <cstdio>

#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/base/Json.h"

namespace {

constexpr int kReliefRequest = 1035;

/// The result codes of the relief offers and alerts that ask for the grant.
bool asksForGrant(int code) { return code == 0 || code == 1 || code == 3; }

// `grantsLeft` still includes the grant being announced, so 3 tells the player that 2 remain, and
// 1 or less that today's are used up.
std::string reliefText(int grant, int grantsLeft) {
  char text[256];
  if (grantsLeft <= 1) {
    std::snprintf(text, sizeof text, "亲，您破产了，到账破产补助%d金币，今天次数已领取完~", grant);
  } else {
    std::snprintf(text, sizeof text, "亲，您破产了，到账破产补助%d金币，今天还可以领取%d次，祝您游戏愉快~", grant,
                  grantsLeft - 1);
  }
  return text;
}

}  // namespace

// Banked gold counts too: with `brokeMoney` at 2000, 500 in hand and 1500 in the bank isn't broke,
// since the sum must be below the limit.
void RQ_ZJHModel::checkAddMoney() {
  if (money + bank >= brokeMoney || brokeNum <= 0) return;
  openReliefAlert();
}

// Decides by the venue's minimum and doesn't read the player's gold. Without a grant to offer, the
// alert leads to the quick buy through moneyNotOkCallback.
void RQ_ZJHModel::checkAddThreeMoney(int minimum) {
  if (minimum < brokeMoney && brokeNum > 0) {
    openReliefAlert();
    return;
  }
  char text[256];
  std::snprintf(text, sizeof text, "由于您金币不足，不能进入该场，可以通过充值补充金币!(该场入场资格：%d)", minimum);
  core::AlertRequest alert;
  alert.text = text;
  alert.onResult = {this, &RQ_ZJHModel::moneyNotOkCallback};
  core::screens().showAlert(alert);
}

// Asks for the grant at once, while the alert is still up. Closing the alert and the arrival of
// the reply can therefore come in either order; delayShowRewadGold brings them together.
void RQ_ZJHModel::openReliefAlert() {
  core::AlertRequest alert;
  alert.text = reliefText(brokeGiveMoney, brokeNum);
  alert.autoConfirm = true;
  alert.onResult = {this, [](RQ_ZJHModel* model, int) { model->delayShowRewadGold(); }};
  core::screens().showAlert(alert);
  checkAddMoneyDialogCallBack(0);
}

// Looks at gold in hand only, and an amount equal to `brokeMoney` still passes. The charge offer
// goes first; relief follows at once if none opens, or later if the offer closes with code 0.
void RQ_ZJHModel::checkAddNewMoney() {
  if (money > brokeMoney) return;
  if (!core::screens().offerCharge(kChargeBankrupt, {this, &RQ_ZJHModel::bruptOutCallback})) checkAddMoney();
}

void RQ_ZJHModel::bruptOutCallback(int code) {
  if (code == 0) checkAddMoney();
}

void RQ_ZJHModel::checkAddMoneyDialogCallBack(int code) {
  if (!asksForGrant(code)) return;
  reliefGrant = ReliefGrant::Asked;
  // Clears a wait left by an earlier grant, which would otherwise show the reward before this
  // alert closes.
  reliefRewardWaiting = false;
  core::transport().doGiveMoney();
  schedule(&RQ_ZJHModel::listenerAddMoney);
}

void RQ_ZJHModel::listenerAddMoney(float) {
  core::ModelTransport& link = core::transport();
  int status = link.slot(kReliefRequest).status;
  if (status == kSlotWaiting) return;
  // Stops the timer before the reply is used, so one grant is applied once.
  unschedule(&RQ_ZJHModel::listenerAddMoney);
  engine::JsonView reply(link.slot(kReliefRequest).respValue);
  // A failed or refused grant changes nothing, and no reward follows the alert.
  if (status != kSlotParsed || reply["ret"].asInt() != kRetOk) {
    reliefGrant = ReliefGrant::Failed;
    reliefRewardWaiting = false;
    return;
  }
  engine::JsonView data = reply["data"];
  // The reply carries the new balance, not the gain, so it replaces `money` and the grant must not
  // be added on top.
  money = data["money"].asInt64();
  brokeNum = data["broke_num"].asInt();
  brokeGiveMoney = data["broke_give_money"].asInt();
  reliefGrant = ReliefGrant::Granted;
  roomCallback(1);
  showSomeAdd(kShowGold, brokeGiveMoney);
  updateMoneyInRoom();
  // Needed when the alert closed first. If it is still up, its closing shows the reward.
  if (reliefRewardWaiting) delayShowRewadGold();
}

void RQ_ZJHModel::delayShowRewadGold() {
  // The relief alert closes on its own after 3 s; the reward shows once both it and the grant are through.
  if (reliefGrant == ReliefGrant::Asked) {
    reliefRewardWaiting = true;
    return;
  }
  if (reliefGrant != ReliefGrant::Granted) return;
  // Back to None before the reward opens, so a second call for the same grant shows nothing.
  reliefGrant = ReliefGrant::None;
  reliefRewardWaiting = false;
  core::screens().showGoldReward(brokeGiveMoney);
}

void RQ_ZJHModel::moneyNotOkCallback(int) { core::screens().openQuickBuy(kQuickBuyLevel); }

void RQ_ZJHModel::showBrokenInScene(int packPrice) {
  reliefPackPrice = packPrice;
  constexpr int64_t kGoldPerYuan = 10'000;
  // The pack's gold is worked out in 64 bits: a price of 10 yuan gives 100,000.
  core::ReliefOffer offer{brokeGiveMoney, brokeNum, packPrice * kGoldPerYuan};
  core::screens().showReliefDialog(offer, {this, &RQ_ZJHModel::brokenCallBack});
}

// A tag other than these two changes nothing.
void RQ_ZJHModel::brokenCallBack(int tag) {
  enum ReliefButton : int { kTakeGrant = 0, kBuyPack = 1 };
  if (tag == kTakeGrant) {
    checkAddMoneyDialogCallBack(0);
  } else if (tag == kBuyPack) {
    core::screens().openQuickBuy(kQuickBuyLevel);
  }
}
