/*
 * Loads the game's texts and sensitive words into containers the caller owns, and answers
 * questions about them. The texts are loaded first; getChineseWord then looks members up by id,
 * and parseNums2_1 takes its unit words from there. The word list is filled by initSensitiveWord
 * and scanned by containSensWord. No state is kept here between calls.
 */
#include "core/model/Texts.h"

#include <cstring>
#include <string_view>

#include "core/util/MD5.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace core {

namespace {

// Indexed by TextId, so the order must match that enum: id 5 reads "dizhu_tip".
constexpr const char* kTextMembers[] = {"wan",       "yi",        "win_fail", "nblind_tip",
                                        "blind_tip", "dizhu_tip", "zige_tip", "zige_tip2"};

}  // namespace

bool initFileContent(Json::Value& texts) {
  auto parsed = engine::parseJson(engine::FileUtils::shared().readText(kTextsFile));
  if (!parsed) return false;
  texts = std::move(*parsed);
  return true;
}

std::string getChineseWord(const Json::Value& texts, int id) {
  // The id indexes a plain array, so the range check must come first.
  if (id < 0 || id >= static_cast<int>(std::size(kTextMembers))) return "";
  engine::JsonView member = engine::JsonView(texts)[kTextMembers[id]];
  return member.isString() ? member.asString() : "";
}

// The unit changes at exact powers: 9,999 goes to the built-in formatter, 10,000 to 99,999,999 use
// kWan, and 100,000,000 upwards uses kYi. Negative amounts also take the built-in path. The caller
// supplies a buffer large enough for the result.
void parseNums2_1(char* out, const Json::Value& texts, long long amount) {
  std::string word;
  if (amount > 99'999'999) {
    word = getChineseWord(texts, kYi);
  } else if (amount > 9'999) {
    word = getChineseWord(texts, kWan);
  } else {
    Utils::parseNums2_1(out, amount);
    return;
  }
  // An empty word would print 30,000 as "3"; it falls back on the built-in units like a "null" one.
  if (word.empty()) {
    Utils::parseNums2_1(out, amount);
    return;
  }
  Utils::parseNum2_2(out, word.c_str(), amount);
  if (std::strstr(out, "null") != nullptr) Utils::parseNums2_1(out, amount);
}

void initSensitiveWord(std::vector<std::string>& words) {
  words.clear();
  std::string path = engine::FileUtils::shared().fullPath(kSensitiveWordsFile);
  engine::logf("sensitive words: %s", path.c_str());
  std::string content = engine::FileUtils::shared().readText(kSensitiveWordsFile);
  std::size_t start = 0;
  while (start <= content.size()) {
    std::size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) end = content.size();
    // A "\r\n" ending leaves an empty piece between its two characters. It must be skipped,
    // because an empty word is found in every text and containSensWord would then always return 1.
    if (end > start) words.push_back(content.substr(start, end - start));
    start = end + 1;
  }
}

// Matches exact bytes anywhere in the text, so letter case counts and a word inside a longer one
// is a hit.
int containSensWord(const std::vector<std::string>& words, const std::string& text) {
  for (const std::string& word : words) {
    if (text.find(word) != std::string::npos) return 1;
  }
  return 0;
}

std::string getRightAvatar(bool shineOpen, const std::string& avatar, const std::string& shineAvatar) {
  return shineOpen && !shineAvatar.empty() ? shineAvatar : avatar;
}

std::string getRightAvatar(bool shineOpen, const Json::Value& player) {
  engine::JsonView view(player);
  std::string shine = view["avatar_1"].asString();
  return shineOpen && !shine.empty() ? shine : view["avatar"].asString();
}

bool digestSelfTest() {
  struct Case {
    const char* text;
    const char* md5;
    const char* base64;
  };
  // The lengths 0, 3 and 14 cover empty input, a full Base64 group without padding, and a last
  // group of two bytes with one "=".
  static constexpr Case kCases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", ""},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "YWJj"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "bWVzc2FnZSBkaWdlc3Q="},
  };
  bool agree = true;
  for (const Case& c : kCases) {
    std::string digest;
    MD5::MD5Str(c.text, digest);
    auto bytes = reinterpret_cast<const unsigned char*>(c.text);
    std::string encoded = Utils::base64_encode(bytes, static_cast<unsigned>(std::strlen(c.text)));
    agree = agree && digest == c.md5 && encoded == c.base64 && Utils::base64_decode(encoded) == c.text;
  }
  Utils::log("digest self-test %s", agree ? "passed" : "failed");
  return agree;
}

}  // namespace core
