/*
 * Fixes how forgiving the JSON helpers are: parseJson takes a leading object and ignores what
 * follows it, JsonView answers a missing or mistyped member with an empty value instead of
 * failing, and compactJson writes members in sorted order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Json.h"

namespace engine {
namespace {

TEST(Json, OnlyObjectsCountAsMessagesAndWhatFollowsTheObjectIsIgnored) {
  // The explicit length of 10 keeps the NUL that follows the 9 characters of the object.
  for (const std::string& text :
       {std::string(R"({"ret":0})"), std::string("{\"ret\":0}\0", 10),
        std::string("{\"ret\":0}\nWarning: Undefined index in api.php on line 3\n"), std::string(R"({"ret":0}})")}) {
    auto parsed = parseJson(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ((*parsed)["ret"].asInt(), 0);
    EXPECT_EQ(parsed->size(), 1u);
  }
  for (const char* text : {"", "[1,2]", "12", "\"text\"", "{\"ret\":", "[1] {}", "null", "Warning {}"}) {
    EXPECT_FALSE(parseJson(text)) << text;
  }
  EXPECT_TRUE(parseJson("[1,2]", false));
}

TEST(Json, DeepNestingIsRefusedInsteadOfThrown) {
  // Nested 100000 deep and never closed; the call has to return empty rather than throw.
  std::string deep(100000, '[');
  EXPECT_FALSE(parseJson("{\"a\":" + deep + "}"));
}

TEST(Json, MissingAndWrongTypedMembersReadAsEmpty) {
  auto message = parseJson(R"({"money":12345678901,"name":"游客","list":[1,"2"],"flag":true,"price":1.5,
                                "big":18446744073709551615,"nested":{"id":7}})");
  ASSERT_TRUE(message);
  JsonView m(*message);
  EXPECT_EQ(m["money"].asInt64(), 12345678901);
  // 12345678901 is beyond 32 bits, and a number that does not fit reads as 0 instead of being cut;
  // so does 2^64 - 1 when asked for as a signed 64-bit value below.
  EXPECT_EQ(m["money"].asInt(), 0);
  EXPECT_EQ(m["name"].asString(), "游客");
  EXPECT_EQ(m["name"].asInt64(), 0);
  EXPECT_EQ(m["absent"].asString(), "");
  EXPECT_EQ(m["list"][1].asInt(), 0);
  EXPECT_EQ(m["list"][1].asString(), "2");
  EXPECT_EQ(m["list"][9].asInt(), 0);
  EXPECT_EQ(m["list"]["key"].size(), 0u);
  EXPECT_EQ(m["name"]["deeper"]["still"].asString(), "");
  EXPECT_EQ(m["flag"].asInt(), 1);
  EXPECT_EQ(m["price"].asInt(), 1);
  EXPECT_EQ(m["price"].asString(), "1.5");
  EXPECT_EQ(m["big"].asInt64(), 0);
  EXPECT_EQ(m["nested"].asString(), "");
  EXPECT_EQ(m["nested"]["id"].asInt(), 7);
  // Reading through the view must not add the member, as indexing a non-const Json::Value would.
  EXPECT_FALSE(message->isMember("absent"));
}

TEST(Json, CompactTextSortsMembersAndEndsWithALineFeed) {
  Json::Value v;
  v["b"] = 1;
  v["a"] = "x";
  EXPECT_EQ(compactJson(v), "{\"a\":\"x\",\"b\":1}\n");
}

}  // namespace
}  // namespace engine
