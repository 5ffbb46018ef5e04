#include <algorithm>
#include <string>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/games/Goods.h"

namespace practice::actions {
namespace {

// What a transfer between players costs at each VIP level, as a fraction of the amount.
constexpr double kTransferFee = 0.05;
// "p_type": how the client pays for a row.
constexpr int kPaidWithMoney = 0;
constexpr int kPaidWithDiamonds = 1;

Json::Value shopRow(const Goods& goods, int sort) {
  Json::Value row(Json::objectValue);
  row["id"] = goods.id;
  row["p_type"] =
      goods.shelf == Shelf::GoldForDiamonds || goods.shelf == Shelf::Props ? kPaidWithDiamonds : kPaidWithMoney;
  row["price"] = goods.price;
  row["sort"] = sort;
  switch (goods.shelf) {
    case Shelf::Diamonds:
      row["g_value"] = Json::Int64(goods.diamonds);
      row["ext_money"] = Json::Int64(goods.bonusDiamonds);
      row["icon"] = "zuan_" + std::to_string(std::min(sort, 6));
      break;
    case Shelf::Props:
      row["g_value"] = Json::Int64(goods.gold);
      row["icon"] = "shop-item0" + std::to_string(sort);
      row["name"] = goods.name;
      row["desc"] = goods.description;
      break;
    default: row["g_value"] = Json::Int64(goods.gold); break;
  }
  return row;
}

}  // namespace

/// The shop's lists, and under each pay point's list name the goods it sells. Gold for diamonds is listed with
/// the gold for money, in between by its sort.
Json::Value goodsList(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  for (const char* list : {"drinks_list", "diamond_list", "g5_list", "card_list", "novice_list"}) {
    data[list] = Json::Value(Json::arrayValue);
  }
  int goldSort = 0;
  int diamondSort = 0;
  int propSort = 0;
  for (const Goods& goods : kGoods) {
    switch (goods.shelf) {
      case Shelf::Gold:
      case Shelf::GoldForDiamonds: data["drinks_list"].append(shopRow(goods, ++goldSort)); break;
      case Shelf::Diamonds: data["diamond_list"].append(shopRow(goods, ++diamondSort)); break;
      case Shelf::Props: data["g5_list"].append(shopRow(goods, ++propSort)); break;
      case Shelf::Card: {
        Json::Value card(Json::objectValue);
        card["id"] = goods.id;
        card["price"] = goods.price;
        data["card_list"].append(card);
        break;
      }
      case Shelf::PayPointOnly:
        if (goods.payGroup == kNoviceGroup) {
          Json::Value pack(Json::objectValue);
          pack["id"] = goods.id;
          pack["price"] = goods.price;
          pack["g_value"] = Json::Int64(goods.gold);
          data["novice_list"].append(pack);
        }
        break;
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
