/*
 * Follows a red packet from the typed form through the confirmation to both accounts, and checks
 * that a refusal leaves them unchanged. There are two gates: the form checks the fields before
 * asking for confirmation, and the server checks again when the confirmed packet arrives. The last
 * test covers the transfer log being closed while it is still loading.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "services/bank/RQ_HongBaoShop.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using RedPacket = ServiceWindows;

TEST_F(RedPacket, GoesToTheConfirmedFriendWithTheFeePaidOnTop) {
  const int friendUid = otherPlayer("老周");
  player.open("red-packet");
  holds(1, 200'000);
  // 10 units take 100,000 plus the 5 percent fee of 5,000 from the sender's 200,000, which leaves
  // 95,000. The friend receives the amount without the fee, 20,000 becoming 120,000.
  player.type("id_text", std::to_string(friendUid)).type("jinbi_text", "10").tap("assure");
  player.until("您确认要给老周(ID:" + std::to_string(friendUid) + ")发红包吗？").run(0.3);
  // What is sent is what was checked and confirmed, whatever the fields hold by then.
  kit::setText(player.scene(), "jinbi_text", "19");
  kit::setText(player.scene(), "id_text", std::to_string(model()->uid));
  player.tap("smallBg/assure");
  player.until("红包已送出，对方收到100000金币，手续费5000金币");
  EXPECT_EQ(server().accounts().find(friendUid)->money, 120'000);
  EXPECT_EQ(account().money, 95'000);
  EXPECT_EQ(model()->money, 95'000);
}

TEST_F(RedPacket, ACheckThatFailsSendsNothingAndARefusalLeavesTheGold) {
  const int friendUid = otherPlayer("老周");
  player.open("red-packet");
  holds(1, 200'000);
  // The sender's own id is refused at the form, before any confirmation appears.
  player.type("id_text", std::to_string(model()->uid)).type("jinbi_text", "1").tap("assure");
  toast("不能赠送给自己");
  kit::setText(player.scene(), "id_text", std::to_string(friendUid));
  kit::setText(player.scene(), "jinbi_text", "");
  player.type("jinbi_text", "5").tap("assure").until("老周").run(0.3);
  holds(0, 200'000);  // the level drops before the confirmation: the server refuses
  player.tap("smallBg/assure");
  toast("vip等级不够～");
  // The friend still has the starting 20,000 and the sender the full 200,000: neither amount nor
  // fee was taken.
  EXPECT_EQ(server().accounts().find(friendUid)->money, 20'000);
  EXPECT_EQ(model()->money, 200'000);
}

TEST_F(RedPacket, TheLogClosedWhileItLoadsTakesItsBusyIndicatorAlong) {
  player.open("red-packet");
  model()->transferLogOrigin = 1;
  RQ_TransferLayerLog* log = RQ_TransferLayerLog::create();
  ASSERT_TRUE(log);
  player.scene()->addChild(log, RQ_TransferLayerLog::kZ, RQ_TransferLayerLog::kTag);
  // The indicator hangs on the scene, not on the log, so removing the log would not take it away
  // by itself. Finding it here also proves that the load is under way when the back key is
  // pressed.
  ASSERT_TRUE(player.scene()->getChildByTag(Loading::kTag));
  log->keyBackClicked();
  player.run(0.5);
  EXPECT_FALSE(kit::findOnScene<RQ_TransferLayerLog>(RQ_TransferLayerLog::kTag));
  EXPECT_FALSE(player.scene()->getChildByTag(Loading::kTag));
}

}  // namespace
}  // namespace test
