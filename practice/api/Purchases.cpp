// Purchases. No real payment is taken here: the login's pay model 2 makes the client report every purchase as a
// test payment, which credits the goods to the payer once per trade. The pay proxy still hands out orders, for a
// client whose pay model goes through it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "practice/api/Actions.h"
#include "practice/api/CardPacks.h"
#include "practice/api/Reply.h"
#include "practice/base/Json.h"
#include "practice/base/Log.h"
#include "practice/games/Goods.h"

namespace practice::actions {
namespace {

const Goods* goodsOf(const std::string& text) {
  char* end = nullptr;
  long id = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') return nullptr;
  return findGoods(static_cast<int>(id));
}

/// Goods priced in diamonds are exchanged, never paid for.
bool soldForMoney(const Goods& goods) { return goods.shelf != Shelf::GoldForDiamonds && goods.shelf != Shelf::Props; }

/// One point of VIP experience per yuan paid, and the level that it reaches.
void addVipExperience(AccountStore& accounts, int uid, int yuan) {
  auto account = accounts.find(uid);
  if (!account) return;
  account->vipExp += yuan;
  account->vipLevel = std::max(account->vipLevel, vipLevelFor(account->vipExp));
  accounts.save(*account);
}

}  // namespace

/// An order for one goods item: what the client hands to the pay operator.
Json::Value payProxy(const Call& call, Services& services) {
  const Goods* goods = goodsOf(readText(call.request.param, "goodsId"));
  if (!goods || !soldForMoney(*goods)) return refused("该商品不存在");
  if (call.request.hasField("payerId") && std::atoi(call.request.field("payerId").c_str()) != call.uid) {
    return refused("订单信息有误，请重新下单");
  }
  Order order = services.ledger.openOrder(call.uid, goods->id, goods->price, call.now);
  Json::Value data(Json::objectValue);
  data["out_trade_no"] = order.number;
  data["goods_id"] = goods->id;
  data["goods_name"] = goodsName(*goods);
  data["goods_price"] = static_cast<double>(goods->price);
  data["goods_rate"] = goods->diamonds > 0 ? 10 : static_cast<int>(goods->gold / goods->price);
  data["notify_url"] = "http://" + services.endpoints.apiHost() + "/api.php?action=Testpay";
  data["buyer"] = std::to_string(call.uid);
  data["ext_info"] = order.number;
  return ok(data);
}

/// Store receipts come only from a phone's app store, which the desktop has not.
Json::Value storeReceipt(const Call&, Services&) { return refused("当前平台不支持应用商店支付"); }

/// The test-payment report: unsigned and without a session, as the client sends it, with the fee 0.00. It credits
/// the goods to the payer once per trade id; a repeated trade, a trade that did not succeed, unknown goods and a payer
/// without a live session are refused. The loudspeaker then tells the payer once.
Json::Value testPay(const Call& call, Services& services) {
  const ApiRequest& request = call.request;
  std::string tradeId = request.field("tradeId");
  if (request.field("tradeStatus") != "TRADE_SUCCESS" || tradeId.empty()) return refused("支付未完成");
  const Goods* goods = goodsOf(request.field("goodsId"));
  int payer = std::atoi(request.field("payerId").c_str());
  if (!goods || !soldForMoney(*goods) || !services.accounts.find(payer) || !services.sessions.keyOf(payer, call.now)) {
    return refused("订单不存在");
  }
  if (!services.ledger.recordPayment(tradeId, payer, goods->id, goods->price, call.now)) return refused("该订单已处理");
  if (goods->diamonds > 0) {
    services.wallet.creditDiamonds(payer, goods->diamonds + goods->bonusDiamonds);
  } else {
    services.wallet.credit(payer, goods->gold);
  }
  if (const CardPack* card = cardPackOfGoods(goods->id)) startCard(services.accounts, payer, *card);
  addVipExperience(services.accounts, payer, goods->price);
  if (auto order = services.ledger.openOrderFor(payer, goods->id)) services.ledger.markPaid(order->number);
  logLine("player " + std::to_string(payer) + " was credited goods " + std::to_string(goods->id));
  services.notePurchase(payer, goods->payGroup, "恭喜您，充值成功！获得" + goodsName(*goods));
  auto account = services.accounts.find(payer);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(account->money);
  data["rmb"] = Json::Int64(account->diamonds);
  return reply(Ret::Ok, "充值成功", data);
}

}  // namespace practice::actions
