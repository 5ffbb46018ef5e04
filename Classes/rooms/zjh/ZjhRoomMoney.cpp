// The money checks: the charge offers that follow a loss or a shortage, the bankruptcy grant, and the money
// refresh.

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "rooms/common/ChargeRules.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "services/pay/RQ_ChargeManager.h"

using namespace zjh;

namespace {

constexpr int kGrantVenue = ZjhVenue::Pinming;
constexpr int kOfferClosed = 0;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// The charge events of a venue: the one that follows a loss, and the one when the gold does not cover a stake.
/// 0 for none; a venue in no row has neither.
struct VenueCharges {
  int venue;
  int afterLoss;
  int whenShort;
};

constexpr VenueCharges kVenueCharges[] = {
    {1, kChargeTableLowest, 0},
    {2, kChargeTableNext, 0},
    {3, kChargeTableOther, 0},
    {4, kChargeTableOther, kChargeNoRoomFits},
    {ZjhVenue::Pinming, 0, kChargeRoomMinimumOther},
    {ZjhVenue::Xiaozi, kChargeTableNext, kChargeRoomMinimumOther},
    {ZjhVenue::Laoban, 0, kChargeRoomMinimumHigh},
    {kFriendRoomVenue, 0, kChargeRoomMinimumHigh},
    {202, kChargeTableNext, kChargeRoomMinimumOther},
};

VenueCharges chargesOf(int venue) {
  for (const VenueCharges& row : kVenueCharges) {
    if (row.venue == venue) return row;
  }
  return {venue, 0, 0};
}

/// The charge event when the gold does not cover the venue's minimum or the last ante at the ready button.
int readyEvent(int venue) {
  switch (venue) {
    case ZjhVenue::Pinming: return kChargeTableLowest;
    case ZjhVenue::Xiaozi: return kChargeTableNext;
    default: return kChargeTableOther;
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
  if (const int event = chargesOf(model()->venueId).afterLoss) dealEvent(0, event);
}

rooms::ChargeHooks RQ_ZJhRoomScene::chargeHooks() {
  return {.grant = [] { model()->checkAddMoney(); },
          .leave = [this] { exitCallBack(RQ_AlertBase::kConfirm); },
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

void RQ_ZJhRoomScene::dealReadyShort() {
  dealEvent(0, readyEvent(model()->venueId));
  updateFromBuyMoney(0);
}

void RQ_ZJhRoomScene::dealGetout() { model()->brokeInRoom = 1; }

void RQ_ZJhRoomScene::dealPassiveNoMoney() {
  if (const int event = chargesOf(model()->venueId).whenShort) RQ_ChargeManager::getInstance()->execute(event);
}

bool RQ_ZJhRoomScene::dealSwichNoMoney() {
  const RQ_RoomModel* venue = enteredVenue();
  return venue && model()->money < venue->minMoney;
}

void RQ_ZJhRoomScene::updateFromBuyMoney(int) {
  if (!left_) send(sessionRequest(kRefreshMoney));
}
