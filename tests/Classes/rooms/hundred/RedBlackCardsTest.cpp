/*
 * Checks the helpers that turn result codes, hand types and card values into the names, lucky
 * marks and picture paths of the red-black room. The strip and the trend name the same code
 * through separate functions, whose answers differ for kings and for unknown codes.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/RedBlackCards.h"

namespace hundred::red_black {
namespace {

TEST(RedBlackCards, ResultCodesAreNamedAndMarkedLuckyAsTheStripAndTheTrendShowThem) {
  struct Case {
    int code;
    const char* strip;  // null: the strip leaves the cell as it was
    const char* trend;
    bool lucky;
  };
  // Of the pairs, aces (code 1) and nines to kings are lucky, twos and eights are not. Codes 0, 14
  // and 24 have no name: the strip gets nothing, the trend falls back to 散牌.
  const Case cases[] = {
      {1, "对A", "对A", true},      {2, "对2", "对2", false},    {8, "对8", "对8", false},
      {9, "对9", "对9", true},      {10, "对10", "对10", true},  {11, "对J", "对J", true},
      {12, "对Q", "对Q", true},     {13, "对K", "对k", true},    {20, "豹子", "豹子", true},
      {21, "顺金", "顺金", true},   {22, "金花", "金花", true},  {23, "顺子", "顺子", true},
      {30, "散牌", "散牌", false},  {0, nullptr, "散牌", false}, {14, nullptr, "散牌", false},
      {24, nullptr, "散牌", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isLuckyStrike(c.code), c.lucky) << c.code;
    EXPECT_EQ(trendName(c.code), c.trend) << c.code;
    const auto strip = stripName(c.code);
    ASSERT_EQ(strip.has_value(), c.strip != nullptr) << c.code;
    if (strip) EXPECT_EQ(*strip, c.strip) << c.code;
  }
}

TEST(RedBlackCards, HandTypesAndCardFacesHaveTheirNames) {
  EXPECT_EQ(handTypeName(1), "豹子");
  EXPECT_EQ(handTypeName(5), "对子");
  EXPECT_EQ(handTypeName(6), "散牌");
  EXPECT_FALSE(handTypeName(0));
  EXPECT_FALSE(handTypeName(7)) << "the badge keeps its last text";
  EXPECT_EQ(cardFace(0x3d), "zjh_room/poker1/card_3d.png");
  // The value is written as two lower-case hex digits, so 0x01 keeps its leading zero.
  EXPECT_EQ(cardFace(0x01), "zjh_room/poker1/card_01.png");
  EXPECT_TRUE(isRed(0));
  EXPECT_FALSE(isRed(1));
  EXPECT_FALSE(isRed(2)) << "anything but 0 is drawn black";
}

}  // namespace
}  // namespace hundred::red_black
