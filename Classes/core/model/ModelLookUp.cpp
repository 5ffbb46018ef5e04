// After login the three world replies are asked for until each has come and been applied.

#include "core/config/RQ_ChannelManager.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "engine/storage/KeyValueStore.h"

namespace {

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
    parseHttpRoomConfig(core::transport().slot(kVenueListRequest).respValue, false);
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
    void (core::ModelTransport::*request)();
  };
  static constexpr Kind kinds[] = {
      {kGameConfigRequest, &ModelAppState::configReady, &RQ_ZJHModel::parseHttpZjhConfig,
       &core::ModelTransport::doGameConfig},
      {kVenueListRequest, &ModelAppState::venuesReady, &RQ_ZJHModel::parseHttpRoomConfig,
       &core::ModelTransport::doVenueList},
      {kGoodsListRequest, &ModelAppState::goodsReady, &RQ_ZJHModel::parseHttpGoodConfig,
       &core::ModelTransport::doGoodsList},
  };
  core::ModelTransport& link = core::transport();
  for (const Kind& kind : kinds) {
    if (this->*kind.fresh) continue;
    CCHttpPacket& slot = link.slot(kind.code);
    if (slot.status == kSlotWaiting || slot.status == kSlotFromCache) continue;
    if (slot.status == kSlotParsed && !slot.respText.empty()) {
      // A refusal is neither applied nor asked again.
      if (engine::JsonView(slot.respValue)["ret"].asInt() == kRetOk) {
        this->*kind.fresh = true;
        (this->*kind.apply)(slot.respValue, false);
      }
      continue;
    }
    (link.*kind.request)();
  }
  if (configReady && venuesReady && goodsReady) {
    unschedule(&RQ_ZJHModel::dealServerDataLookUp);
    unschedule(&RQ_ZJHModel::reSendHttpData);
  }
}
