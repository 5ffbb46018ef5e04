/*
 * Table tests for the checks that turn typed text into gold before a request is made. Text is
 * first classed as a number, empty, not a number or too large; the bank and red packet checks then
 * compare the amount with what is held and give back either a refusal text or null. These are
 * plain function calls, so no window or server is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/bank/MoneyInput.h"

namespace test {
namespace {

using bank::Typed;

// With a unit of 10,000, the fourth decimal is worth one gold and further digits are dropped:
// 0.00009 is still a number but yields 0. A point may lead or trail, yet a lone point is no
// number.
TEST(TypedGold, AmountsInUnitsOfTenThousandAreConvertedExactly) {
  struct Case {
    const char* typed;
    Typed kind;
    int64_t gold;
  };
  // The last row is the overflow edge: 922337203685478 times 10,000 is 9,223,372,036,854,780,000,
  // which is 4,193 more than a signed 64-bit integer can hold.
  const Case cases[] = {
      {"0.57", Typed::Number, 5'700},
      {"1.5", Typed::Number, 15'000},
      {"0.0001", Typed::Number, 1},
      {"0.00009", Typed::Number, 0},
      {".5", Typed::Number, 5'000},
      {"5.", Typed::Number, 50'000},
      {"500000", Typed::Number, 5'000'000'000},
      {"", Typed::Empty, 0},
      {".", Typed::NotANumber, 0},
      {"abc", Typed::NotANumber, 0},
      {"-5", Typed::NotANumber, 0},
      {"1.2.3", Typed::NotANumber, 0},
      {"922337203685478", Typed::TooLarge, 0},
  };
  for (const Case& row : cases) {
    bank::TypedGold typed = bank::typedGold(row.typed, true);
    EXPECT_EQ(typed.kind, row.kind) << row.typed;
    EXPECT_EQ(typed.gold, row.gold) << row.typed;
  }
  EXPECT_EQ(bank::typedGold("1.5", false).kind, Typed::NotANumber) << "red packets take digits only";
}

// Each move is checked with 10,000 gold in hand and 5,000 in the bank. Saving 1 unit uses up the
// hand exactly and passes, 1.0001 is one gold too many; taking 0.5 empties the bank and 0.5001 is
// refused. An amount too large to hold gets the same toast as one that is not covered, and text
// that is no number gets the toast for zero.
TEST(BankMove, IsRefusedWithThePagesOwnToastsBeforeAnythingIsSent) {
  struct Case {
    bank::Direction direction;
    const char* typed;
    const char* refusal;  // null: sent
  };
  using bank::Direction;
  const Case cases[] = {
      {Direction::Save, "1", nullptr},
      {Direction::Save, "1.0001", "当前活动资金不足~"},
      {Direction::Save, "99999999999999999999", "当前活动资金不足~"},
      {Direction::Save, "0", "存入金额不能为0哦～"},
      {Direction::Save, "-1", "存入金额不能为0哦～"},
      {Direction::Save, "", "金币数目不能为空！"},
      {Direction::Take, "0.5", nullptr},
      {Direction::Take, "0.5001", "没有足够的金币可以取出哦～"},
      {Direction::Take, "x", "取出金额不能为0哦～"},
  };
  for (const Case& row : cases) {
    bank::BankMove move = bank::checkBankMove(row.direction, row.typed, 10'000, 5'000);
    EXPECT_STREQ(move.refusal ? move.refusal : "", row.refusal ? row.refusal : "") << row.typed;
  }
  EXPECT_STREQ(bank::checkBankMove(Direction::Take, "1", 10'000, 0).refusal, "没有足够的金币可以取出哦～");
}

// The arguments after the two texts are the sender's own id, the gold held and the fee in percent.
// 10 units cost 100,000 plus 5,000, exactly the 105,000 held, while 11 would cost 115,500. In the
// refused rows one field is at fault and the other is valid. A lone 0 gets its own text, not the
// one for leading zeros, and an id of digits that is too large is refused like one with letters.
TEST(RedPacketChecks, IsCheckedFieldByFieldThenAgainstTheGoldWithTheFeeOnTop) {
  struct Case {
    const char* amount;
    const char* id;
    const char* refusal;
  };
  const Case cases[] = {
      {"10", "100001", nullptr},
      {"", "100001", "请输入赠送金额"},
      {"1.5", "100001", "赠送金额只能输入数字"},
      {"05", "100001", "不能以0开头"},
      {"10", "", "请输入ID"},
      {"10", "100000", "不能赠送给自己"},
      {"10", "12a", "ID只能是数字"},
      {"10", "99999999999", "ID只能是数字"},
      {"10", "0100001", "不能以0开头"},
      {"0", "100001", "赠送金额不能为0哦～"},
      {"10", "0", "ID不能为0哦～"},
      {"11", "100001", "金币不足～"},
      {"99999999999999999999", "100001", "金币不足～"},
  };
  for (const Case& row : cases) {
    bank::RedPacket packet = bank::checkRedPacket(row.amount, row.id, 100'000, 105'000, 5);
    EXPECT_STREQ(packet.refusal ? packet.refusal : "", row.refusal ? row.refusal : "")
        << row.amount << " to " << row.id;
  }
  bank::RedPacket sent = bank::checkRedPacket("10", "100001", 100'000, 105'000, 5);
  EXPECT_EQ(sent.gold, 100'000) << "the fee is checked, not sent";
  EXPECT_EQ(sent.toUid, 100'001);
  // One gold short of amount plus fee is already refused.
  EXPECT_STREQ(bank::checkRedPacket("10", "100001", 100'000, 104'999, 5).refusal, "金币不足～");
  EXPECT_EQ(bank::checkRedPacket("10", "100001", 100'000, 100'000, 0).refusal, nullptr) << "no fee below VIP 1";
}

}  // namespace
}  // namespace test
