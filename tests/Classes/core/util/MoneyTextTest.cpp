/*
 * Checks how money amounts are written: shortened with a unit, shortened with the caller's own
 * unit word, or as plain digits. The functions fill a buffer whose size they are not told, so the
 * tests also watch the longest input.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/util/Utils.h"

namespace {

struct MoneyCase {
  long long amount;
  const char* text;
};

TEST(MoneyText, ChangesUnitAtTenThousandAndAHundredMillion) {
  // Whole multiples of a unit have no decimals, other amounts have two rounded ones: 10,000 is 1万,
  // 10,001 is 1.00万, and 19,999 rounds up to 2.00万.
  const MoneyCase cases[] = {
      {0, "0"},
      {9'999, "9999"},
      {10'000, "1万"},
      {10'001, "1.00万"},
      {12'345, "1.23万"},
      {15'000, "1.50万"},
      {19'999, "2.00万"},
      {20'000, "2万"},
      {16'777'217, "1677.72万"},
      {99'999'999, "10000.00万"},  // single precision rounds it up, as peers show it
      {100'000'000, "1亿"},
      {123'456'789, "1.23亿"},
      {-5, "-5"},
      {-15'000, "-1.50万"},
      {-100'000'000, "-1亿"},
      {9'000'000'000'000, "90000亿"},
  };
  for (const MoneyCase& c : cases) {
    char out[32];
    Utils::parseNums2_1(out, c.amount);
    EXPECT_STREQ(out, c.text) << c.amount;
  }
}

TEST(MoneyText, TheMostNegativeAmountStaysInItsBuffer) {
  // LLONG_MIN has no positive counterpart in a long long, so negating it directly would overflow.
  char out[32];
  Utils::parseNums2_1(out, LLONG_MIN);
  EXPECT_EQ(out[0], '-');
  EXPECT_LT(std::string(out).size(), 32u);
}

TEST(MoneyText, CallersUnitWordStandsForBothUnits) {
  char out[32];
  Utils::parseNum2_2(out, "w", 30'000);
  EXPECT_STREQ(out, "3w");
  Utils::parseNum2_2(out, "w", 35'000);
  EXPECT_STREQ(out, "3.50w");
  Utils::parseNum2_2(out, "w", 200'000'000);
  EXPECT_STREQ(out, "2w");
  Utils::parseNum2_2(out, "w", 42);
  EXPECT_STREQ(out, "42");
}

TEST(MoneyText, CountingDigitsUseTheLow32BitsAndShowNoNegatives) {
  // 4,294,967,297 is 2^32 + 1, whose low 32 bits are 1. 2,147,483,648 is 2^31, which is negative
  // as a signed 32-bit number and so shows 0.
  const MoneyCase cases[] = {
      {1'234'567, "1234567"}, {0, "0"}, {-5, "0"}, {1'000, "1000"}, {4'294'967'297, "1"}, {2'147'483'648, "0"},
  };
  for (const MoneyCase& c : cases) {
    char out[32];
    Utils::parseNums(out, c.amount);
    EXPECT_STREQ(out, c.text) << c.amount;
  }
  EXPECT_EQ(Utils::parseNumToStr(-12'345'678'901), "-12345678901");
}

}  // namespace
