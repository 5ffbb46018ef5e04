/*
 * Checks that closing the money tree takes only the tree itself off the scene, and that a closed
 * tree passes no pay answer on. Both tests open the tree through the simulated player and look it
 * up by class and tag.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/base/PopUps.h"
#include "services/moneytree/RQ_MTreeBuy.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using MoneyTree = ServiceWindows;

TEST_F(MoneyTree, ItsStopLeavesTheChargeOfferUnderTheSharedTagAlone) {
  player.open("money-tree");
  ASSERT_TRUE(RQ_ChargeAlert::start(1));
  RQ_MTreeBuy::stop();
  player.run(0.1);
  EXPECT_EQ(kit::findOnScene<RQ_MTreeBuy>(RQ_MTreeBuy::kTag), nullptr);
  EXPECT_NE(kit::findOnScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag), nullptr);
}

TEST_F(MoneyTree, AnAcceptedOrderForAClosedPopUpReachesNobody) {
  player.open("money-tree");
  RQ_MTreeBuy* tree = kit::findOnScene<RQ_MTreeBuy>(RQ_MTreeBuy::kTag);
  ASSERT_TRUE(tree);
  int heard = -1;
  struct Owner : engine::Ref {
    int* heard;
    void result(int code) { *heard = code; }
  };
  engine::RefPtr<Owner> owner(new Owner);
  owner->heard = &heard;
  tree->setSelector(owner.get(), &Owner::result);
  // The callback is bound while the tree is still on the scene and called after back() has closed
  // it. It passes 1, so heard would change from -1 if the owner were still told.
  engine::Callback<void(int)> accepted(tree, &RQ_MTreeBuy::payActionCallBack);
  player.back().run(0.1);
  EXPECT_EQ(kit::findOnScene<RQ_MTreeBuy>(RQ_MTreeBuy::kTag), nullptr);
  accepted(1);  // the pay order's answer comes after the player has gone
  EXPECT_EQ(heard, -1);
}

}  // namespace
}  // namespace test
