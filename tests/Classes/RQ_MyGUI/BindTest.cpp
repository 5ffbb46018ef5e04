/*
 * Checks the helpers that put text into a named widget below a root, and the two ways of writing
 * amounts: shortened for labels, or signed with every digit. The setters answer whether they found
 * a widget that can show text, so callers need not know its type.
 */
#include "RQ_MyGUI/base/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

using BindTest = test::KitFixture;

TEST_F(BindTest, TextGoesToWhateverTextTheWidgetShows) {
  engine::Layout* root = engine::Layout::create();
  auto add = [root](engine::Widget* w, const char* name) {
    w->setName(name);
    root->addChild(w);
    return w;
  };
  auto* label = static_cast<engine::Text*>(add(engine::Text::create(), "label"));
  auto* field = static_cast<engine::TextField*>(add(engine::TextField::create(), "field"));
  auto* button = static_cast<engine::Button*>(add(engine::Button::create(), "button"));
  add(engine::Layout::create(), "panel");
  EXPECT_TRUE(kit::setMoney(root, "label", 12'500));
  EXPECT_TRUE(kit::setText(root, "field", "abc"));
  EXPECT_TRUE(kit::setText(root, "button", "确定"));
  // Both failures give false: the panel exists but shows no text, and the other name belongs to no
  // widget.
  EXPECT_FALSE(kit::setText(root, "panel", "x"));
  EXPECT_FALSE(kit::setText(root, "nothing", "x"));
  EXPECT_EQ(label->getString(), "1.25万");
  EXPECT_EQ(field->getString(), "abc");
  EXPECT_EQ(button->getTitleText(), "确定");
}

// From 10,000 the amount is divided by 10,000, from 100,000,000 by that: 12,500 reads 1.25 and
// 300,000,000 reads 3. A broken amount keeps two decimals, as in -2.40.
TEST_F(BindTest, MoneyReadsAsTheLabelsShowIt) {
  const std::pair<int64_t, const char*> rows[] = {
      {9'999, "9999"}, {12'500, "1.25万"}, {300'000'000, "3亿"}, {-24'000, "-2.40万"}};
  for (auto [amount, text] : rows) EXPECT_EQ(kit::moneyText(amount), text) << amount;
}

TEST(Bind, AWinOrALossHasItsSignAndEveryDigit) {
  // The least amount once overflowed when it was negated (a fault that UBSan reports).
  EXPECT_EQ(kit::signedAmountText(500), "+500");
  EXPECT_EQ(kit::signedAmountText(0), "+0");
  EXPECT_EQ(kit::signedAmountText(-1'200), "-1200");
  // Its magnitude is one more than INT64_MAX, so no int64_t can hold it without the sign.
  EXPECT_EQ(kit::signedAmountText(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(kit::signedAmountText(INT64_MAX), "+9223372036854775807");
}

}  // namespace
