// Gold for diamonds, the prize exchange, card codes, the week and month cards' daily gold and the charge pool.
#include <string>

#include "practice/api/Actions.h"
#include "practice/api/CardPacks.h"
#include "practice/api/Reply.h"
#include "practice/base/Json.h"
#include "practice/games/Goods.h"

namespace practice::actions {
namespace {

// What a card code refusal says: the card is unknown or its password wrong.
constexpr int kUnknownCard = 1900;

}  // namespace

/// Gold goods paid with diamonds: those priced in diamonds at their price, the gold sold for money at ten diamonds
/// to the yuan. The form with an address asks for a real prize, which the practice hall has not.
Json::Value exchangeMoney(const Call& call, Services& services) {
  const Json::Value& param = call.request.param;
  if (hasMember(param, "addr")) return refused("练习场没有实物奖品可以兑换");
  const Goods* goods = findGoods(static_cast<int>(readInt(param, "goods_id")));
  if (!goods ||
      (goods->shelf != Shelf::Gold && goods->shelf != Shelf::GoldForDiamonds && goods->shelf != Shelf::Props)) {
    return refused("该商品不存在");
  }
  const int64_t cost = goods->shelf == Shelf::Gold ? int64_t{goods->price} * kDiamondsPerYuan : goods->price;
  if (!services.wallet.payDiamonds(call.uid, cost)) return refused("您的钻石不足");
  services.wallet.credit(call.uid, goods->gold);
  auto account = services.accounts.find(call.uid);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(account->money);
  data["rmb"] = Json::Int64(account->diamonds);
  data["vlevel"] = account->vipLevel;
  return reply(Ret::Ok, "兑换成功，获得" + goodsName(*goods), data);
}

/// The prizes the player exchanged: none, since there are no real prizes.
Json::Value prizeList(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  data["item_list"] = Json::Value(Json::arrayValue);
  return ok(data);
}

Json::Value prizeAddress(const Call&, Services&) { return refused("练习场没有实物奖品，不需要填写收货地址"); }

/// No card codes are issued here, so every code is unknown.
Json::Value cardCode(const Call&, Services&) { return reply(static_cast<Ret>(kUnknownCard), "卡号或密码错误"); }

/// Today's gold of a week card (1) or month card (2), once a day while the card has days left.
Json::Value cardReward(const Call& call, Services& services) {
  const CardPack* card = cardPackOfType(static_cast<int>(readInt(call.request.param, "cardType")));
  if (!card) return refused("没有这种优惠卡");
  if (services.accounts.counter(call.uid, card->counter) <= 0) return refused("您还没有购买该优惠卡");
  if (!takeCardGold(services.accounts, call.uid, *card, call.now)) return refused("今天的金币已经领取过了");
  services.wallet.credit(call.uid, card->dailyGold);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(services.wallet.gold(call.uid));
  data["left_day"] = Json::Int64(services.accounts.counter(call.uid, card->counter));
  return reply(Ret::Ok, "领取成功，获得" + std::to_string(card->dailyGold) + "金币", data);
}

/// The lucky jackpot's rules and who won it.
Json::Value chargePool(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  data["game_rules"] = "练习场的幸运奖池暂未开放，充值不会累积奖池。";
  data["award_record"] = Json::Value(Json::arrayValue);
  return ok(data);
}

}  // namespace practice::actions
