/*
 * Checks how text from the configuration becomes switches, numbers, a feature mask and the
 * channel's ids. The first tests call the parsing functions directly; the others go through the
 * string store and the channel manager. Those others expect different values from the one shared
 * manager, so each needs it and the store in a fresh state.
 */
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/config/string_res.h"

namespace {

using namespace core::switches;

TEST(Switches, OnlyTheExactTextTrueIsTrue) {
  EXPECT_TRUE(readBool("true"));
  // Case, a trailing space and other usual words for yes all count as false.
  for (const char* text : {"True", "1", "yes", "true ", ""}) EXPECT_FALSE(readBool(text)) << text;
  EXPECT_FALSE(readBool(nullptr));
}

TEST(Switches, IntegersAreTheLeadingDigits) {
  // Leading space is skipped and reading stops at the first character that is no digit. A number
  // too large stays at the highest int rather than wrapping round.
  const std::pair<const char*, int> cases[] = {{"2x", 2}, {"0", 0}, {"-3", -3},   {"x2", 0},
                                               {" 7", 7}, {"", 0},  {nullptr, 0}, {"99999999999", 2'147'483'647}};
  for (auto [text, value] : cases) EXPECT_EQ(readInt(text), value) << (text ? text : "null");
}

TEST(Switches, TheFeatureMaskIsBinaryLeftmostHighest) {
  // "101" is 4 + 0 + 1 = 5. Thirty-two digits still fit; one more gives 0, not a larger number.
  const std::pair<const char*, uint64_t> cases[] = {
      {"101", 5},
      {"10", 2},
      {"0", 0},
      {"", 0},
      {nullptr, 0},
      {"11x1", 3},  // a character other than 0 and 1 ends the number
      {"11111111111111111111111111111111", 0xFFFFFFFF},
      {"100000000000000000000000000000000", 0},  // past 32 bits
  };
  for (auto [text, mask] : cases) EXPECT_EQ(readMask(text), mask) << (text ? text : "null");
}

TEST(ChannelManager, ReadsTheSwitchesAndChannelOfTheConfigFile) {
  test::TempFolder folder;
  folder.write("game_config.xml", R"(<config>
    <i k="channel" v="LETV_CHANNEL"/><i k="channel_sub" v="sub7"/><i k="channel_name" v="乐视"/>
    <i k="log_debug" v="True"/><i k="pay_debug" v="true"/><i k="third_login" v="1"/><i k="third_logout" v="true"/>
    <i k="hall_ui_type" v="2x"/><i k="real_certif_var" v="3"/><i k="ios_check_open" v="1"/>
    <i k="function_switch" v="10"/>
  </config>)");
  // The file is loaded before the manager is first asked for, so that its switches can be read
  // from it.
  ASSERT_TRUE(singleton<string_res>::instance().add_file("game_config.xml"));

  RQ_ChannelManager* manager = RQ_ChannelManager::getInstance();
  EXPECT_EQ(RQ_ChannelManager::getInstance(), manager);
  // "True" for log_debug and "1" for third_login are not the exact text, so both switches stay
  // off.
  EXPECT_FALSE(manager->logDebug);
  EXPECT_TRUE(manager->payDebug);
  EXPECT_FALSE(manager->outsideLogin);
  EXPECT_TRUE(manager->outsideLogout);
  EXPECT_EQ(manager->hallKind, 2);
  EXPECT_EQ(manager->realCertifVar, 3);
  EXPECT_EQ(manager->reviewSwitch, 1);
  // "10" is the mask 2, with a single bit set, so one of the two features is open and the other
  // closed.
  EXPECT_EQ(manager->checkOpen(kFeature0), 1);
  EXPECT_EQ(manager->checkOpen(kFeature1), 0);

  EXPECT_EQ(manager->channel, "");  // until the channel is taken
  // Besides returning the ids, this sets the manager's own channel, against which
  // isEqualNowChannel compares exactly: a trailing space makes a difference.
  ChannelIds ids = manager->initChannelConfig();
  EXPECT_EQ(ids.channelId, "LETV_CHANNEL");
  EXPECT_EQ(ids.subChannelId, "sub7");
  EXPECT_EQ(ids.channelName, "乐视");
  EXPECT_EQ(manager->isEqualNowChannel("LETV_CHANNEL"), 1);
  EXPECT_EQ(manager->isEqualNowChannel("LETV_CHANNEL "), 0);
  EXPECT_EQ(manager->isEqualNowChannel(""), 0);
}

TEST(ChannelManager, MissingKeysReadAsOffZeroAndEmpty) {
  test::TempFolder folder;
  RQ_ChannelManager* manager = RQ_ChannelManager::getInstance();
  EXPECT_FALSE(manager->payDebug);
  EXPECT_EQ(manager->hallKind, 0);
  EXPECT_EQ(manager->featureMask, 0u);
  ChannelIds ids = manager->initChannelConfig();
  EXPECT_EQ(ids.channelId, "");
  // With no channel configured the current one is empty, so an empty name matches it.
  EXPECT_EQ(manager->isEqualNowChannel(""), 1);
}

}  // namespace
