#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"

namespace practice::actions {
namespace {

Json::Value endpoint(const Services& services, int id) {
  Json::Value entry(Json::objectValue);
  entry["id"] = id;
  entry["port"] = services.endpoints.socketPort(id);
  entry["ips"].append(services.endpoints.address);
  return entry;
}

}  // namespace

/// The API host and every socket endpoint: each venue, the loudspeaker (1000) and the lottery (1001). Socket hosts
/// are bare IPv4 addresses, API hosts "host:port".
Json::Value gainNewHost(const Call&, Services& services) {
  Json::Value data(Json::objectValue);
  data["host_ip"]["hosts"].append(services.endpoints.apiHost());
  Json::Value& rooms = data["room_conn"]["conn"];
  rooms = Json::Value(Json::arrayValue);
  for (const auto& [id, port] : services.endpoints.sockets) {
    if (id != rules::kLoudspeakerEndpoint && id != rules::kLotteryEndpoint) rooms.append(endpoint(services, id));
  }
  Json::Value loudspeaker = endpoint(services, rules::kLoudspeakerEndpoint);
  loudspeaker.removeMember("id");
  data["laba_conn"] = loudspeaker;
  Json::Value lottery = endpoint(services, rules::kLotteryEndpoint);
  lottery.removeMember("id");
  data["lottery_conn"] = lottery;
  return ok(data);
}

}  // namespace practice::actions
