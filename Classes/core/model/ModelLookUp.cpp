// After login the three world replies are asked for until each has come and been applied.

#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "net/http/CCHttpAgent.h"

namespace {

CCHttpPacket& slotOf(int code) { return CCHttpAgent::getInstance()->packets[code - kFirstRequestCode]; }

bool inReviewMode() {
  return RQ_ChannelManager::getInstance()->reviewSwitch == 1 &&
         engine::KeyValueStore::shared().getInt("ui_check", 1) == 1;
}

}  // namespace

void RQ_ZJHModel::startServerDataLookUp() {
  unschedule(&RQ_ZJHModel::dealServerDataLookUp);
  unschedule(&RQ_ZJHModel::startLoadCache);
  bool venuesNow = inReviewMode();
  if (!venuesNow && !engine::JsonView(deepLink)["data"].isNull()) {
    Utils::log("startServerDataLookUp deepLink 拉入房间");
    venuesNow = true;
  }
  // The venue reply that came with the login is taken as it is, and no cached list stands in for it.
  if (venuesNow) {
    venuesReady = true;
    parseHttpRoomConfig(slotOf(kVenueListRequest).respValue, false);
  }
  if (configReady && venuesReady && goodsReady) return;
  schedule(&RQ_ZJHModel::dealServerDataLookUp);
  startLoadCache(0);
}

void RQ_ZJHModel::dealServerDataLookUp(float) {
  struct Kind {
    int code;
    bool ModelAppState::*fresh;
    void (RQ_ZJHModel::*apply)(Json::Value&, bool);
    void (CCHttpAgent::*request)();
  };
  static constexpr Kind kinds[] = {
      {kGameConfigRequest, &ModelAppState::configReady, &RQ_ZJHModel::parseHttpZjhConfig, &CCHttpAgent::doGameConfig},
      {kVenueListRequest, &ModelAppState::venuesReady, &RQ_ZJHModel::parseHttpRoomConfig, &CCHttpAgent::doVenueList},
      {kGoodsListRequest, &ModelAppState::goodsReady, &RQ_ZJHModel::parseHttpGoodConfig, &CCHttpAgent::doGoodsList},
  };
  for (const Kind& kind : kinds) {
    if (this->*kind.fresh) continue;
    CCHttpPacket& slot = slotOf(kind.code);
    if (slot.status == kSlotWaiting || slot.status == kSlotFromCache) continue;
    if (slot.status == kSlotParsed && !slot.respText.empty()) {
      // A refusal is neither applied nor asked again.
      if (engine::JsonView(slot.respValue)["ret"].asInt() == kRetOk) {
        this->*kind.fresh = true;
        (this->*kind.apply)(slot.respValue, false);
      }
      continue;
    }
    (CCHttpAgent::getInstance()->*kind.request)();
  }
  if (configReady && venuesReady && goodsReady) {
    unschedule(&RQ_ZJHModel::dealServerDataLookUp);
    unschedule(&RQ_ZJHModel::reSendHttpData);
  }
}
