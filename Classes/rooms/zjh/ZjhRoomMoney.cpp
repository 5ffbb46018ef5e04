// The money checks: the charge offers that follow a loss or a shortage, the bankruptcy grant, and the money
// refresh.

#include "core/model/RQ_ZJHModel.h"
#include "rooms/common/ChargeRules.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "services/pay/RQ_ChargeManager.h"

using namespace zjh;

namespace {

constexpr int kGrantVenue = 5;
constexpr int kOfferClosed = 0;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// The charge event that follows a loss, by venue; 0 for none.
int lossEvent(int venue) {
  switch (venue) {
    case 1: return 30;
    case 2:
    case 6:
    case 202: return 14;
    case 3:
    case 4: return 15;
    default: return 0;
  }
}

/// The charge event when the gold does not cover a stake, by venue; 0 for none.
int shortEvent(int venue) {
  switch (venue) {
    case 4: return 10;
    case 5:
    case 6:
    case 202: return 11;
    case 7:
    case 10: return 12;
    default: return 0;
  }
}

rooms::ChargeInputs chargeInputs(int64_t minimum) {
  RQ_ZJHModel* m = model();
  return {.money = m->money,
          .minimum = minimum,
          .grantVenue = m->venueId == kGrantVenue,
          .brokePayStat = m->brokePayStat,
          .grantsLeft = m->brokeNum};
}

}  // namespace

void RQ_ZJhRoomScene::dealPay(float delay) {
  if (chargeOfferOpen_) return;
  scheduleOnce(&RQ_ZJhRoomScene::dealNoMoney, delay);
}

void RQ_ZJhRoomScene::dealNoMoney(float) {
  if (const int event = lossEvent(model()->venueId)) dealEvent(0, event);
}

rooms::ChargeHooks RQ_ZJhRoomScene::chargeHooks() {
  return {.grant = [] { model()->checkAddMoney(); },
          .leave = [this] { exitCallBack(1); },
          .offering = [this] { chargeOfferOpen_ = true; },
          .offerEnded = {this, &RQ_ZJhRoomScene::chargeCallBack}};
}

void RQ_ZJhRoomScene::dealEvent(int, int event) {
  const RQ_RoomModel* venue = enteredVenue();
  if (!venue) return;
  rooms::checkCharge(chargeInputs(venue->minMoney), event, chargeHooks());
}

void RQ_ZJhRoomScene::chargeCallBack(int result) {
  if (result != kOfferClosed || left_) return;
  chargeOfferOpen_ = false;
  if (!rooms::offerClosedUnpaid(chargeInputs(0), chargeHooks())) dealGetout();
}

void RQ_ZJhRoomScene::dealGetout() { model()->brokeInRoom = 1; }

void RQ_ZJhRoomScene::dealPassiveNoMoney() {
  if (const int event = shortEvent(model()->venueId)) RQ_ChargeManager::getInstance()->execute(event);
}

bool RQ_ZJhRoomScene::dealSwichNoMoney() {
  const RQ_RoomModel* venue = enteredVenue();
  return venue && model()->money < venue->minMoney;
}

void RQ_ZJhRoomScene::updateFromBuyMoney(int) {
  if (!left_) send(sessionRequest(kRefreshMoney));
}
