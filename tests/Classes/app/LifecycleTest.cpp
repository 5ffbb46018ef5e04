#include <gtest/gtest.h>

#include "core/config/ConfigFiles.h"
#include "core/config/string_res.h"
#include "core/sound/PauseTimer.h"
#include "tests/Classes/app/AppFixture.h"

namespace {

class Lifecycle : public test::AppFixture {
 protected:
  void SetUp() override {
    writeConfig("FILE_CHANNEL", "9", "file");
    ASSERT_TRUE(delegate.applicationDidFinishLaunching());
    model()->musicOn = 1;
    run(1);
    sounds->clear();
  }

  /// Leaves for `seconds` and comes back.
  void away(double seconds) {
    delegate.applicationDidEnterBackground();
    engine::Clock::advance(seconds);  // the paused director runs no frames meanwhile
    delegate.applicationWillEnterForeground();
  }

  int resumes() const { return test::countOf(*sounds, "resume music"); }
};

TEST_F(Lifecycle, TheBackgroundPausesAndSilencesTheGame) {
  delegate.applicationDidEnterBackground();
  EXPECT_TRUE(engine::Director::getInstance()->isPaused());
  EXPECT_EQ(*sounds, (std::vector<std::string>{"stop music, release", "stop all effects"}));
  EXPECT_EQ(model()->resumedFlag, 1);
  EXPECT_EQ(model()->backgroundTime, static_cast<int>(engine::Clock::epochMillis() / 1000));
  EXPECT_EQ(screens->count("closeBusy"), 1);

  delegate.applicationWillEnterForeground();
  EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(Lifecycle, MusicComesBackFiveSecondsAfterTheReturnWhenItIsOn) {
  for (int musicOn : {1, 0}) {
    SCOPED_TRACE(musicOn);
    model()->musicOn = musicOn;
    sounds->clear();
    test::LogCapture log;
    away(30);
    EXPECT_EQ(model()->resumedFlag, 1);
    run(4.9);
    EXPECT_EQ(model()->resumedFlag, 1) << "rooms still see the return";
    EXPECT_EQ(resumes(), 0);
    run(0.2);
    EXPECT_EQ(model()->resumedFlag, 0);
    EXPECT_EQ(resumes(), musicOn);
    EXPECT_EQ(log.contains("music resum"), musicOn == 1);
    run(10);
    EXPECT_EQ(resumes(), musicOn) << "once per return";
  }
}

TEST_F(Lifecycle, LeavingDuringTheWaitCountsFromTheLatestReturn) {
  away(30);
  run(3);
  away(30);
  run(4);
  EXPECT_EQ(resumes(), 0);
  EXPECT_EQ(model()->resumedFlag, 1);
  run(1.1);
  EXPECT_EQ(resumes(), 1);
  EXPECT_EQ(model()->resumedFlag, 0);
}

TEST_F(Lifecycle, TheReturnTakesTheFileChannelIdsAndOnlyNewKeys) {
  model()->channelId = "JAVA";
  model()->subChannelId = "J";
  folder.write("game_config.xml",
               "<config><i k=\"channel\" v=\"OTHER_CHANNEL\"/><i k=\"log_debug\" v=\"true\"/></config>");
  away(1);
  EXPECT_EQ(model()->channelId, "FILE_CHANNEL") << "a loaded value keeps its first text";
  EXPECT_EQ(model()->subChannelId, "9");
  EXPECT_EQ(model()->channelName, "file");
  const char* added = singleton<string_res>::instance().get_string(core::config::kGameConfig, "log_debug");
  ASSERT_NE(added, nullptr);
  EXPECT_STREQ(added, "true");
}

}  // namespace
