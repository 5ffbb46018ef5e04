/*
 * Checks MD5 over texts and files, and base64 in both directions, against known vectors and at the
 * edges of their input. The helpers md5 and encode hide an out parameter and a raw pointer, so
 * that tests can compare plain strings. File digests are compared with md5 of the same bytes, so
 * they prove something only as long as the vector test holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "../TempFolder.h"
#include "core/util/MD5.h"
#include "core/util/Utils.h"

namespace {

std::string md5(const std::string& text) {
  std::string out;
  MD5::MD5Str(text, out);
  return out;
}

TEST(MD5, MatchesTheVectorsOfRfc1321) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto [text, digest] : vectors) EXPECT_EQ(md5(text), digest) << text;
}

// The explicit length 7 keeps the NUL and "def" in the string. Built from the bare literal, it
// would already end at "abc" and the test would prove nothing.
TEST(MD5, TextEndsAtItsFirstNulByte) { EXPECT_EQ(md5(std::string("abc\0def", 7)), md5("abc")); }

TEST(MD5, FilesAreDigestedWholeOrUpToALimit) {
  test::TempFolder folder;
  // Past one read block, so that blocks join correctly.
  std::string content(10'000, 'x');
  content += "tail";
  folder.write("data.bin", content);
  std::string whole, head, beyond;
  EXPECT_EQ(MD5::MD5Cal(folder.pathOf("data.bin"), whole), 0);
  EXPECT_EQ(whole, md5(content));
  EXPECT_EQ(MD5::MD5Cal(folder.pathOf("data.bin"), 5'000, head), 0);
  EXPECT_EQ(head, md5(content.substr(0, 5'000)));
  // A limit past the end is no error: the 10,004 bytes that are there are digested and the result
  // is still 0.
  EXPECT_EQ(MD5::MD5Cal(folder.pathOf("data.bin"), 1'000'000, beyond), 0);
  EXPECT_EQ(beyond, whole);

  // On failure the out string keeps its old text, so a caller has to look at the result before
  // using it as a digest.
  std::string untouched = "kept";
  EXPECT_EQ(MD5::MD5Cal(folder.pathOf("absent.bin"), untouched), -1);
  EXPECT_EQ(untouched, "kept");
}

std::string encode(const std::string& bytes) {
  return Utils::base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<unsigned>(bytes.size()));
}

TEST(Base64, MatchesTheVectorsOfRfc4648BothWays) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [bytes, text] : vectors) {
    EXPECT_EQ(encode(bytes), text) << bytes;
    EXPECT_EQ(Utils::base64_decode(text), bytes) << text;
  }
}

TEST(Base64, EveryByteValueSurvivesTheRoundTrip) {
  std::string bytes;
  for (int n = 0; n < 256; ++n) bytes += static_cast<char>(n);
  // 256 bytes make 85 groups of three and one byte over, so the text has 344 characters and ends
  // in padding. That is long enough for an encoder that wraps its lines to betray itself in the
  // next check.
  std::string text = encode(bytes);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Utils::base64_decode(text), bytes);
}

TEST(Base64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
  // Each character carries 6 bits: two left over hold 12, enough for one byte, three hold 18,
  // enough for two, and a single one holds too few for a byte.
  const std::pair<const char*, const char*> cases[] = {
      {"Zm9v!YmFy", "foo"},   // a whole group before the stranger
      {"Zm9vYm!Fy", "foob"},  // two characters left give one byte
      {"Zm9vYmE!", "fooba"},  // three give two
      {"Zm9vY", "foo"},       // one alone gives nothing
      {"Zg==Zm9v", "f"},      // the padding ends the data
      {"\n", ""},
  };
  for (auto [text, bytes] : cases) EXPECT_EQ(Utils::base64_decode(text), bytes) << text;
}

}  // namespace
