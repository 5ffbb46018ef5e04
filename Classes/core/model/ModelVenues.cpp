#include <cstdlib>
#include <memory>

#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace {

using engine::JsonView;

/// The comma-separated integers of `info`, in order, into the venue's values; pieces beyond them are dropped.
void readInfo(const std::string& text, RQ_RoomModel& venue) {
  std::size_t filled = 0;
  std::size_t start = 0;
  while (start <= text.size() && filled < venue.info.size()) {
    std::size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    char* end = nullptr;
    long value = std::strtol(piece.c_str(), &end, 10);
    if (end != piece.c_str()) venue.info[filled++] = static_cast<int>(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

void readAddress(JsonView v, RQ_RoomModel& venue) {
  venue.ip = v["ip"].asString();
  venue.port = v["port"].asInt();
  venue.status = v["status"].asInt();
}

void readBounds(JsonView v, RQ_RoomModel& venue) {
  venue.baseMoney = v["base_money"].asInt();
  venue.minMoney = v["min_money"].asInt();
  venue.maxMoney = v["max_money"].asInt();
  venue.rechargeMoney = v["recharge_money"].asInt();
  venue.rechargeOpen = v["recharge_open"].asInt();
  venue.rechargeShow = v["recharge_show"].asInt();
  venue.suggestLimit = v["suggest_limit"].asInt64();
  readInfo(v["info"].asString(), venue);
}

/// A venue of a game list: ZJH, NiuNiu and crazy NiuNiu.
std::shared_ptr<RQ_RoomModel> gameVenue(JsonView v, int kind) {
  auto venue = std::make_shared<RQ_RoomModel>();
  venue->kind = kind;
  venue->name = v["name"].asString();
  venue->ips = v["ips"].asString();
  venue->vid = v["vid"].asInt();
  readAddress(v, *venue);
  readBounds(v, *venue);
  return venue;
}

/// A hundred-player venue: only where it is and whether it is open.
std::shared_ptr<RQ_RoomModel> hundredVenue(JsonView v) {
  auto venue = std::make_shared<RQ_RoomModel>();
  venue->kind = kHundredPlayerVenue;
  venue->ips = v["ips"].asString();
  readAddress(v, *venue);
  return venue;
}

}  // namespace

void RQ_ZJHModel::parseHttpRoomConfig(Json::Value& reply, bool fromCache) {
  JsonView data = JsonView(reply)["data"];
  // A venue the list names again replaces its record; a screen still holding the old one keeps it.
  auto addList = [&](JsonView list, bool labelled) {
    for (unsigned i = 0; i < list.size(); ++i) {
      JsonView v = list[static_cast<int>(i)];
      venues[v["id"].asInt()] = gameVenue(v, labelled ? v["label"].asInt() : kNiuNiuVenue);
    }
  };
  addList(data["venue_zjh"], true);
  venues[data["venue_brnn"]["id"].asInt()] = hundredVenue(data["venue_brnn"]);
  venues[data["venue_lhd"]["id"].asInt()] = hundredVenue(data["venue_lhd"]);
  Utils::log("the venue_nn size is %u", data["venue_nn"].size());
  addList(data["venue_nn"], false);
  Utils::log("the venue_fknn size is %u", data["venue_fknn"].size());
  addList(data["venue_fknn"], false);

  JsonView pk = data["venue_pk"];
  auto redBlack = std::make_shared<RQ_RoomModel>();
  redBlack->kind = kRedBlackVenue;
  readAddress(pk, *redBlack);
  readBounds(pk, *redBlack);
  venues[pk["id"].asInt()] = redBlack;
  pkVenueLoaded = true;
  pkStakes.clear();
  pkStakeLimits.clear();
  JsonView stakes = pk["info_ext"];
  for (unsigned i = 0; i < stakes.size(); ++i) {
    JsonView stake = stakes[static_cast<int>(i)];
    int dizhu = stake["dizhu"].asInt();
    pkStakes.push_back(dizhu);
    std::vector<int>& limits = pkStakeLimits[dizhu];
    limits.clear();
    JsonView edu = stake["edu"];
    for (unsigned j = 0; j < edu.size(); ++j) limits.push_back(edu[static_cast<int>(j)].asInt());
  }

  if (fromCache) {
    venuesCached = true;
  } else {
    Utils::log("the file room is %s", engine::styledJson(reply).c_str());
    updateCacheInfo(reply, 2);
  }
}
