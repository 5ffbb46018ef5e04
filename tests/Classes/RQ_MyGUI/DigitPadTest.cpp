// The platform's digit pad in every field that asks for it: each keeps its own rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/DigitPad.h"
#include "core/bridge/UIManager.h"
#include "engine/ui/TextField.h"
#include "hall/account/SafeLayer.h"
#include "hall/account/SafeResetPwdLayer.h"
#include "hall/account/SafeUnBlindPhoneLayer.h"
#include "hall/login/real_certif.h"
#include "rooms/zjh/RQ_FreeJiaZhuLayer.h"
#include "services/bank/RQ_BankScene.h"
#include "services/bank/RQ_HongBaoShop.h"
#include "tests/Classes/hall/HallFixture.h"
#include "tests/Classes/services/ListRows.h"

namespace test {
namespace {

using DigitPad = HallWindows;

// Runs one table of cases through one loop: show the screen, put a text into the field, open its
// pad, report the keys, compare the text. A new field needs an opener and its rows, with the rows
// of one screen and tab kept together.
TEST_F(DigitPad, EachFieldAppendsUpToItsLengthAndDeletesDownToEmpty) {
  using Open = void (*)(harness::Player & player);
  // The fields are typed into directly, so a tap on them opens no pad: their handlers are called as the
  // platform's pad button would.
  const Open securityPhone = [](harness::Player& player) {
    onScene<SafeResetPwdLayer>(player.scene())->touchPhoneBgEvent();
  };
  // A lambda without captures converts to the plain function pointer Open, so whatever an opener
  // needs must come through player.
  const Open otherAccount = [](harness::Player& player) {
    onScene<SafeLayer>(player.scene())->touchSecondPhoneBgEvent();
  };
  const Open oldCode = [](harness::Player& player) {
    onScene<SafeUnBlindPhoneLayer>(player.scene())->touchFirstCodeBgEvent();
  };
  const Open realNamePhone = [](harness::Player& player) {
    // This layer is found by its tag among the scene's direct children, where the other openers go
    // through onScene.
    player.scene()->getChildByTag<real_certif>(real_certif::kTag)->on_phoneinputBtn();
  };
  const Open freeRaise = [](harness::Player& player) { onScene<RQ_FreeJiaZhuLayer>(player.scene())->touchNumberPad(); };
  const Open bankAmount = [](harness::Player& player) { onScene<RQ_BankCunQuLayer>(player.scene())->openAmountPad(); };
  const Open card = [](harness::Player& player) { onScene<RQ_BankDuiHuanLayer>(player.scene())->openCardPad(); };
  const Open password = [](harness::Player& player) {
    // Password and card belong to the same layer, so only the opener called decides which of the
    // two fields the keys reach.
    onScene<RQ_BankDuiHuanLayer>(player.scene())->openPasswordPad();
  };
  const Open packetId = [](harness::Player& player) { onScene<RQ_HongBaoShop>(player.scene())->openIdPad(); };
  const Open packetAmount = [](harness::Player& player) { onScene<RQ_HongBaoShop>(player.scene())->openAmountPad(); };
  constexpr int kDelete = kit::kPadDelete;
  struct Case {
    const char* screen;
    const char* tab;  // tapped once the screen shows, if any
    Open open;
    const char* field;
    // Written straight into the field, so a row doesn't depend on what the row before it left
    // there.
    const char* before;
    // Reported in this order. Besides digits and kDelete, some rows send 11 and -1, which must
    // leave the text alone: "0" with {5, 11, -1} ends as "05".
    std::vector<int> keys;
    // Two rules differ between fields. A leading "0" is replaced in the bank amount and the packet
    // id ("0" and 5 give "5") but kept in the others ("05"). Deleting everything leaves "0" in the
    // bank amount and an empty text elsewhere.
    const char* after;
  };
  // The bank's fields take 9 digits by the pad. The others hold at most their layout's length (15, 11, 6 and the
  // red packet's 15 and 8), which cuts the pad's next digit off.
  const Case cases[] = {
      {"bank", nullptr, bankAmount, "jinbi_text", "0", {5}, "5"},
      {"bank", nullptr, bankAmount, "jinbi_text", "12345678", {9, 9}, "123456789"},
      {"bank", nullptr, bankAmount, "jinbi_text", "12", {kDelete, kDelete, kDelete}, "0"},
      {"bank", "duihuan_btn", card, "card_text", "0", {5, 11, -1}, "05"},
      {"bank", "duihuan_btn", card, "card_text", "12345678", {9, 9}, "123456789"},
      {"bank", "duihuan_btn", card, "card_text", "12", {kDelete, kDelete}, ""},
      {"bank", "duihuan_btn", password, "pwd_text", "12345678", {9, 9}, "123456789"},
      {"bank", "duihuan_btn", password, "pwd_text", "7", {kDelete}, ""},
      {"red-packet", nullptr, packetId, "id_text", "0", {5}, "5"},
      {"red-packet", nullptr, packetId, "id_text", "123456789012345", {6, 7}, "123456789012345"},
      {"red-packet", nullptr, packetId, "id_text", "9", {kDelete}, ""},
      {"red-packet", nullptr, packetAmount, "jinbi_text", "0", {5}, "05"},
      {"red-packet", nullptr, packetAmount, "jinbi_text", "12345678", {9, 0}, "12345678"},
      {"red-packet", nullptr, packetAmount, "jinbi_text", "3", {kDelete}, ""},
      {"password-reset", nullptr, securityPhone, "bg/phone_text", "0", {5, 11, -1}, "05"},
      {"password-reset", nullptr, securityPhone, "bg/phone_text", "12345678901234", {5, 6}, "123456789012345"},
      {"password-reset", nullptr, securityPhone, "bg/phone_text", "12", {kDelete, kDelete, kDelete}, ""},
      {"account-security",
       "account_tab",
       otherAccount,
       "account_cnt/account_text",
       "12345678901234",
       {5, 6},
       "123456789012345"},
      {"account-security", "account_tab", otherAccount, "account_cnt/account_text", "7", {kDelete}, ""},
      {"change-phone", nullptr, oldCode, "layout1/code_text", "12345678", {9, 1}, "123456789"},
      {"real-name", nullptr, realNamePhone, "phone_text", "0", {5}, "05"},
      {"real-name", nullptr, realNamePhone, "phone_text", "1234567890", {1, 2}, "12345678901"},
      {"real-name", nullptr, realNamePhone, "phone_text", "12", {kDelete, kDelete, kDelete}, ""},
      {"zjh-free-raise", nullptr, freeRaise, "shuru_text", "0", {5}, "05"},
      {"zjh-free-raise", nullptr, freeRaise, "shuru_text", "12345", {6, 7}, "123456"},
      {"zjh-free-raise", nullptr, freeRaise, "shuru_text", "3", {kDelete}, ""},
  };
  // Screen name plus tab name of the page now showing. It starts empty, so the first row opens its
  // screen.
  std::string open;
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.screen) + " " + row.field + " from \"" + row.before + "\"");
    // Each screen and tab once: the rows that follow use its field again.
    if (const std::string page = std::string(row.screen) + (row.tab ? row.tab : ""); open != page) {
      // A change of tab alone also comes here: after the "bank" rows, the first row with
      // "duihuan_btn" opens the bank again and then taps the tab.
      player.open(row.screen);
      if (row.tab) player.tap(row.tab).run(0.3);
      open = page;
    }
    // The cast gives null both when nothing is found and when the node is no text field. The check
    // below then ends the whole test, so the remaining rows don't run.
    auto* field = dynamic_cast<engine::TextField*>(shown(row.field));
    ASSERT_TRUE(field);
    field->setString(row.before);
    // The pad is opened anew for each row, even on the same page, because the keys carry no field
    // name: the card and password rows differ only in this call.
    row.open(player);
    // Keys go to the shared UIManager, not to the field. With "12345678" and {9, 9}, the first 9
    // makes nine digits and the second is dropped.
    for (int key : row.keys) UIManager::getInstance()->reportNumInputCode(key);
    EXPECT_EQ(field->getString(), row.after);
  }
}

TEST_F(DigitPad, TheFreeRaiseShowsTheTypedAmountInUnitsOfTenThousand) {
  player.open("zjh-free-raise");
  onScene<RQ_FreeJiaZhuLayer>(player.scene())->touchNumberPad();
  for (int key : {1, 2}) UIManager::getInstance()->reportNumInputCode(key);
  // The keys 1 and 2 make 12, and 12 x 10,000 = 120,000. The expected text comes from
  // kit::moneyText, so the test fixes the amount and not its format.
  EXPECT_EQ(textAt("total_jiazhu_num"), kit::moneyText(120'000));
}

}  // namespace
}  // namespace test
