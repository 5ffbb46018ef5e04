/*
 * Checks the free functions that turn numbers and settings into words: money amounts, levels,
 * titles, delays, avatars, file names and addresses. Most take their input as arguments and are
 * tried at the edges of their ranges. The loaders for texts and sensitive words read files, so
 * those tests write them into a temporary folder first. The last test works on shared state: it
 * reads the plain names, loads a configuration and then expects the debug names, so its steps
 * cannot change places.
 */
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "core/config/Deployment.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/config/string_res.h"
#include "core/model/DebugNames.h"
#include "core/model/Levels.h"
#include "core/model/Texts.h"
#include "engine/base/Json.h"

namespace {

// Unreadable text becomes a null value instead of an error.
Json::Value parse(const char* text) { return engine::parseJson(text).value_or(Json::Value()); }

// parseNums2_1 writes into a buffer of the caller's, so the text is copied into a string before
// the buffer goes away.
std::string money(const Json::Value& texts, long long amount) {
  char out[32];
  core::parseNums2_1(out, texts, amount);
  return out;
}

TEST(Texts, WordsComeFromTheTextsFileByIdAndUnknownIdsAreEmpty) {
  test::TempFolder folder;
  folder.write("Common/chinese.json", R"({"wan":"W","yi":"Y","win_fail":"%s赢%s输","nblind_tip":"n",
      "blind_tip":"b","dizhu_tip":"底注%d","zige_tip":"z%d","zige_tip2":7})");
  Json::Value texts;
  ASSERT_TRUE(core::initFileContent(texts));
  EXPECT_EQ(core::getChineseWord(texts, core::kWinFail), "%s赢%s输");
  EXPECT_EQ(core::getChineseWord(texts, core::kDizhuTip), "底注%d");
  // The file holds the number 7 under this key; a value that is no string counts as a missing
  // word.
  EXPECT_EQ(core::getChineseWord(texts, core::kZigeTip2), "");  // not a text
  EXPECT_EQ(core::getChineseWord(texts, 8), "");
  EXPECT_EQ(core::getChineseWord(texts, -1), "");

  // A broken file leaves the texts as they were.
  folder.write("Common/chinese.json", R"({"wan":)");
  EXPECT_FALSE(core::initFileContent(texts));
  // The failed load must not have touched texts, so the word from the first file is still there.
  EXPECT_EQ(core::getChineseWord(texts, core::kWan), "W");
}

TEST(Texts, MoneyTakesTheUnitWordsOfTheTexts) {
  Json::Value texts = parse(R"({"wan":"w","yi":"y"})");
  EXPECT_EQ(money(texts, 9'999), "9999");
  EXPECT_EQ(money(texts, 10'000), "1w");
  // 35000 / 10000 is 3.5, shown with two decimals, whereas whole multiples such as 10000 have
  // none. Below 10000 the digits stay as they are.
  EXPECT_EQ(money(texts, 35'000), "3.50w");
  EXPECT_EQ(money(texts, 100'000'000), "1y");
  EXPECT_EQ(money(texts, -15'000), "-1.50万");  // negative amounts keep the built-in words
}

TEST(Texts, MissingOrNullUnitWordsFallBackOnTheBuiltInOnes) {
  // Four ways to have no usable unit: key missing, empty text, the word "null" as text, and a
  // number. The last file also lacks "yi", so both units fall back.
  for (const char* file : {"{}", R"({"wan":"","yi":""})", R"({"wan":"null","yi":"null"})", R"({"wan":1})"}) {
    Json::Value texts = parse(file);
    EXPECT_EQ(money(texts, 30'000), "3万") << file;
    // 123456789 / 100000000 is 1.2345..., cut to two decimals.
    EXPECT_EQ(money(texts, 123'456'789), "1.23亿") << file;
  }
  EXPECT_EQ(money(Json::Value(), 30'000), "3万");
}

TEST(SensitiveWords, OneWordALineInAnyLineEnding) {
  test::TempFolder folder;
  // Starts with a word in the list, to show that loading without a file empties it instead of
  // keeping the old words.
  std::vector<std::string> words{"old"};
  core::initSensitiveWord(words);
  EXPECT_TRUE(words.empty());
  EXPECT_EQ(core::containSensWord(words, "anything"), 0);

  // Mixes both line endings with blank lines and a last line that has no ending: three words must
  // come out, with no carriage return left on them and no empty word among them.
  folder.write("sensive.txt", "赌博\r\n外挂\n\n\r\n代练");
  core::initSensitiveWord(words);
  EXPECT_EQ(words, (std::vector<std::string>{"赌博", "外挂", "代练"}));
  EXPECT_EQ(core::containSensWord(words, "我有外挂哦"), 1);
  // The text has to contain the whole word; sharing its first character is no match.
  EXPECT_EQ(core::containSensWord(words, "外"), 0);
  EXPECT_EQ(core::containSensWord(words, ""), 0);
}

TEST(Avatars, TheLitAvatarOnlyWhenSwitchedOnAndPresent) {
  EXPECT_EQ(core::getRightAvatar(true, "a.png", "b.png"), "b.png");
  EXPECT_EQ(core::getRightAvatar(true, "a.png", ""), "a.png");
  EXPECT_EQ(core::getRightAvatar(false, "a.png", "b.png"), "a.png");

  EXPECT_EQ(core::getRightAvatar(true, parse(R"({"avatar":"a","avatar_1":"b"})")), "b");
  EXPECT_EQ(core::getRightAvatar(true, parse(R"({"avatar":"a","avatar_1":""})")), "a");
  // The second avatar is present but is an array, so the plain one is used.
  EXPECT_EQ(core::getRightAvatar(true, parse(R"({"avatar":"a","avatar_1":[1]})")), "a");
  EXPECT_EQ(core::getRightAvatar(false, parse(R"({"avatar":"a","avatar_1":"b"})")), "a");
  // A value that is no object has no members to look up, so it must be caught first and give an
  // empty name.
  EXPECT_EQ(core::getRightAvatar(true, Json::Value("not a player")), "");
}

TEST(Levels, ExperienceLevelsAndProgress) {
  // Each level starts exactly at its threshold: 299 is still level 1 and 300 is level 2. Without a
  // second argument the level stops at 10, however large the experience.
  const std::pair<int, int> levels[] = {{0, 1},   {59, 1},     {60, 1},      {299, 1},
                                        {300, 2}, {23'099, 9}, {23'100, 10}, {1'000'000, 10}};
  for (auto [exp, level] : levels) EXPECT_EQ(core::getLevel(exp), level) << exp;
  EXPECT_EQ(core::getLevel(1'000'000, 20), 20);

  EXPECT_FLOAT_EQ(core::getMyExpPercent(30), 0.0f);
  // (570 - 300) / (840 - 300) = 270 / 540. The same 270 and 540 come back below from getCurLvExp
  // and getCurLvExpMax.
  EXPECT_FLOAT_EQ(core::getMyExpPercent(570), 0.5f);  // halfway from 300 to 840
  EXPECT_FLOAT_EQ(core::getMyExpPercent(50'000), 1.0f);
  EXPECT_EQ(core::getCurLvExp(250), 250);
  EXPECT_EQ(core::getCurLvExp(570), 270);
  EXPECT_EQ(core::getCurLvExpMax(570), 540);
  EXPECT_EQ(core::getMyExpString(570), "高级屌丝");
  EXPECT_EQ(core::getLevelString(20), "天神");
  // The titles end at 20; a level past them gives an empty text.
  EXPECT_EQ(core::getLevelString(21), "");
}

TEST(Levels, WealthLevelsTitlesAndDelay) {
  // Here a limit belongs to the lower level, unlike with experience: 5000 is still level 1 and
  // 5001 is level 2. Zero and debts are level 0, and 1LL << 40 makes sure that the amount is not
  // cut to 32 bits.
  const std::pair<long long, int> levels[] = {{-5, 0},    {0, 0},         {1, 1},          {5'000, 1},
                                              {5'001, 2}, {2'000'000, 9}, {2'000'001, 10}, {1LL << 40, 10}};
  for (auto [gold, level] : levels) EXPECT_EQ(core::getMoneyLevel(gold), level) << gold;
  EXPECT_EQ(core::getMoneyString(0), "乞丐");
  EXPECT_EQ(core::getMoneyString(2'000'001), "暴发户");  // the title of level 9 at most

  EXPECT_EQ(core::getCurDelay(2'999), "优");
  // A limit counts for the slower side: 3000 is already the middle grade and 5000 the worst.
  EXPECT_EQ(core::getCurDelay(3'000), "良");
  EXPECT_EQ(core::getCurDelay(4'999), "良");
  EXPECT_EQ(core::getCurDelay(5'000), "差");
}

TEST(Digests, TheSelfTestAgrees) { EXPECT_TRUE(core::digestSelfTest()); }

TEST(DebugNames, PayDebugSwitchesFilesKeysAndHosts) {
  test::TempFolder folder;
  // The plain addresses must use the main host and the debug ones the test host.
  std::string main(core::deployment::mainApiHost()), testHost(core::deployment::testApiHost());
  EXPECT_EQ(core::get_zjh_host_file(), "ro_host.db");
  EXPECT_EQ(core::get_user_name_key(), "plUser");
  EXPECT_EQ(core::get_user_password_key(), "plPassword");
  EXPECT_EQ(core::get_user_save_file_name(), ".pl_zjh_r");
  EXPECT_EQ(core::get_user_save_file2_name(), ".zjh_pl_r");
  EXPECT_EQ(core::get_main_host_server_addr(), "http://" + main + "/api.php?");
  EXPECT_EQ(core::get_image_host_server_addr(), "http://" + main + "/avatar/");
  EXPECT_EQ(core::initGameName().code, 10000);

  folder.write("game_config.xml", R"(<r><i k="pay_debug" v="true"/><i k="channel" v="LETV_CHANNEL"/></r>)");
  // The file has to be loaded before the channel manager is set up below, since that is where its
  // entries take effect.
  ASSERT_TRUE(singleton<string_res>::instance().add_file("game_config.xml"));
  RQ_ChannelManager::getInstance()->init();
  RQ_ChannelManager::getInstance()->initChannelConfig();
  EXPECT_EQ(core::get_zjh_host_file(), "ro_debug_host.db");
  EXPECT_EQ(core::get_user_name_key(), "plUserDebug");
  EXPECT_EQ(core::get_user_password_key(), "plPasswordDebug");
  EXPECT_EQ(core::get_user_save_file_name(), ".pl_zjh_d");
  EXPECT_EQ(core::get_user_save_file2_name(), ".zjh_pl_d");
  EXPECT_EQ(core::get_help_about_addr(), "http://" + testHost + "/new_about.php?");
  EXPECT_EQ(core::get_private_info_addr(), "http://" + testHost + "/new_userprivate.php?");
  core::GameName name = core::initGameName();
  // The same configuration also names a channel, and with it the code goes from 10000 to 10001 and
  // the game takes another name.
  EXPECT_EQ(name.code, 10001);
  EXPECT_EQ(name.name, core::deployment::letvGameName());
}

}  // namespace
