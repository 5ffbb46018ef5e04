/*
 * Checks the rule that picks between doing nothing, giving a grant and showing an offer, from the
 * player's money, the venue's minimum and the grants left.
 */
#include <gtest/gtest.h>

#include "rooms/common/ChargeRules.h"

namespace rooms {
namespace {

TEST(ChargeRules, TheGrantComesBeforeAnOfferWhereItApplies) {
  // Money equal to the minimum is enough; one less, 1,999 against 2,000, already calls for an
  // offer.
  EXPECT_EQ(chargeStep({.money = 2'000, .minimum = 2'000}), ChargeStep::Nothing);
  EXPECT_EQ(chargeStep({.money = 1'999, .minimum = 2'000}), ChargeStep::Offer);
  const ChargeInputs grantVenue{.money = 100, .minimum = 2'000, .grantVenue = true, .grantsLeft = 2};
  EXPECT_EQ(chargeStep(grantVenue), ChargeStep::Grant);
  EXPECT_EQ(chargeStep({.money = 100, .minimum = 2'000, .grantVenue = true, .brokePayStat = 0, .grantsLeft = 2}),
            ChargeStep::Offer)
      << "offers first when the server says so";
  // With no grants left, even a grant venue falls back to the offer.
  EXPECT_EQ(chargeStep({.money = 100, .minimum = 2'000, .grantVenue = true, .grantsLeft = 0}), ChargeStep::Offer);
  EXPECT_TRUE(grantInstead(grantVenue)) << "no offer could be shown";
}

}  // namespace
}  // namespace rooms
