#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RQ_MyGUI/base/Bind.h"
#include "core/bridge/UIManager.h"
#include "engine/ui/TextField.h"
#include "services/bank/RQ_BankScene.h"
#include "services/bank/RQ_HongBaoShop.h"
#include "tests/Classes/services/ListRows.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using Bank = ServiceWindows;

TEST_F(Bank, DepositAndWithdrawalMoveTypedUnitsOfTenThousandExactly) {
  player.open("bank");
  holds(1, 100'000);
  player.type("jinbi_text", "0.57").tap("cunru_btn").until("5700/50万");
  EXPECT_EQ(account().bank, 5'700);
  EXPECT_EQ(account().money, 94'300);
  EXPECT_EQ(model()->money, 94'300);
  EXPECT_EQ(textAt("jinbi_text"), "0");
  player.type("jinbi_text", ".5").tap("quchu_btn");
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
  for (int key : {0, 3, 5, 10}) UIManager::getInstance()->reportNumInputCode(key);
  EXPECT_EQ(textAt("jinbi_text"), "3") << "the lone 0 was replaced, the 5 deleted";
  player.tap("cunru_btn").until("3万/50万");
  EXPECT_EQ(account().bank, 30'000);
  EXPECT_EQ(model()->money, 70'000);
}

// Each field of the bank and the red packet as the platform's digit pad types into it: up to the field's length,
// a lone "0" replaced in the amounts that take it, the delete key down to the field's empty text.
TEST_F(Bank, EachFieldTakesTheDigitPadByItsOwnRule) {
  using Open = void (*)(engine::Node * scene);
  const Open amount = [](engine::Node* scene) { onScene<RQ_BankCunQuLayer>(scene)->openAmountPad(); };
  const Open card = [](engine::Node* scene) { onScene<RQ_BankDuiHuanLayer>(scene)->openCardPad(); };
  const Open password = [](engine::Node* scene) { onScene<RQ_BankDuiHuanLayer>(scene)->openPasswordPad(); };
  const Open packetId = [](engine::Node* scene) { onScene<RQ_HongBaoShop>(scene)->openIdPad(); };
  const Open packetAmount = [](engine::Node* scene) { onScene<RQ_HongBaoShop>(scene)->openAmountPad(); };
  constexpr int kDelete = kit::kPadDelete;
  struct Case {
    const char* screen;
    const char* tab;  // tapped before, if any
    Open open;
    const char* field;
    const char* before;
    std::vector<int> keys;
    const char* after;
  };
  const Case cases[] = {
      {"bank", nullptr, amount, "jinbi_text", "0", {5}, "5"},
      {"bank", nullptr, amount, "jinbi_text", "12345678", {9, 9}, "123456789"},
      {"bank", nullptr, amount, "jinbi_text", "12", {kDelete, kDelete, kDelete}, "0"},
      {"bank", "duihuan_btn", card, "card_text", "0", {5, 11, -1}, "05"},
      {"bank", "duihuan_btn", card, "card_text", "12345678", {9, 9}, "123456789"},
      {"bank", "duihuan_btn", card, "card_text", "12", {kDelete, kDelete}, ""},
      {"bank", "duihuan_btn", password, "pwd_text", "12345678", {9, 9}, "123456789"},
      {"bank", "duihuan_btn", password, "pwd_text", "7", {kDelete}, ""},
      {"red-packet", nullptr, packetId, "id_text", "0", {5}, "5"},
      // The red packet's fields hold 15 and 8 characters: the pad's next digit is cut off there.
      {"red-packet", nullptr, packetId, "id_text", "123456789012345", {6, 7}, "123456789012345"},
      {"red-packet", nullptr, packetId, "id_text", "9", {kDelete}, ""},
      {"red-packet", nullptr, packetAmount, "jinbi_text", "0", {5}, "05"},
      {"red-packet", nullptr, packetAmount, "jinbi_text", "12345678", {9, 0}, "12345678"},
      {"red-packet", nullptr, packetAmount, "jinbi_text", "3", {kDelete}, ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.screen) + " " + row.field + " from \"" + row.before + "\"");
    player.open(row.screen);
    if (row.tab) player.tap(row.tab).run(0.3);
    kit::setText(player.scene(), row.field, row.before);
    row.open(player.scene());
    for (int key : row.keys) UIManager::getInstance()->reportNumInputCode(key);
    auto* field = dynamic_cast<engine::TextField*>(shown(row.field));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getString(), row.after);
  }
}

TEST_F(Bank, AmountsBeyondThirtyTwoBitsGoInAndOut) {
  player.open("bank");
  holds(10, 10'000'000'000);
  player.type("jinbi_text", "500000").tap("cunru_btn").until("50亿/不限");
  EXPECT_EQ(account().bank, 5'000'000'000);
  EXPECT_EQ(model()->money, 5'000'000'000);
  player.type("jinbi_text", "429496.7296").tap("quchu_btn").until("VIP10容量");
  player.run(1);
  EXPECT_EQ(account().bank, 5'000'000'000 - 4'294'967'296);
  EXPECT_EQ(model()->money, 5'000'000'000 + 4'294'967'296);
}

TEST_F(Bank, ARefusedMoveLeavesTheGoldAsItWas) {
  player.open("bank");
  holds(1, 2'000'000);
  player.type("jinbi_text", "60").tap("cunru_btn").until("您的VIP等级还不够，充值可以快速提升VIP等级，您确定去充值吗?");
  player.run(0.3);
  EXPECT_EQ(account().bank, 0) << "VIP 1 holds 500,000";
  EXPECT_EQ(model()->money, 2'000'000);
  EXPECT_EQ(model()->bank, 0);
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
  field->setString("");
  player.type("pwd_text", card.password).tap("assure");
  toast("恭喜兑换成功！");
  EXPECT_EQ(account().money, before + card.gold);
  // The loudspeaker's next heartbeat brings the gold.
  EXPECT_TRUE(harness.runUntil([&] { return model()->money == before + card.gold; }, 6));
}

}  // namespace
}  // namespace test
