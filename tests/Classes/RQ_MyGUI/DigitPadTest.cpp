// The platform's digit pad in the fields outside the bank that ask for it: each keeps its own rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/DigitPad.h"
#include "core/bridge/UIManager.h"
#include "engine/ui/TextField.h"
#include "hall/account/InputHook.h"
#include "hall/login/real_certif.h"
#include "rooms/zjh/RQ_FreeJiaZhuLayer.h"
#include "tests/Classes/hall/HallFixture.h"
#include "tests/Classes/services/ListRows.h"

namespace test {
namespace {

using DigitPad = HallWindows;

TEST_F(DigitPad, EachFieldAppendsUpToItsLengthAndDeletesDownToEmpty) {
  using Open = void (*)(harness::Player & player);
  // The fields are typed into directly, so a tap on them opens no pad: their handlers are called as the
  // platform's pad button would.
  const Open securityPhone = [](harness::Player& player) {
    auto* background = dynamic_cast<engine::Widget*>(harness::findVisible(player.scene(), "bg/phone_bg"));
    ASSERT_TRUE(background);
    for (engine::Node* node : background->getNodes()) {
      if (auto* hook = dynamic_cast<InputHook*>(node)) hook->touch();
    }
  };
  const Open realNamePhone = [](harness::Player& player) {
    player.scene()->getChildByTag<real_certif>(real_certif::kTag)->on_phoneinputBtn();
  };
  const Open freeRaise = [](harness::Player& player) { onScene<RQ_FreeJiaZhuLayer>(player.scene())->touchNumberPad(); };
  constexpr int kDelete = kit::kPadDelete;
  struct Case {
    const char* screen;
    Open open;
    const char* field;
    const char* before;
    std::vector<int> keys;
    const char* after;
  };
  // Each field holds at most its layout's length (15, 11, 6), which cuts the pad's next digit off.
  const Case cases[] = {
      {"password-reset", securityPhone, "bg/phone_text", "0", {5, 11, -1}, "05"},
      {"password-reset", securityPhone, "bg/phone_text", "12345678901234", {5, 6}, "123456789012345"},
      {"password-reset", securityPhone, "bg/phone_text", "12", {kDelete, kDelete, kDelete}, ""},
      {"real-name", realNamePhone, "phone_text", "0", {5}, "05"},
      {"real-name", realNamePhone, "phone_text", "1234567890", {1, 2}, "12345678901"},
      {"real-name", realNamePhone, "phone_text", "12", {kDelete, kDelete, kDelete}, ""},
      {"zjh-free-raise", freeRaise, "shuru_text", "0", {5}, "05"},
      {"zjh-free-raise", freeRaise, "shuru_text", "12345", {6, 7}, "123456"},
      {"zjh-free-raise", freeRaise, "shuru_text", "3", {kDelete}, ""},
  };
  std::string open;
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.screen) + " " + row.field + " from \"" + row.before + "\"");
    // Each screen once: the rows that follow use its field again.
    if (open != row.screen) player.open(open = row.screen);
    auto* field = dynamic_cast<engine::TextField*>(shown(row.field));
    ASSERT_TRUE(field);
    field->setString(row.before);
    row.open(player);
    for (int key : row.keys) UIManager::getInstance()->reportNumInputCode(key);
    EXPECT_EQ(field->getString(), row.after);
  }
}

TEST_F(DigitPad, TheFreeRaiseShowsTheTypedAmountInUnitsOfTenThousand) {
  player.open("zjh-free-raise");
  onScene<RQ_FreeJiaZhuLayer>(player.scene())->touchNumberPad();
  for (int key : {1, 2}) UIManager::getInstance()->reportNumInputCode(key);
  EXPECT_EQ(textAt("total_jiazhu_num"), kit::moneyText(120'000));
}

}  // namespace
}  // namespace test
