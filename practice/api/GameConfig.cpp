#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/games/Goods.h"

namespace practice::actions {
namespace {

// The client's own defaults: silence of 8 s counts as a lost server, and the heartbeat comes every 5 s.
constexpr int kSilenceSteps[] = {8, 14, 20, 28};

}  // namespace

/// The configuration: heartbeat thresholds, the loudspeaker, the relief threshold, pay and feature switches.
Json::Value gameConfig(const Call&, Services& services) {
  Json::Value data(Json::objectValue);
  for (int seconds : kSilenceSteps) data["keepAlives"].append(seconds);
  Json::Value& horn = data["bigHorn"];
  horn["open"] = 1;
  horn["ip"] = services.endpoints.address;
  horn["port"] = services.endpoints.socketPort(rules::kLoudspeakerEndpoint);
  horn["money"] = Json::Int64(rules::kLoudspeakerPrice);
  horn["content"] = services.deployment.text("welcome");
  data["brokeMoney"] = Json::Int64(rules::kReliefBelow);
  data["tel"] = services.deployment.text("service_tel");
  data["broke_pay_stat"] = 0;
  data["callback"] = "http://" + services.endpoints.apiHost() + "/api.php?";
  data["pay_event"] = Json::Value(Json::arrayValue);
  data["share_open"] = 0;
  data["newPayPointPay"] = 1;
  data["max_vip"] = rules::kMaxVip;
  data["accountSwitch"] = 1;
  data["safeTipSwitch"] = 1;
  data["ciji_selected"] = 0;
  data["edit_cost_m"] = Json::Int64(rules::kNameChangePrice);
  data["give_open"] = 1;
  data["zeng_base_vlevel"] = rules::kRedPacketVipLevel;
  data["allkill_bet_limit"] = 50'000;
  data["unsafe_pkg"] = Json::Value(Json::arrayValue);
  data["tcp_timeout"] = 5;
  for (int64_t price : rules::kMagicFacePrices) data["price_face"].append(Json::Int64(price));
  Json::Value& friendRooms = data["pk_room"];
  friendRooms["is_show"] = 1;
  friendRooms["vlevel"] = rules::kFriendRoomVip;
  friendRooms["allin_num"] = rules::kFriendRoomAllInRounds;
  friendRooms["men_num"] = rules::kFriendRoomSeeRounds;
  for (int64_t step : rules::kFriendRoomSteps) friendRooms["raise"].append(Json::Int64(step));
  // The card packs: the gold at purchase, each day's gold, and the whole of it.
  for (const CardPack& card : kCardPacks) {
    const Goods* goods = findGoods(card.goodsId);
    Json::Value& entry = data[card.configKey];
    entry["fast_get"] = Json::Int64(goods->gold);
    entry["day_get"] = Json::Int64(card.dailyGold);
    entry["all_get"] = Json::Int64(goods->gold + card.dailyGold * card.days);
  }
  return ok(data);
}

}  // namespace practice::actions
