/*
 * Decides what happens when a player's money is below a table's minimum and carries it out through
 * the room's hooks. chargeStep picks the step from plain inputs, checkCharge acts on it, and
 * offerClosedUnpaid takes over once a shown offer ends unpaid.
 */
#include "rooms/common/ChargeRules.h"

#include "core/model/RQ_ZJHModel.h"
#include "services/pay/RQ_ChargeManager.h"

namespace rooms {

ChargeStep chargeStep(const ChargeInputs& in) {
  if (in.money >= in.minimum) return ChargeStep::Nothing;
  // A brokePayStat other than 1 only puts the offer first; the grant can still come through
  // grantInstead.
  if (in.grantVenue && in.brokePayStat == 1 && in.grantsLeft > 0) return ChargeStep::Grant;
  return ChargeStep::Offer;
}

void checkCharge(const ChargeInputs& in, int event, const ChargeHooks& hooks) {
  switch (chargeStep(in)) {
    case ChargeStep::Nothing: return;
    case ChargeStep::Grant: hooks.grant(); return;
    case ChargeStep::Offer: break;
  }
  if (hooks.offering) hooks.offering();
  RQ_ZJHModel::getInstance()->purchaseState = 0;
  if (RQ_ChargeManager::getInstance()->execute(event, hooks.offerEnded) != 0) return;
  if (grantInstead(in)) {
    hooks.grant();
  } else {
    hooks.leave();
  }
}

bool offerClosedUnpaid(const ChargeInputs& in, const ChargeHooks& hooks) {
  RQ_ZJHModel::getInstance()->purchaseState = -1;
  if (!grantInstead(in)) return false;
  hooks.grant();
  return true;
}

const RQ_RoomModel* enteredVenue() {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  auto venue = m->venues.find(m->venueId);
  return venue == m->venues.end() ? nullptr : venue->second.get();
}

}  // namespace rooms
