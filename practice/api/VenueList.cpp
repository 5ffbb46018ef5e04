#include <string>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/games/Venues.h"

namespace practice::actions {
namespace {

// A ZJH venue's label: 1 is the standard game.
constexpr int kStandardZjh = 1;

std::string chipText(const Venue& venue) {
  std::string text;
  for (int64_t chip : venue.chips) text += (text.empty() ? "" : ",") + std::to_string(chip);
  return text;
}

Json::Value venueRecord(const Venue& venue, const Services& services) {
  Json::Value record(Json::objectValue);
  record["id"] = venue.id;
  record["name"] = venue.name;
  record["base_money"] = Json::Int64(venue.baseMoney);
  record["min_money"] = Json::Int64(venue.minMoney);
  record["max_money"] = Json::Int64(venue.maxMoney);
  record["ip"] = services.endpoints.address;
  record["ips"] = services.endpoints.address;
  record["port"] = services.endpoints.socketPort(venue.id);
  record["vid"] = 101;
  record["status"] = 1;
  record["recharge_money"] = 0;
  record["recharge_open"] = 0;
  record["recharge_show"] = 0;
  record["suggest_limit"] = Json::Int64(-1);
  record["info"] = chipText(venue);
  return record;
}

/// The friend room's choices: each base bet with the entry minimums its creator may pick.
Json::Value friendStakes(const Venue& venue) {
  Json::Value stakes(Json::arrayValue);
  for (int64_t chip : venue.chips) {
    Json::Value stake(Json::objectValue);
    stake["dizhu"] = Json::Int64(chip);
    for (int64_t times : {20, 50, 100}) stake["edu"].append(Json::Int64(chip * times));
    stakes.append(stake);
  }
  return stakes;
}

}  // namespace

/// Every venue under the member its game reads, with the port of its own socket endpoint. The hundred-player venues
/// also stand under the names that the review hall and the deferred entries read, and the ZJH venues also in the
/// `venues` array from which the review hall takes its ZJH lists.
Json::Value venueList(const Call&, Services& services) {
  Json::Value data(Json::objectValue);
  for (const char* list : {"venue_zjh", "venue_nn", "venue_fknn", "venues"}) {
    data[list] = Json::Value(Json::arrayValue);
  }
  for (const Venue& venue : kVenues) {
    Json::Value record = venueRecord(venue, services);
    switch (venue.game) {
      case GameKind::Zjh:
        record["label"] = kStandardZjh;
        data["venue_zjh"].append(record);
        data["venues"].append(record);
        break;
      case GameKind::NiuNiu: data["venue_nn"].append(record); break;
      case GameKind::CrazyNiuNiu: data["venue_fknn"].append(record); break;
      case GameKind::HundredBull:
        data["venue_brnn"] = record;
        data["venue_allkill"] = record;
        break;
      case GameKind::DragonTiger:
        data["venue_lhd"] = record;
        data["venue_red_black"] = record;
        break;
      case GameKind::FriendZjh:
        record["info_ext"] = friendStakes(venue);
        data["venue_pk"] = record;
        break;
      case GameKind::RedBlack:
      case GameKind::Ppl: break;  // no hall lists them
    }
  }
  return ok(data);
}

}  // namespace practice::actions
