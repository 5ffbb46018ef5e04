// The player's gold: keeping a running room in step after a change outside it, and the reward effects.
#include "core/Screens.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/util/Utils.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/audio/AudioEngine.h"

namespace {

/// The room requests that make a room server send the player's money again.
enum RoomMoneyCommand : int {
  kZjhRoomMoney = 1009,
  kRedBlackRoomMoney = 6034,
  kHundredRoomMoney = 10039,
};

Json::Value roomMoneyRequest(const RQ_ZJHModel& model, int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  message["uid"] = model.uid;
  message["vid"] = kOperatorVid;
  message["skey"] = model.skey;
  return message;
}

}  // namespace

void RQ_ZJHModel::setCommonMoney(long long value) {
  money = value;
  if (value <= 0) Utils::log("funckkkkkkkkkkkkk %lld", value);
}

bool RQ_ZJHModel::checkNoMoney(int minimum, int, int, bool) { return money < minimum; }

void RQ_ZJHModel::fastPlay() { fastPlayRequested = 1; }

// Sent without looking at the connection: a send while it is down comes back as its loss, and the room reconnects.
void RQ_ZJHModel::updateMoneyInRoom() {
  if (!inRoom) return;
  Json::Value message = roomMoneyRequest(*this, kZjhRoomMoney);
  message["gtype"] = 1;
  core::transport().sendRoom(message);
}

void RQ_ZJHModel::updateMoneyInAllKillRoom() {
  if (!inHundredRoom) return;
  Json::Value message = roomMoneyRequest(*this, kHundredRoomMoney);
  message["gtype"] = 2;
  core::transport().sendRoom(message);
}

void RQ_ZJHModel::updateMoneyInRedBlackRoom() {
  if (!inRedBlackVenue) return;
  core::transport().sendRoom(roomMoneyRequest(*this, kRedBlackRoomMoney));
}

void RQ_ZJHModel::showAddEffect(engine::Node* layer) {
  if (!layer) return;
  for (std::size_t i = 0; i < pendingRewards.size(); ++i) {
    int index = static_cast<int>(i);
    auto show = engine::Callback<void()>(this, [layer, index](RQ_ZJHModel* model) { model->showEffect(layer, index); });
    layer->runAction(
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(i)), engine::CallFunc::create(show)));
  }
}

void RQ_ZJHModel::showEffect(engine::Node*, int index) {
  if (index < 0 || index >= static_cast<int>(pendingRewards.size())) return;
  showSomeAdd(pendingRewards[index].kind, pendingRewards[index].amount);
}

// The gold shown by the screens that asked for it is enough; nothing flies here.
void RQ_ZJHModel::showSomeAdd(int, int) {}

void RQ_ZJHModel::removeSprite(engine::Node* node) {
  if (node) node->removeFromParent(true);
}

void RQ_ZJHModel::showCoinEffect(engine::Node*) {
  if (effectsOn == 1) engine::AudioEngine::shared().playEffect("Sound/AllKill/poolOpen.mp3");
}
