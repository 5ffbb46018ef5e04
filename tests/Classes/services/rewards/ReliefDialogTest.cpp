// The relief offer of a broke player, against the practice server: the grant, the pack and the way out.
#include <gtest/gtest.h>

#include <string>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyMessageBox.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/rewards/ReliefDialog.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

// Fixture that brings up the relief box as often as a test needs and presses its buttons by their
// tags.
struct ReliefDialog : ServiceWindows {
  /// A broke player's offer with these grants left today.
  MyMessageBox* open(int grantsLeft) {
    if (!MyMessageBox::getMessageBox()) player.open("relief");
    holds(0, 0);
    // A box left from opening the scene or from an earlier call is removed, so the one returned
    // was built with the new number of grants.
    if (MyMessageBox* shown = MyMessageBox::getMessageBox()) shown->removeSelf();
    // Has to be set before showBrokenInScene(), since the box is made for the number of grants
    // found in the model.
    model()->brokeNum = grantsLeft;
    model()->showBrokenInScene(6);
    player.run(0.5);
    return MyMessageBox::getMessageBox();
  }
  MyButton* button(MyMessageBox* box, int tag) { return box->panel()->getChildByTag<MyButton>(tag); }
  // Presses by a real tap in the middle of the button's box on screen, then gives the box half a
  // second to react. A null button fails here but ends only this helper.
  void press(MyButton* button) {
    ASSERT_NE(button, nullptr);
    const engine::Rect box = harness::worldBox(button);
    player.tap(box.midX(), box.midY());
    player.run(0.5);
  }
};

TEST_F(ReliefDialog, ShowsTheGrantWithTheGrantsLeftAndThePackInGold) {
  MyMessageBox* box = open(2);
  ASSERT_NE(box, nullptr);
  const std::string grant = std::to_string(model()->brokeGiveMoney) + "金币";
  for (const std::string& text : {std::string("救济金"), grant, std::string("充值礼包"), std::string("60000金币")}) {
    player.until(text, 1);
  }
  EXPECT_EQ(model()->reliefPackPrice, 6);
  expectNothingMissing();
}

TEST_F(ReliefDialog, TakingTheGrantAsksTheServerAndCloses) {
  press(button(open(2), rewards::kTakeGrant));
  // Leaves time for the grant to travel to the practice server and back. The client's money is
  // then compared with the server's account, so a grant added only on the client would fail.
  player.run(2);
  EXPECT_EQ(MyMessageBox::getMessageBox(), nullptr);
  EXPECT_GT(model()->money, 0);
  EXPECT_EQ(account().money, model()->money);
}

TEST_F(ReliefDialog, WithNoGrantLeftTheGrantButtonTakesNothing) {
  MyMessageBox* box = open(0);
  press(button(box, rewards::kTakeGrant));
  // The very same box must still be up. A greyed button that closed it, or a new box in its place,
  // would both be wrong.
  EXPECT_EQ(MyMessageBox::getMessageBox(), box);
  EXPECT_EQ(model()->money, 0);
  EXPECT_EQ(button(box, rewards::kTakeGrant)->picture()->getColor(), (engine::Color3B{80, 80, 80}));
}

TEST_F(ReliefDialog, ThePackOpensTheQuickBuyAndTheCloseButtonOnlyCloses) {
  press(button(open(2), rewards::kBuyPack));
  EXPECT_EQ(MyMessageBox::getMessageBox(), nullptr);
  EXPECT_NE(kit::findOnScene<RQ_FastBuy>(RQ_FastBuy::kTag), nullptr);
  // The quick buy is stopped here so that the last check means something: finding none then shows
  // that the close button opened none.
  RQ_FastBuy::stopRQ_FastBuy();
  player.run(0.5);

  model()->showBrokenInScene(6);
  player.run(0.5);
  press(button(MyMessageBox::getMessageBox(), rewards::kCloseRelief));
  EXPECT_EQ(MyMessageBox::getMessageBox(), nullptr);
  EXPECT_EQ(kit::findOnScene<RQ_FastBuy>(RQ_FastBuy::kTag), nullptr);
  EXPECT_EQ(model()->money, 0);
}

}  // namespace
}  // namespace test
