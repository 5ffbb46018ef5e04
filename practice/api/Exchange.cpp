// Gold for diamonds, the prize exchange, card codes, the week and month cards' daily gold and the charge pool.
#include <chrono>
#include <cstdio>
#include <string>

#include "practice/api/Actions.h"
#include "practice/api/CardPacks.h"
#include "practice/api/ChargePool.h"
#include "practice/api/Reply.h"
#include "practice/base/Json.h"
#include "practice/games/Goods.h"

namespace practice::actions {
namespace {

// The refusals of a gift card: unknown, or its password wrong; redeemed before.
constexpr int kUnknownCard = 1900;
constexpr int kUsedCard = 1901;

constexpr size_t kLongestAddressField = 200;

constexpr int kPrizeRecordRows = 30;
constexpr int kExchangeDone = 3;  // the records' status "兑换成功"
constexpr int kPoolWinnerRows = 20;

/// China's date and time of the moment, as "2026-05-01 21:06".
std::string chinaTimeText(Time at) {
  constexpr auto kChinaOffset = std::chrono::hours(8);
  const auto local = std::chrono::sys_time<Time>(at + kChinaOffset);
  const auto day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::minutes>(local - day));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()));
  return text;
}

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
  services.ledger.recordExchange({call.uid, goods->id, cost, call.now});
  auto account = services.accounts.find(call.uid);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(account->money);
  data["rmb"] = Json::Int64(account->diamonds);
  data["vlevel"] = account->vipLevel;
  return reply(Ret::Ok, "兑换成功，获得" + goodsName(*goods), data);
}

/// The prizes the player exchanged, newest first: the gold goods he had for diamonds, which are his the moment the
/// exchange succeeds.
Json::Value prizeList(const Call& call, Services& services) {
  Json::Value rows(Json::arrayValue);
  for (const Exchange& exchange : services.ledger.exchangesOf(call.uid, kPrizeRecordRows)) {
    const Goods* goods = findGoods(exchange.goodsId);
    Json::Value row(Json::objectValue);
    row["time"] = chinaTimeText(exchange.at);
    row["name"] = goods ? goodsName(*goods) : "";
    row["num"] = Json::Int64(exchange.diamonds);
    row["status"] = kExchangeDone;
    rows.append(row);
  }
  Json::Value data(Json::objectValue);
  data["item_list"] = rows;
  return ok(data);
}

/// The delivery address of prizes: checked and taken. There are no prizes to send here, so it is kept for nobody.
Json::Value prizeAddress(const Call& call, Services&) {
  const Json::Value& param = call.request.param;
  if (readText(param, "name").empty() || readText(param, "tel").empty() || readText(param, "address").empty()) {
    return refused("请填写完整的收货信息");
  }
  for (const char* field : {"name", "tel", "qq", "address", "email"}) {
    if (readText(param, field).size() > kLongestAddressField) return refused("收货信息过长");
  }
  return reply(Ret::Ok, "收货地址已保存");
}

/// A gift card of those the server issued: its gold once, to the first who redeems it.
Json::Value cardCode(const Call& call, Services& services) {
  int64_t gold = 0;
  switch (services.cards.redeem(readText(call.request.param, "card_id"), readText(call.request.param, "card_pswd"),
                                call.uid, gold)) {
    case CardCodes::Redeem::Unknown: return reply(static_cast<Ret>(kUnknownCard), "卡号或密码错误");
    case CardCodes::Redeem::Used: return reply(static_cast<Ret>(kUsedCard), "该卡已经被使用过了");
    case CardCodes::Redeem::Done: break;
  }
  services.wallet.credit(call.uid, gold);
  Json::Value data(Json::objectValue);
  data["amount"] = std::to_string(gold);
  return reply(Ret::Ok, "兑换成功，获得" + std::to_string(gold) + "金币", data);
}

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

/// The lucky jackpot's rules and its winners, newest first, once the draws due are made.
Json::Value chargePool(const Call& call, Services& services) {
  settleChargePool(services, call.now);
  Json::Value winners(Json::arrayValue);
  for (const PoolDraw& draw : services.ledger.wonDraws(kPoolWinnerRows)) {
    auto account = services.accounts.find(draw.uid);
    if (!account) continue;
    Json::Value row(Json::objectValue);
    row["id"] = account->uid;
    row["name"] = account->name;
    row["sex"] = account->sex;
    row["vlevel"] = account->vipLevel;
    row["ts"] = chinaTimeText(draw.at).substr(std::size("2026-") - 1);  // from the month on
    row["get_gold"] = std::to_string(draw.gold);
    row["avatar"] = account->avatar;
    row["avatar_1"] = "";
    winners.append(row);
  }
  Json::Value data(Json::objectValue);
  data["game_rules"] =
      "1. 每充值1元，幸运奖池注入100金币。\n2. 每日22:00从当日充值的玩家中抽取一位幸运玩家，独得当日奖池金币。\n"
      "3. 当日充值越多，中奖机会越大。\n4. 练习场的充值为测试支付，同样注入奖池并照常开奖。";
  data["award_record"] = winners;
  return ok(data);
}

}  // namespace practice::actions
