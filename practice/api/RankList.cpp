#include "practice/api/Actions.h"
#include "practice/api/Reply.h"

namespace practice::actions {
namespace {

constexpr int kRankRows = 10;

}  // namespace

/// The richest players by gold and bank; ranks count from 1. The other two boards stay empty until games are played.
Json::Value rankList(const Call&, Services& services) {
  Json::Value data(Json::objectValue);
  data["caifu_list"] = Json::Value(Json::arrayValue);
  data["r2_list"] = Json::Value(Json::arrayValue);
  data["yingli_list"] = Json::Value(Json::arrayValue);
  int rank = 0;
  for (const Account& account : services.accounts.richest(kRankRows)) {
    Json::Value row(Json::objectValue);
    row["no"] = ++rank;
    row["uid"] = account.uid;
    row["name"] = account.name;
    row["amount"] = Json::Int64(account.money + account.bank);
    row["sex"] = account.sex;
    row["vlevel"] = account.vipLevel;
    row["avatar"] = account.avatar;
    data["caifu_list"].append(row);
  }
  return ok(data);
}

}  // namespace practice::actions
