#include <gtest/gtest.h>

#include <string>

#include "../TempFolder.h"
#include "core/util/Utils.h"
#include "tests/engine/platform/LogCapture.h"

namespace {

TEST(Text, DelSpRemovesSpacesAndLineFeedsOnly) {
  std::string text = "a b\nc\td\r";
  Utils::del_sp(text);
  EXPECT_EQ(text, "abc\td\r");

  std::string withNul("x y\0z", 5);
  Utils::del_sp(withNul);
  EXPECT_EQ(withNul, "xy");
}

TEST(Text, UrlEncodeKeepsUnreservedBytesAndEscapesTheRest) {
  EXPECT_EQ(Utils::UrlEncode("a b&c~"), "a+b%26c~");
  EXPECT_EQ(Utils::UrlEncode("é"), "%C3%A9");
  EXPECT_EQ(Utils::UrlEncode("Az09-_.~"), "Az09-_.~");
  EXPECT_EQ(Utils::UrlEncode(std::string("\0/=%", 4)), "%00%2F%3D%25");
}

TEST(Text, TrimsRemoveWhiteSpaceAtOneEndInPlace) {
  std::string text = " \t\r\n 张三 \n ";
  std::string& left = Utils::ltrim(text);
  EXPECT_EQ(&left, &text);
  EXPECT_EQ(text, "张三 \n ");
  EXPECT_EQ(Utils::rtrim(text), "张三");
  std::string blank = " \t ";
  EXPECT_EQ(Utils::rtrim(blank), "");
}

TEST(Text, ParseNameCutsToTheDisplayWidth) {
  struct Case {
    int budget;
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {2, "abcd", "abcd"},      // exactly the width
      {2, "abcde", "abcd.."},   //
      {2, "ABC", "AB.."},       // capitals count one and a half
      {2, "张三", "张三"},      // Chinese characters count two
      {2, "张三丰", "张三.."},  //
      {2, "a张三", "a张.."},    // the character that would pass the width stays out
      {1, "ab!cd", "ab.."},     // a letter filling the width lets the next one be tried
      {1, "a!cd", "a!.."},      // a sign filling the width ends the name
      {1, "a!", "a!"},          //
      {2, "😀😀😀", "😀😀.."},       // a cut never splits a character
      {2, "", ""},              //
      {0, "x", ".."},           //
  };
  for (const Case& c : cases) {
    char out[64];
    Utils::parseName(c.budget, out, c.name);
    EXPECT_STREQ(out, c.shown) << c.budget << " " << c.name;
  }
}

TEST(ChatFilter, EachListedWordBecomesOneStar) {
  struct Case {
    const char* text;
    const char* filtered;
    bool replaced;
  };
  const Case cases[] = {
      {"你好，一起玩牌", "你好，一起玩牌", false},
      {"淫秽", "*", true},
      {"买K粉和K粉吗", "买*和*吗", true},
      {"淫秽淫秽", "**", true},
      {"迷幻香烟吸食", "**", true},
      {"PORN", "PORN", false},  // matching is case-sensitive
      {"porn", "*", true},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(Utils::isShield(text), c.replaced) << c.text;
    EXPECT_EQ(text, c.filtered);
  }
}

TEST(ChatFilter, ReplacementsAreLoggedWhateverTheLogSwitch) {
  engine::testing::LogCapture log;
  std::string text = "K粉";
  Utils::isShield(text);
  EXPECT_TRUE(log.mentions(" shield is K粉 "));
  EXPECT_TRUE(log.mentions(" str is * "));
}

}  // namespace
