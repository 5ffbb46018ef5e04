// The lists that the first scene loads before the hall opens: VIP tables, activities and friend rooms.
#include <array>
#include <string>

#include "practice/api/Actions.h"
#include "practice/api/ActivityPictures.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/games/Goods.h"

namespace practice::actions {
namespace {

struct VipLevel {
  const char* paid;
  const char* bank;
};

// VIP experience is one point per yuan paid (kVipExperience); what each level has paid and may keep in the bank.
constexpr std::array<VipLevel, rules::kMaxVip> kVipLevels = {{
    {"60元", "50万"},
    {"300元", "100万"},
    {"1000元", "300万"},
    {"3000元", "500万"},
    {"6000元", "1000万"},
    {"1万元", "2000万"},
    {"2万元", "5000万"},
    {"5万元", "1亿"},
    {"10万元", "5亿"},
    {"20万元", "不限"},
}};

std::string reliefText() {
  return std::to_string(rules::kReliefAmount / 10'000) + "万金币x" + std::to_string(rules::kReliefsPerDay) + "次";
}

}  // namespace

/// The VIP ladder: experience per level, and one row per level for the VIP window's table.
Json::Value vipList(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  for (const char* column : {"等级", "累计充值", "保险箱容量", "破产救济"}) data["title"].append(column);
  data["cols_num"] = 4;
  int level = 0;
  for (const auto& entry : kVipLevels) {
    data["vexp"].append(kVipExperience[level]);
    data["vbank"].append(entry.bank);
    Json::Value row(Json::arrayValue);
    row.append("VIP" + std::to_string(++level));
    row.append(entry.paid);
    row.append(entry.bank);
    row.append(reliefText());
    data["vip"].append(row);
  }
  return ok(data);
}

/// The privileges of each VIP level and the bank's help text.
Json::Value vipInfo(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  int level = 0;
  for (const auto& entry : kVipLevels) {
    data["lists"].append("VIP" + std::to_string(++level) + "：保险箱容量" + entry.bank + "，专属VIP标识");
  }
  data["bank_tips"] = "保险箱里的金币不会在牌桌上输掉。存入与取出都不收费用；金币与保险箱合计少于" +
                      std::to_string(rules::kReliefBelow) + "时可以领取破产补助。";
  return ok(data);
}

/// The activity centre's tabs; each activity's page is ActPage with its id and its picture is webImg/ID.png.
Json::Value activityList(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  data["status"] = 1;
  data["list"] = Json::Value(Json::arrayValue);
  for (const auto& activity : kActivities) {
    Json::Value entry(Json::objectValue);
    entry["id"] = activity.id;
    entry["title"] = std::string(activity.title);
    entry["selected"] = activity.id == kActivities.front().id ? 1 : 0;
    data["list"].append(entry);
  }
  return ok(data);
}

/// The open friend rooms {roomid, basemoney, allin_rn, see_rn, pnum}.
Json::Value friendRoomList(const Call&, Services& services) {
  Json::Value rooms(Json::arrayValue);
  if (!services.friendRooms) return ok(rooms);
  for (const FriendRoomRow& row : services.friendRooms->friendRooms()) {
    Json::Value& room = rooms.append(Json::objectValue);
    room["roomid"] = Json::Int64(row.roomId);
    room["basemoney"] = Json::Int64(row.baseMoney);
    room["allin_rn"] = row.allInRound;
    room["see_rn"] = row.seeRound;
    room["pnum"] = row.players;
  }
  return ok(rooms);
}

}  // namespace practice::actions
