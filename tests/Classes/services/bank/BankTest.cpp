/*
 * Drives the bank windows as a player would and compares the server's account, the client's model
 * and the text on screen after each move. Amounts are typed in units of 10,000 gold, while
 * accounts and model count single gold. The fixture's holds call sets the VIP level and the gold
 * in hand before a move, and replies arrive over time, so a check follows a wait for a text, a
 * toast or a condition.
 */
#include <gtest/gtest.h>

#include "core/bridge/UIManager.h"
#include "engine/ui/TextField.h"
#include "services/bank/RQ_BankScene.h"
#include "tests/Classes/services/ListRows.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using Bank = ServiceWindows;

TEST_F(Bank, DepositAndWithdrawalMoveTypedUnitsOfTenThousandExactly) {
  player.open("bank");
  holds(1, 100'000);
  // 0.57 units are 5,700 gold, leaving 94,300 of the 100,000. A binary fraction cannot hold 0.57
  // exactly, so a careless conversion could lose one gold here.
  player.type("jinbi_text", "0.57").tap("cunru_btn").until("5700/50万");
  EXPECT_EQ(account().bank, 5'700);
  EXPECT_EQ(account().money, 94'300);
  EXPECT_EQ(model()->money, 94'300);
  EXPECT_EQ(textAt("jinbi_text"), "0");
  player.type("jinbi_text", ".5").tap("quchu_btn");
  // The label is compared whole: the 5700/50万 it shows before the withdrawal also contains
  // 700/50万, so a partial match would be met too early.
  EXPECT_TRUE(harness.runUntil([&] { return textAt("capacity_label") == "700/50万"; }, 3));
  EXPECT_EQ(account().money, 99'300);
  EXPECT_EQ(model()->bank, 700);
  expectNothingMissing();
}

TEST_F(Bank, ThePlatformsDigitPadTypesTheAmountThatIsSaved) {
  player.open("bank");
  holds(1, 100'000);
  auto* page = onScene<RQ_BankCunQuLayer>(player.scene());
  ASSERT_TRUE(page);
  page->openAmountPad();
  // The field goes from 0 to 3 to 35, and key 10 deletes the last digit, leaving 3 units, or
  // 30,000 gold.
  for (int key : {0, 3, 5, 10}) UIManager::getInstance()->reportNumInputCode(key);
  EXPECT_EQ(textAt("jinbi_text"), "3") << "the lone 0 was replaced, the 5 deleted";
  player.tap("cunru_btn").until("3万/50万");
  EXPECT_EQ(account().bank, 30'000);
  EXPECT_EQ(model()->money, 70'000);
}

TEST_F(Bank, AmountsBeyondThirtyTwoBitsGoInAndOut) {
  player.open("bank");
  holds(10, 10'000'000'000);
  player.type("jinbi_text", "500000").tap("cunru_btn").until("50亿/不限");
  EXPECT_EQ(account().bank, 5'000'000'000);
  EXPECT_EQ(model()->money, 5'000'000'000);
  // 429496.7296 units are 4,294,967,296 gold, exactly 2 to the power of 32. Cut to 32 bits the
  // amount would become 0, so a narrow type anywhere on the way shows up.
  player.type("jinbi_text", "429496.7296").tap("quchu_btn").until("VIP10容量");
  player.run(1);
  EXPECT_EQ(account().bank, 5'000'000'000 - 4'294'967'296);
  EXPECT_EQ(model()->money, 5'000'000'000 + 4'294'967'296);
}

TEST_F(Bank, ARefusedMoveLeavesTheGoldAsItWas) {
  player.open("bank");
  holds(1, 2'000'000);
  // 60 units are 600,000 gold: less than the 2,000,000 in hand but above the 500,000 limit of VIP
  // 1, so it is the limit that refuses.
  player.type("jinbi_text", "60").tap("cunru_btn").until("您的VIP等级还不够，充值可以快速提升VIP等级，您确定去充值吗?");
  player.run(0.3);
  EXPECT_EQ(account().bank, 0) << "VIP 1 holds 500,000";
  EXPECT_EQ(model()->money, 2'000'000);
  EXPECT_EQ(model()->bank, 0);
  // The recharge question has to be closed before the page behind it is used again.
  player.tap("smallBg/close");
  player.type("jinbi_text", "1").tap("quchu_btn");
  toast("没有足够的金币可以取出哦～");
  EXPECT_EQ(model()->money, 2'000'000);
}

TEST_F(Bank, AGiftCardPaysOnceAndAWrongPasswordIsRefused) {
  player.open("bank-card");
  const practice::CardCodes::Card card = server().cards().cards().front();
  const int64_t before = account().money;
  player.type("card_text", card.id).type("pwd_text", card.password + "1").tap("assure");
  toast("无效卡号或密码！");
  EXPECT_EQ(account().money, before);
  auto* field = dynamic_cast<engine::TextField*>(shown("pwd_text"));
  ASSERT_TRUE(field);
  // The field still holds the refused password, so it is emptied before the right one is typed.
  field->setString("");
  player.type("pwd_text", card.password).tap("assure");
  toast("恭喜兑换成功！");
  EXPECT_EQ(account().money, before + card.gold);
  // The loudspeaker's next heartbeat brings the gold.
  EXPECT_TRUE(harness.runUntil([&] { return model()->money == before + card.gold; }, 6));
}

}  // namespace
}  // namespace test
