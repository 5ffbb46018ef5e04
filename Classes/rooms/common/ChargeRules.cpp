#include "rooms/common/ChargeRules.h"

namespace rooms {

ChargeStep chargeStep(const ChargeInputs& in) {
  if (in.money >= in.minimum) return ChargeStep::Nothing;
  if (in.grantVenue && in.brokePayStat == 1 && in.grantsLeft > 0) return ChargeStep::Grant;
  return ChargeStep::Offer;
}

}  // namespace rooms
