#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/games/Goods.h"

namespace practice::actions {
namespace {

// What a transfer between players costs at each VIP level, as a fraction of the amount.
constexpr double kTransferFee = 0.05;

Json::Value shopRow(const Goods& goods, int sort) {
  Json::Value row(Json::objectValue);
  row["id"] = goods.id;
  row["p_type"] = 0;
  row["price"] = goods.price;
  row["sort"] = sort;
  if (goods.diamonds > 0) {
    row["g_value"] = Json::Int64(goods.diamonds);
    row["ext_money"] = 0;
    row["icon"] = "zuan_" + std::to_string(sort);
  } else {
    row["g_value"] = Json::Int64(goods.gold);
  }
  return row;
}

}  // namespace

/// The shop's lists, and under each pay point's list name the goods it sells.
Json::Value goodsList(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  for (const char* list : {"drinks_list", "diamond_list", "g5_list", "card_list", "novice_list"}) {
    data[list] = Json::Value(Json::arrayValue);
  }
  int goldSort = 0;
  int diamondSort = 0;
  for (const Goods& goods : kGoods) {
    if (goods.id >= 300) continue;  // sold only through a pay point
    if (goods.diamonds > 0) {
      data["diamond_list"].append(shopRow(goods, ++diamondSort));
    } else {
      data["drinks_list"].append(shopRow(goods, ++goldSort));
    }
  }
  for (const auto& point : kPayPointGoods) {
    const Goods* goods = findGoods(point.goodsId);
    Json::Value entry(Json::objectValue);
    entry["id"] = goods->id;
    entry["price"] = goods->price;
    data[point.list] = entry;
  }
  for (int level = 1; level <= rules::kMaxVip; ++level) {
    Json::Value fee(Json::objectValue);
    fee["id"] = level;
    fee["transfer_fee"] = kTransferFee;
    data["vip"].append(fee);
  }
  return ok(data);
}

}  // namespace practice::actions
