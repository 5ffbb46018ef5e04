/*
 * Checks the conversion between UTF-8 and UTF-16 through tables of literal cases. One test takes
 * valid text both ways; the other feeds in broken text and expects U+FFFD in its place.
 */
#include <gtest/gtest.h>

#include "engine/jni/Utf16.h"

namespace engine {
namespace {

TEST(Utf16Test, ValidTextGoesBothWays) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"plain", u"plain"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},  // a NUL stays one character
      {"是否退出游戏？", u"是否退出游戏？"},
      {"\xC2\xA9", u"\u00A9"},
      {"🃏😀", u"\U0001F0CF\U0001F600"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
  // A character above U+FFFF takes a surrogate pair, so the size is two units for one emoji.
  EXPECT_EQ(utf8ToUtf16("😀").size(), 2u);
}

TEST(Utf16Test, InvalidInputBecomesReplacementCharacters) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  // Each bad byte gives its own U+FFFD: the two bytes left of a cut-off character give two, the
  // six of an encoded surrogate pair six.
  const Case cases[] = {
      {"stray continuation", "a\x80z", u"a\uFFFDz"},
      {"cut short at the end", "a\xE6\x98", u"a\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"modified form of a NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
      {"encoded surrogate (modified UTF-8 of an emoji)", "\xED\xA0\xBD\xED\xB8\x80",
       u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"beyond the last plane", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.what;

  // EF BF BD is U+FFFD in UTF-8. A surrogate without its partner becomes that, and the x after it
  // survives.
  EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");
  EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDE00), u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xD83D), u'x'}), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace engine
