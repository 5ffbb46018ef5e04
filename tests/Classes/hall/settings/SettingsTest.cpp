/*
 * Taps through the settings windows with a scripted player and compares the outcome in several
 * places: the model, the key-value store, the calls made to Java, the sounds recorded and the
 * switch pictures. Two plain tests call the rules behind the windows directly, with values on both
 * sides of each limit. The window tests lean on state carried from tap to tap, so a switch's
 * expected value depends on the taps before it.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/settings/RQ_GameHelp.h"
#include "hall/settings/SetScene.h"
#include "hall/settings/SettingRules.h"
#include "tests/Classes/core/sound/RecordingOutput.h"
#include "tests/Classes/hall/HallFixture.h"

namespace test {
namespace {

using Settings = HallWindows;

// The default of -1 tells a key that was never written from a switch stored as 0.
int stored(const char* key) { return engine::KeyValueStore::shared().getInt(key, -1); }

// Vibration starts off and sound starts on, so one tap on each moves them in opposite directions.
TEST_F(Settings, ASwitchWritesThroughAndTheRoomsSettingsShowIt) {
  player.open("settings").tap("viberate_switch").tap("sound_switch");
  EXPECT_EQ(model()->vibrateOn, 1);
  EXPECT_EQ(stored("vibrate"), 1);
  EXPECT_EQ(harness.java().callsOf("setVibrate").size(), 1u);
  EXPECT_EQ(model()->effectsOn, 0);
  EXPECT_EQ(stored("soundon"), 0);
  EXPECT_EQ(pictureAt("viberate_switch"), "setting_switch_on.png");

  // The second window is opened after the taps, so its pictures must come from the state the first
  // window left.
  player.open("room-settings");
  EXPECT_EQ(pictureAt("viberate_switch"), "setting_switch_on.png");
  EXPECT_EQ(pictureAt("sound_switch"), "setting_switch_off.png");
  player.tap("viberate_switch");
  EXPECT_EQ(stored("vibrate"), 0);
  EXPECT_EQ(harness.java().callsOf("setVibrate").size(), 1u) << "switching off does not vibrate";
  expectNothingMissing();
}

// Each row taps the switch twice, off and then on, so it needs the music on at its start and
// leaves it on for the next row.
TEST_F(Settings, MusicBackOnStartsTheMusicOfWhereThePlayerIs) {
  struct Case {
    const char* screen;
    int venue;
    const char* started;  // null: nothing
  };
  const Case cases[] = {
      {"settings", 1, "music Sound/lob_bg.mp3 loop"},
      {"room-settings", 1, "music Sound/niuniu/niuniu_bg.mp3 loop"},
      {"room-settings", 5, nullptr},  // a ZJH room starts its own
      {"room-settings", 10, nullptr},
  };
  auto played = RecordingOutput::install();
  for (const Case& row : cases) {
    player.open(row.screen);
    model()->venueId = row.venue;
    player.tap("music_switch");
    EXPECT_EQ(stored("musicon"), 0);
    // Drops what opening the window and switching off recorded, so that only sounds from the
    // second tap count.
    played->clear();
    player.tap("music_switch");
    EXPECT_EQ(stored("musicon"), 1);
    // std::find compares with a C string, which must not be null, so a row without music passes an
    // empty text instead.
    bool started = std::find(played->begin(), played->end(), row.started ? row.started : "") != played->end();
    EXPECT_EQ(started, row.started != nullptr) << row.screen << " in venue " << row.venue;
    // Not finding one particular track would be too weak here: no entry that begins with "music"
    // may be there at all.
    if (!row.started) {
      EXPECT_TRUE(std::none_of(played->begin(), played->end(), [](auto& c) { return c.starts_with("music"); }));
    }
  }
}

TEST_F(Settings, HelpAndAboutArePagesOverTheRightPaneThatGoWithTheWindow) {
  player.open("settings").tap("bangzhu_btn");
  auto pages = [&] { return harness.java().callsOf("showWebUrlBySize"); };
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_NE(std::get<std::string>(pages().back().args[0]).find("help/help.php"), std::string::npos);
  EXPECT_NE(Loading::find(nullptr), nullptr);

  // Two pages in total means one for help and one for the first tap on this tab.
  player.tap("guanyu_btn").tap("guanyu_btn");
  ASSERT_EQ(pages().size(), 2u) << "the chosen tab again reloads nothing";
  EXPECT_NE(std::get<std::string>(pages().back().args[0]).find("help/about_page.php"), std::string::npos);

  // Pages may have been removed before this point, so the test asks for growth over this count and
  // not for a fixed number.
  std::size_t removed = harness.java().callsOf("removeWebPage").size();
  player.tap("bgView/close").run(0.3);
  EXPECT_GT(harness.java().callsOf("removeWebPage").size(), removed);
  EXPECT_EQ(kit::findOnScene<SetScene>(SetScene::kTag), nullptr);
  EXPECT_EQ(Loading::find(nullptr), nullptr);
}

TEST(RedPacketTab, ShowsForWhomTheConfigurationAllowsAndThenKeepsShowing) {
  // phoneRule and phoneBound keep their defaults, which ask for a phone and have none. That alone
  // hides the tab in the first row, as gold and level sit exactly on their minimum.
  const settings::RedPacketFacts base{.giveOpen = 1, .gold = 500, .vipLevel = 2, .leastGold = 500, .leastVip = 2};
  struct Case {
    const char* what;
    settings::RedPacketFacts facts;
    bool shown;
  };
  // Changes a fresh copy of the base, so no row inherits another's change.
  auto with = [&](auto change) {
    settings::RedPacketFacts facts = base;
    change(facts);
    return facts;
  };
  // Both minimums are inclusive: 500 gold of 500 passes and 499 does not. Having been shown before
  // makes up for lost gold, but not for giveOpen being 0.
  const Case cases[] = {
      {"exact gold and level, no phone, phone needed", base, false},
      {"the same with a phone", with([](auto& f) { f.phoneBound = true; }), true},
      {"no phone needed", with([](auto& f) { f.phoneRule = 0; }), true},
      {"an unknown phone rule", with([](auto& f) { f.phoneRule = 2, f.phoneBound = true; }), false},
      {"gold short", with([](auto& f) { f.phoneRule = 0, f.gold = 499; }), false},
      {"shown before, gold gone", with([](auto& f) { f.shownBefore = true, f.gold = 0; }), true},
      {"shown before, transfers closed", with([](auto& f) { f.shownBefore = true, f.giveOpen = 0; }), false},
  };
  for (const Case& row : cases) EXPECT_EQ(settings::redPacketShown(row.facts), row.shown) << row.what;
}

// The argument counts bytes. A common Chinese character takes three in UTF-8, so eight make 24 and
// 23 is refused; null means the text is accepted.
TEST(Feedback, TakesEightChineseCharactersUpToTwoHundredBytes) {
  EXPECT_STREQ(settings::feedbackRefusal(23), "不得少于8个中文字符");
  EXPECT_EQ(settings::feedbackRefusal(24), nullptr);
  EXPECT_EQ(settings::feedbackRefusal(200), nullptr);
  EXPECT_STREQ(settings::feedbackRefusal(201), "不得多于200个字符");
}

// The touch starts a slide of 0.3 s, and the stop at 0.2 s starts that time over, to end at about
// 0.5 s. The chart is therefore still up at 0.4 s, when the first slide would have ended, and gone
// at 0.55 s.
TEST_F(Settings, TheCardChartSlidesOutOnceHoweverOftenItIsTouched) {
  player.open("card-type-help");
  RQ_GameHelp* help = kit::findOnScene<RQ_GameHelp>(RQ_GameHelp::kTag);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RQ_GameHelp::start(), help);
  EXPECT_EQ(textAt("zjh_bgView/row_0/name"), "豹子");

  player.tap(900, 300).run(0.2);
  RQ_GameHelp::stop();  // a second touch while it slides out
  player.run(0.2);
  EXPECT_EQ(kit::findOnScene<RQ_GameHelp>(RQ_GameHelp::kTag), help) << "the second slide has 0.3 s of its own";
  player.run(0.15);
  EXPECT_EQ(kit::findOnScene<RQ_GameHelp>(RQ_GameHelp::kTag), nullptr);
  RQ_GameHelp::stop();  // none up: nothing happens
}

}  // namespace
}  // namespace test
