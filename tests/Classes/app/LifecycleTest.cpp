#include <gtest/gtest.h>

#include "app/AppScreens.h"
#include "core/config/ConfigFiles.h"
#include "core/config/string_res.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "tests/Classes/app/AppFixture.h"
#include "tests/engine/platform/LogCapture.h"

namespace {

/// The application's screens, counting what the trips to the background ask of them.
class CountingScreens : public app::AppScreens {
 public:
  int firstScenes = 0;
  int busyClosed = 0;
  int lotteryClosed = 0;
  void openFirstScene() override {
    ++firstScenes;
    AppScreens::openFirstScene();
  }
  void closeBusy() override {
    ++busyClosed;
    AppScreens::closeBusy();
  }
  void closeLotteryDialogs() override { ++lotteryClosed; }
};

class Lifecycle : public test::AppFixture {
 protected:
  void SetUp() override {
    auto made = std::make_unique<CountingScreens>();
    counted = made.get();
    core::setScreens(std::move(made));
    writeConfig("FILE_CHANNEL", "9", "file");
    ASSERT_TRUE(launch());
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

  CountingScreens* counted = nullptr;
};

TEST_F(Lifecycle, TheBackgroundPausesAndSilencesTheGame) {
  model()->webPageOpen = true;
  delegate.applicationDidEnterBackground();
  EXPECT_TRUE(engine::Director::getInstance()->isPaused());
  EXPECT_FALSE(model()->webPageOpen);
  EXPECT_EQ(*sounds, (std::vector<std::string>{"stop music, release", "stop all effects"}));
  EXPECT_EQ(model()->resumedFlag, 1);
  EXPECT_EQ(model()->backgroundTime, static_cast<int>(engine::Clock::epochMillis() / 1000));
  EXPECT_EQ(counted->busyClosed, 1);
  EXPECT_EQ(counted->lotteryClosed, 1);
  EXPECT_EQ(java->callsOf("removeWebPage").size(), 1u) << "the Java web view closes";

  delegate.applicationWillEnterForeground();
  EXPECT_FALSE(engine::Director::getInstance()->isPaused());
  // Once the lottery is closed there is no dialog of it to close.
  model()->lotteryTimerOn = 0;
  away(1);
  EXPECT_EQ(counted->lotteryClosed, 1);
}

TEST_F(Lifecycle, MusicComesBackFiveSecondsAfterTheReturnWhenItIsOn) {
  for (int musicOn : {1, 0}) {
    SCOPED_TRACE(musicOn);
    model()->musicOn = musicOn;
    sounds->clear();
    engine::testing::LogCapture log;
    away(30);
    EXPECT_EQ(model()->resumedFlag, 1);
    run(4.9);
    EXPECT_EQ(model()->resumedFlag, 1) << "rooms still see the return";
    EXPECT_EQ(resumes(), 0);
    run(0.2);
    EXPECT_EQ(model()->resumedFlag, 0);
    EXPECT_EQ(resumes(), musicOn);
    EXPECT_EQ(log.mentions("music resum"), musicOn == 1);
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

TEST_F(Lifecycle, MoreThanTenMinutesAwayGoesBackThroughTheFirstScene) {
  struct Row {
    double seconds;
    int firstScenes;  // the launch's one among them
  };
  for (Row row : {Row{600, 1}, Row{601, 2}}) {
    SCOPED_TRACE(row.seconds);
    model()->inRoom = true;
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    away(row.seconds);
    run(0.1);
    EXPECT_EQ(counted->firstScenes, row.firstScenes);
    EXPECT_EQ(model()->inRoom, row.firstScenes == 1);
    engine::Scene* now = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(now != before, row.firstScenes == 2) << "a new first scene replaces the old one";
    EXPECT_NE(now->getChildByTag<RQ_GameLoadScene>(RQ_GameLoadScene::kTag), nullptr);
  }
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
