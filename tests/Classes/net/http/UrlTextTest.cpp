/*
 * Checks escapeForUrl and isSafePictureName directly against tables of text, with no server or
 * fixture.
 */
#include <gtest/gtest.h>

#include "net/http/UrlText.h"

namespace {

TEST(UrlText, IllegalBytesAreEscapedAndWellFormedValuesStayAsTheyAre) {
  // A plus sign is escaped only as a query value, where it would be read as a space. A percent
  // sign stays when it already starts an escape, so a%2Bb is not escaped twice, while 100% becomes
  // 100%25.
  struct Case {
    const char* text;
    UrlPlace place;
    const char* escaped;
  } cases[] = {
      {"sft_one", UrlPlace::QueryValue, "sft_one"},
      {"a%2Bb-c.d~e", UrlPlace::QueryValue, "a%2Bb-c.d~e"},
      {"a b&c#d", UrlPlace::QueryValue, "a%20b%26c%23d"},
      {"ab+c/d==", UrlPlace::QueryValue, "ab%2Bc/d=="},
      {"a+b.png", UrlPlace::Path, "a+b.png"},
      {"{\"u\":1}", UrlPlace::QueryValue, "%7B%22u%22:1%7D"},
      {"100%", UrlPlace::QueryValue, "100%25"},
      {"金", UrlPlace::QueryValue, "%E9%87%91"},
      {"😀", UrlPlace::Path, "%F0%9F%98%80"},
      {"dir/a?.png", UrlPlace::Path, "dir/a%3F.png"},
      {"http://h:1/a/b.png?x=1&y=2#f", UrlPlace::Whole, "http://h:1/a/b.png?x=1&y=2#f"},
      {"http://h/a b\n.png", UrlPlace::Whole, "http://h/a%20b%0A.png"},
  };
  for (const auto& item : cases) EXPECT_EQ(escapeForUrl(item.text, item.place), item.escaped) << item.text;
}

TEST(UrlText, PictureNamesStayInsideTheirFolder) {
  for (const char* name : {"a.png", "sub/a.png", "a..b.png", "..a.png"}) EXPECT_TRUE(isSafePictureName(name)) << name;
  // Two dots are refused only as a whole path part, after either kind of slash.
  for (const char* name :
       {"", "/etc/passwd", "\\x.png", "..", "../a.png", "sub/../../a.png", "sub\\..\\a.png", "sub/.."}) {
    EXPECT_FALSE(isSafePictureName(name)) << name;
  }
}

}  // namespace
