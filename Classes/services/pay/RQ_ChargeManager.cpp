#include "services/pay/RQ_ChargeManager.h"

#include "core/model/RQ_ZJHModel.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"

namespace pay {

namespace {
enum VipPayPoint : int { kFirstVipPoint = 13, kFourthVipPoint = 14 };
constexpr int kFirstVipLevel = 1, kFourthVipLevel = 4;
constexpr int kSettled = 1;
}  // namespace

void settleVipPayPoints(Json::Value& payPoints, int vipLevel) {
  if (!payPoints.isArray()) return;
  for (Json::Value& point : payPoints) {
    if (!point.isObject() || !point["id"].isInt()) continue;
    const int id = point["id"].asInt();
    if ((id == kFirstVipPoint && vipLevel >= kFirstVipLevel) ||
        (id == kFourthVipPoint && vipLevel >= kFourthVipLevel)) {
      point["status"] = kSettled;
    }
  }
}

}  // namespace pay

RQ_ChargeManager* RQ_ChargeManager::getInstance() {
  static RQ_ChargeManager manager;
  return &manager;
}

void RQ_ChargeManager::dealCharge() {
  CCHttpPacket* login = CCHttpAgent::getInstance()->packetOf(requests::kLoginProxy.code);
  if (!login || !login->respValue.isObject() || !login->respValue.isMember("data")) return;
  Json::Value& data = login->respValue["data"];
  if (!data.isObject() || !data.isMember("pay_points")) return;
  pay::settleVipPayPoints(data["pay_points"], RQ_ZJHModel::getInstance()->vlevel);
}
