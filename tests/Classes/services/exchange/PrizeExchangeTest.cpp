/*
 * Exercises the two pages of the prize exchange window: the address form and the records. The
 * address and the pending exchange live in the shared model and so outlast a window, while the
 * form's read-only state does not. Saving and loading finish later, so the tests wait for a state
 * or a text.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/base/PopUps.h"
#include "services/exchange/RQ_ConvertScene.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using PrizeExchange = ServiceWindows;

// Looks the window up afresh on each call. Closing and reopening replaces it, so a pointer kept
// across that would be stale.
RQ_ConvertScene* window() { return kit::findOnScene<RQ_ConvertScene>(RQ_ConvertScene::kTag); }

TEST_F(PrizeExchange, ASavedAddressTurnsTheFormReadOnlyAndOutlivesTheWindow) {
  player.open("prize-exchange");
  // The address typed before, which the form holds when it opens.
  model()->exchangeConsignee = "王小明";
  model()->exchangePhone = "13800138000";
  model()->exchangeAddress = "北京市朝阳区建国路88号";
  // The form reads the model when it opens, so the window is reopened to pick up the three values
  // just set.
  window()->closeCallBack();
  RQ_ConvertScene::showMessage();
  player.run(0.2);
  auto* form = window()->getChildByTag<RQ_AssureAddrLayer>(RQ_ConvertScene::kAddressTab);
  ASSERT_TRUE(form);
  form->addSaveCallBack();
  // The form turns read-only some time after the call, so the test waits up to 3 seconds.
  EXPECT_TRUE(harness.runUntil([&] { return form->pageState() == RQ_AssureAddrLayer::kReadOnly; }, 3));
  player.until("北京市朝阳区建国路88号");
  window()->closeCallBack();
  RQ_ConvertScene::showMessage();
  player.run(0.2);
  EXPECT_EQ(window()->getChildByTag<RQ_AssureAddrLayer>(RQ_ConvertScene::kAddressTab)->pageState(),
            RQ_AssureAddrLayer::kEditable)
      << "a saved address opens editable again";
}

TEST_F(PrizeExchange, TheRecordsTabTakesThePlaceOfTheFormAndDropsAPendingExchange) {
  player.open("prize-exchange");
  model()->exchangePending = true;
  // Switching tabs has to clear the pending mark and remove the address form, not just cover it.
  window()->tabCallback(RQ_ConvertScene::kRecordsTab);
  player.until("暂无兑换记录");
  EXPECT_FALSE(model()->exchangePending);
  EXPECT_EQ(window()->getChildByTag(RQ_ConvertScene::kAddressTab), nullptr) << "one page at a time";
}

}  // namespace
}  // namespace test
