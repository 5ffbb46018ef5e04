#pragma once

#include <string>

#include "core/model/ReplyCodes.h"
#include "engine/base/Json.h"
#include "net/http/CCHttpAgent.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace test {

/// The kit's running scene, with the cached replies that the services read put into their slots as the login
/// sequence leaves them.
struct ServiceFixture : KitFixture {
  ServiceFixture() {
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    model->vlevel = 0;
    model->vipExp = 0;
    model->rmb = 0;
    model->money = 0;
    model->shopOpen = 1;
    model->purchaseState = -1;
    model->listLock = false;
  }

  static void cache(int code, const std::string& json) {
    CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(code);
    slot->respValue = *engine::parseJson(json);
    slot->status = kSlotParsed;
  }
  static Json::Value& reply(int code) { return CCHttpAgent::getInstance()->packetOf(code)->respValue; }
  /// Login's pay points, each given as id and status.
  static void payPoints(std::initializer_list<std::pair<int, int>> points) {
    Json::Value list(Json::arrayValue);
    for (auto [id, status] : points) {
      Json::Value point;
      point["id"] = id;
      point["status"] = status;
      list.append(point);
    }
    Json::Value login;
    login["ret"] = 0;
    login["data"]["pay_points"] = list;
    CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(kLoginRequest);
    slot->respValue = login;
    slot->status = kSlotParsed;
  }
  static int statusOf(int point) {
    for (const Json::Value& entry : reply(kLoginRequest)["data"]["pay_points"]) {
      if (entry["id"].asInt() == point) return entry["status"].asInt();
    }
    return -1;
  }
};

}  // namespace test
