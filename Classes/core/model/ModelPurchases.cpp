// Starting a purchase: the goods, the price, and how it is paid.
#include <cstdio>
#include <cstdlib>

#include "core/Screens.h"
#include "core/config/Channels.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/ChargeEvents.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace {

using core::onChannel;

/// The goods list of the goods reply that each goods kind buys from.
struct GoodsKind {
  int kind;
  const char* list;
};
constexpr GoodsKind kGoodsKinds[] = {
    {1, "g22_list"},  {2, "g8_list"},   {3, "g7_list"},   {6, "g9_list"},   {7, "g10_list"},
    {8, "g11_list"},  {9, "g12_list"},  {10, "g13_list"}, {11, "g14_list"}, {13, "g15_list"},
    {14, "g16_list"}, {15, "g17_list"}, {16, "g19_list"}, {17, "g23_list"},
};

// Returns null for a kind with no entry, such as 4, 5 or 12; the caller then stops before it
// touches the order.
const char* goodsListOf(int kind) {
  for (const GoodsKind& goods : kGoodsKinds) {
    if (goods.kind == kind) return goods.list;
  }
  return nullptr;
}

/// How `newPayPointPay` picks the pay mode when the login's `pay_model` is 1.
enum PayChoice : int {
  kPlayerPicks = 0,
  kModeTwo = 1,
  kChatAppOrPick = 2,
  kModeFour = 3,
  kAlsoModeFour = 4,
  kModeFive = 5
};

constexpr int kPurchasePending = 0;
constexpr int kPurchaseFailed = 3;
constexpr int kPaySucceeded = 200;

bool payDebug() { return RQ_ChannelManager::getInstance()->payDebug; }

}  // namespace

// Drops any slot left by an earlier goods-list purchase, so that it isn't tied to this order. The
// price is in whole yuan.
void RQ_ZJHModel::requestNormalCZ(std::string goodsId, int price) {
  paySelector.reset();
  orderGoodsId = std::move(goodsId);
  orderPrice = price;
  orderPriceText = std::to_string(price);
  startPayment(false);
}

// Takes goods and price from the goods reply already stored in its slot; nothing is requested
// here. The order fields and the slot are written only after the goods are found, so an early
// return leaves the previous order as it was.
void RQ_ZJHModel::requestNewCZAndCallBack(int kind, engine::Callback<void(int)> slot) {
  const char* list = goodsListOf(kind);
  if (!list) return;
  engine::JsonView goods = engine::JsonView(core::transport().slot(kGoodsListRequest).respValue)["data"][list];
  // Of a list with several goods, the first is the one bought.
  if (goods.isArray()) goods = goods[0];
  std::string id = goods["id"].asString();
  // A kind without goods of its own buys nothing, rather than the goods of the order before.
  if (id.empty() || id == "0") return;
  paySelector = std::move(slot);
  orderGoodsId = id;
  orderPriceText = goods["price"].asString();
  // The number keeps only the whole yuan: a price sent as "12.50" gives 12 here, while the text
  // shown to the player stays "12.50".
  orderPrice = std::atoi(orderPriceText.c_str());
  startPayment(true);
}

// Expects the order fields to be filled. The order of the checks matters: `payDebug` comes before
// `payModel` and puts a confirm alert first, which goes on in czCallback. After that, `payModel` 0
// pays with `payMode` as it stands, 1 picks the mode from `newPayPointPay`, and any other value
// goes to thirdNoticePay. Example for 1: `newPayPointPay` 2 gives mode 3 when `chatAppInstalled`
// is 1, otherwise the chooser.
void RQ_ZJHModel::startPayment(bool fromGoodsList) {
  if (payDebug()) {
    char text[512];
    // The text is cut at 511 bytes if the price and contact run long.
    std::snprintf(text, sizeof text, "您准备充值%s元，购买该商品，如有问题，请联系QQ：%s，取消不扣费，确认充值？",
                  orderPriceText.c_str(), serviceTel.c_str());
    Utils::log("the buf str is %s", text);
    core::AlertRequest alert;
    alert.text = text;
    alert.onResult = {this, &RQ_ZJHModel::czCallback};
    core::screens().showAlert(alert);
    return;
  }
  if (payModel == 0) {
    payModeCallback();
    return;
  }
  if (payModel != 1) {
    thirdNoticePay("");
    return;
  }
  int mode = 0;
  switch (newPayPointPay) {
    case kModeTwo: mode = 2; break;
    case kChatAppOrPick: mode = chatAppInstalled == 1 ? 3 : 0; break;
    case kModeFour:
    case kAlsoModeFour: mode = 4; break;
    case kModeFive:
      if (fromGoodsList) return;  // the goods lists have no mode 5
      mode = 5;
      break;
    case kPlayerPicks: break;
    default: return;
  }
  // Mode 0 stands for "ask the player" and isn't stored, so `payMode` keeps its old value until a
  // button is pressed.
  if (mode == 0) {
    // The chooser sets `payMode` from the button pressed, then runs payModeCallback.
    core::screens().choosePayChannel({this, &RQ_ZJHModel::payModeCallback});
    return;
  }
  payMode = mode;
  payModeCallback();
}

// Any answer but confirm gives the purchase up, yet only a pending one turns to failed: state -1
// stays -1.
void RQ_ZJHModel::czCallback(int code) {
  if (code != core::AlertRequest::kConfirm) {
    if (purchaseState == kPurchasePending) purchaseState = kPurchaseFailed;
    return;
  }
  if (onChannel(core::channel::kG2345)) {
    payModeCallback();
  } else if (payDebug()) {
    thirdNoticePay("");
  }
}

void RQ_ZJHModel::thirdNoticePay(std::string text) {
  thirdOrderText = text;
  char notifyUrl[300];
  // Joins the callback base, a fixed 0 and the goods id: id "12" ends the address in "=0_12".
  std::snprintf(notifyUrl, sizeof notifyUrl, "%s=%d_%s", payCallbackBase.c_str(), 0, orderGoodsId.c_str());
  core::transport().requestPay(notifyUrl, 0.0f, "游戏充值", "zud", uid, channelId, subChannelId, 0, payPoint, 1, text,
                               orderGoodsId);
}

// Only moves a pending purchase to failed. Code 200 leaves the state alone.
void RQ_ZJHModel::checkPayResult(int code) {
  if (code != kPaySucceeded && purchaseState == kPurchasePending) purchaseState = kPurchaseFailed;
}

void RQ_ZJHModel::listerCZResult(float) {
  // 0 and -1 keep the timer polling; the first other value stops it.
  int result = core::transport().chargeIndex();
  if (result == 0 || result == -1) return;
  unschedule(&RQ_ZJHModel::listerCZResult);
}

void RQ_ZJHModel::reportPayUserMsg() {
  if (!payDebug()) core::transport().reportUserInfo(std::to_string(uid), name, vlevel);
}

// Sends the goods id and order number held at this moment, so it must run before another purchase
// overwrites them.
void RQ_ZJHModel::reportTheAppleResult(std::string receipt) {
  core::screens().showToast("恭喜您充值成功，您的商品将在5分钟内达到账户哟！", 2);
  core::transport().doPayCallback("ApplePay", uid, orderGoodsId, orderNo, receipt);
}

// Counts the first charge as done only if its offer was really shown.
void RQ_ZJHModel::closeFirstCharge() {
  if (firstChargeOfferShown) firstChargeDone = 1;
}

void RQ_ZJHModel::showExpBag() { core::screens().offerCharge(kChargeOutsideOperation, {}); }

void RQ_ZJHModel::checkWxInstalled() { chatAppInstalled = 1; }
