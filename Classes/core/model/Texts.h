#pragma once

#include <json/value.h>

#include <string>
#include <vector>

/// The model's texts, sensitive words and avatar choice, as plain functions of the state they read. The model
/// holds that state (`texts`, `sensitiveWords`, `shineOpen`) and calls these under the same names.
namespace core {

inline constexpr const char* kTextsFile = "Common/chinese.json";
inline constexpr const char* kSensitiveWordsFile = "sensive.txt";

/// The ids of `getChineseWord`.
enum TextId : int {
  kWan = 0,      // the unit word of ten thousand
  kYi = 1,       // the unit word of a hundred million
  kWinFail = 2,  // two %s
  kNBlindTip = 3,
  kBlindTip = 4,
  kDizhuTip = 5,  // one %d
  kZigeTip = 6,   // one %d
  kZigeTip2 = 7,  // one %d
};

/// Reads the texts file into `texts`; when it is missing or not a JSON object, `texts` stays as it was.
bool initFileContent(Json::Value& texts);
/// The text of an id; "" for an unknown id or a missing member.
std::string getChineseWord(const Json::Value& texts, int id);
/// The money text with the unit words of the texts; the built-in words stand in for a missing one.
void parseNums2_1(char* out, const Json::Value& texts, long long amount);

/// Fills `words` from the sensitive-word file, one word a line; a missing file leaves it empty.
void initSensitiveWord(std::vector<std::string>& words);
/// 1 when some word occurs in `text`.
int containSensWord(const std::vector<std::string>& words, const std::string& text);

/// The lit avatar when lit avatars are on and there is one, else the plain one.
std::string getRightAvatar(bool shineOpen, const std::string& avatar, const std::string& shineAvatar);
/// The same for a player object of a reply: its "avatar_1" or its "avatar".
std::string getRightAvatar(bool shineOpen, const Json::Value& player);

/// Digests and Base64 of fixed texts checked against their known values; true when all agree. Keeps nothing.
bool digestSelfTest();

}  // namespace core
