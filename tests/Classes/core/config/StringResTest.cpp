/*
 * Checks how the string store loads its XML files, looks up values and deciphers files that carry
 * a signature. Tests write a file into a temporary folder, load it by its plain name and ask for
 * keys. The store is a shared singleton that keeps what it has loaded, so each test counts on
 * starting with an empty one.
 */
#include <gtest/gtest.h>

#include <string>

#include "../TempFolder.h"
#include "core/config/Deployment.h"
#include "core/config/string_res.h"
#include "tests/engine/platform/LogCapture.h"

namespace {

class StringFiles : public testing::Test {
 protected:
  // Returns the store's own pointer, which is null when there is no value.
  const char* value(const char* key, const char* file = "game_config.xml") { return store.get_string(file, key); }

  test::TempFolder folder;
  string_res& store = singleton<string_res>::instance();
};

TEST_F(StringFiles, EntriesStartAtTheFirstIWhateverTheirNames) {
  // Reading starts at the first element named i, so x before it is skipped, while y after it
  // counts although its name differs.
  folder.write("game_config.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <x k="a" v="1"/>
  <i k="b" v="2"/>
  <y k="c" v="3"/>
  <i k="channel" v="HM_CHANNEL"/>
  <i k="channel" v="XY_CHANNEL"/>
  <i k="name" v="游戏 &amp; 大厅 "/>
  <i k="empty" v=""/>
  <i k="no_value"/>
  <i v="no key"/>
</config>)");
  ASSERT_TRUE(store.add_file("game_config.xml"));
  EXPECT_EQ(value("a"), nullptr);
  EXPECT_STREQ(value("b"), "2");
  EXPECT_STREQ(value("c"), "3");
  EXPECT_STREQ(value("channel"), "HM_CHANNEL");  // the first of a key stays
  EXPECT_STREQ(value("name"), "游戏 & 大厅 ");
  // An empty value cannot be told from a missing key: both give null.
  EXPECT_EQ(value("empty"), nullptr);
  EXPECT_EQ(value("no_value"), nullptr);
  EXPECT_EQ(value("b", "ptag.xml"), nullptr);  // a file never loaded
}

TEST_F(StringFiles, ALaterLoadOnlyAddsMissingKeysAndPointersStay) {
  folder.write("game_config.xml", R"(<r><i k="channel" v="HM_CHANNEL"/></r>)");
  ASSERT_TRUE(store.add_file("game_config.xml"));
  const char* channel = value("channel");
  folder.write("game_config.xml", R"(<r><i k="channel" v="XY_CHANNEL"/><i k="pay_debug" v="true"/></r>)");
  ASSERT_TRUE(store.add_file("game_config.xml"));
  // Compares addresses, not text: callers may keep the pointer, so a later load must not move or
  // replace the stored value.
  EXPECT_EQ(value("channel"), channel);
  EXPECT_STREQ(channel, "HM_CHANNEL");
  EXPECT_STREQ(value("pay_debug"), "true");
}

TEST_F(StringFiles, AMissingFileIsLoggedAndChangesNothing) {
  engine::testing::LogCapture log;
  // A missing file is logged but still counts as success, and so does an empty one; false is kept
  // for content that cannot be read.
  EXPECT_TRUE(store.add_file("ptag.xml"));
  EXPECT_TRUE(log.mentions("file not open =ptag.xml"));
  folder.write("ptag.xml", "");
  EXPECT_TRUE(store.add_file("ptag.xml"));
  EXPECT_EQ(value("HM_CHANNEL", "ptag.xml"), nullptr);
}

TEST_F(StringFiles, AMalformedFileIsRefusedWhole) {
  // An unclosed root, text without markup, a comment without a root, and the signature with
  // nothing after it.
  for (const char* text : {"<r><i k=\"a\" v=\"1\"/>", "plain text", "<!-- only a comment -->", "vdxml"}) {
    folder.write("game_config.xml", text);
    EXPECT_FALSE(store.add_file("game_config.xml")) << text;
  }
  // The first text holds a complete entry for this key before its error, so nothing may be stored
  // until the whole file has parsed.
  EXPECT_EQ(value("a"), nullptr);
}

TEST(StringFileCipher, TheSignatureNeedsAByteAfterIt) {
  auto bytes = [](const char* text) { return reinterpret_cast<const unsigned char*>(text); };
  // The signature alone is 5 bytes long; it counts only with at least one byte of content behind
  // it.
  EXPECT_FALSE(isEncryptedData(bytes("vdxml"), 5));
  EXPECT_TRUE(isEncryptedData(bytes("vdxml!"), 6));
  EXPECT_FALSE(isEncryptedData(bytes("vdxmX!"), 6));
  EXPECT_FALSE(isEncryptedData(nullptr, 0));
}

TEST(StringFileCipher, BytesAreXoredWithTheKeyRepeatingEvery32) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  // 70 is 2 * 32 + 6, so the key starts again twice and ends partway through.
  std::string text(70, 'A');
  auto* data = reinterpret_cast<unsigned char*>(text.data());
  string_res::deEncryptData(&data, key.c_str(), static_cast<int>(text.size()));
  for (std::size_t n = 0; n < text.size(); ++n) EXPECT_EQ(text[n], 'A' ^ key[n % 32]) << n;
  // XOR with the same key undoes itself, so one function serves both directions.
  string_res::deEncryptData(&data, key.c_str(), static_cast<int>(text.size()));
  EXPECT_EQ(text, std::string(70, 'A'));
}

TEST_F(StringFiles, AnEncipheredFileReadsWithTheBuildsKey) {
  std::string key(core::deployment::stringFileKey());
  std::string xml = R"(<r><i k="channel" v="LETV_CHANNEL"/><i k="channel_name" v="乐视"/></r>)";
  std::string body = xml;
  // With an empty key the bytes stay as they are, which also avoids indexing into an empty string.
  for (std::size_t n = 0; n < body.size(); ++n) body[n] = static_cast<char>(body[n] ^ (key.empty() ? 0 : key[n % 32]));
  // The signature goes in front unenciphered, since the loader has to recognise it before using
  // the key.
  folder.write("game_config.xml", "vdxml" + body);
  if (key.size() != 32) {
    // Without a key the file cannot be read, and it is refused rather than taken for noise.
    EXPECT_FALSE(store.add_file("game_config.xml"));
    GTEST_SKIP() << "the deployment file holds no string_file_key";
  }
  ASSERT_TRUE(store.add_file("game_config.xml"));
  EXPECT_STREQ(value("channel"), "LETV_CHANNEL");
  EXPECT_STREQ(value("channel_name"), "乐视");
}

}  // namespace
