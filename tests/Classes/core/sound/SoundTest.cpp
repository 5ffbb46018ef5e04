/*
 * Drives RQ_Sound with different switches on the shared model and checks which requests reach the
 * audio output. The fixture puts a recorder in the output's place, and the tests compare its texts
 * in order, loop flag and stop id included. The recorder numbers effects from 1 in each test, so a
 * stop can be matched with the start it belongs to.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "../TempFolder.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "tests/Classes/core/sound/RecordingOutput.h"

namespace {

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model is a singleton that outlives the test. Without this reset, a test that ends with a
    // switch at 0 would silence the next one.
    model->musicOn = 1;
    model->effectsOn = 1;
  }
  void TearDown() override { core::sound::setOutput(nullptr); }

  test::TempFolder folder;
  // The recorder and the fixture share this list, so the test can still read it whatever becomes
  // of the recorder.
  std::shared_ptr<std::vector<std::string>> calls = test::RecordingOutput::install();
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
};

TEST_F(Sound, EffectsAndVoicesPlayOnlyWithTheEffectsSwitchAtOne) {
  // 2 is tried beside 0 because the switch is not a plain truth value: a nonzero setting other
  // than 1 is silent too.
  for (int effectsOn : {0, 2}) {
    model->effectsOn = effectsOn;
    // 0 is the id for "nothing started"; the recorder gives out ids from 1.
    EXPECT_EQ(RQ_Sound::playEffect("Sound/click.mp3", true), 0u);
    RQ_Sound::playGameEffect(40, 0);
    RQ_Sound::playerNiuNiuRQ_Sound(1);
    RQ_Sound::playNiuNiuEffect(1, 3);
    RQ_Sound::playPdkEffect(0, 1, 10);
  }
  EXPECT_TRUE(calls->empty());

  model->effectsOn = 1;
  EXPECT_NE(RQ_Sound::playEffect("Sound/click.mp3", true), 0u);
  RQ_Sound::playEffect("Sound/g_win.mp3");
  RQ_Sound::playGameEffect(40, 0);
  RQ_Sound::playGameEffect(63, 1);  // nothing behind it
  RQ_Sound::playerNiuNiuRQ_Sound(1);
  RQ_Sound::playNiuNiuEffect(1, 3);
  RQ_Sound::playPdkEffect(0, 1, 10);
  EXPECT_EQ(*calls, (std::vector<std::string>{
                        "effect Sound/click.mp3 loop",
                        "effect Sound/g_win.mp3",
                        "effect Sound/AllKill/click.mp3",
                        "effect Sound/niuniu/gameStart.mp3",
                        "effect Sound/niuniu/man/cardtype_niu3.mp3",
                        "effect Sound/paodekuai/game_win.mp3",
                    }));
}

TEST_F(Sound, MusicGoesByTheMusicSwitchWhenItStarts) {
  model->musicOn = 0;
  RQ_Sound::PlayBgRQ_Sound("Sound/hall_bg.mp3");
  EXPECT_TRUE(calls->empty());
  model->musicOn = 1;
  model->effectsOn = 0;
  RQ_Sound::PlayBgRQ_Sound("Sound/hall_bg.mp3");
  model->musicOn = 0;  // running music goes on until stopped
  RQ_Sound::StopBgRQ_Sound();
  EXPECT_EQ(*calls, (std::vector<std::string>{"music Sound/hall_bg.mp3 loop", "stop music"}));
}

TEST_F(Sound, TheHundredRoomLoopFollowsTheMusicSwitchAndAlwaysStops) {
  model->musicOn = 0;
  RQ_Sound::playBaozhuang();
  EXPECT_TRUE(calls->empty()) << "the effects switch alone does not start it";

  model->musicOn = 1;
  model->effectsOn = 0;
  RQ_Sound::playBaozhuang();
  ASSERT_EQ(*calls, std::vector<std::string>{"effect Sound/AllKill/xuepinbg.mp3 loop"});
  model->musicOn = 0;  // switched off while the loop plays
  RQ_Sound::stopBaozhuang();
  // The second stop finds no loop left, so the record stays at two entries, one start and one
  // stop.
  RQ_Sound::stopBaozhuang();
  EXPECT_EQ(calls->back(), "stop effect 1");
  EXPECT_EQ(calls->size(), 2u) << "stopped once, and nothing stopped without a loop";

  model->musicOn = 1;
  RQ_Sound::playBaozhuang();
  // This start has to stop effect 2 before it begins effect 3. Otherwise effect 2 would loop on
  // after its id was overwritten, and the stop below would end just one of them.
  RQ_Sound::playBaozhuang();
  RQ_Sound::stopBaozhuang();
  EXPECT_EQ(*calls, (std::vector<std::string>{"effect Sound/AllKill/xuepinbg.mp3 loop", "stop effect 1",
                                              "effect Sound/AllKill/xuepinbg.mp3 loop", "stop effect 2",
                                              "effect Sound/AllKill/xuepinbg.mp3 loop", "stop effect 3"}))
      << "a second start replaces the first loop";
}

TEST_F(Sound, TwoTakeVoicesPlayBothTakes) {
  // The take is left to chance, so the generator is seeded to make the run repeatable. The set
  // drops repeats, leaving just the distinct files that 64 plays asked for.
  srand48(7);
  std::set<std::string> played;
  for (int n = 0; n < 64; ++n) RQ_Sound::playGameEffect(6, 1);
  played.insert(calls->begin(), calls->end());
  EXPECT_EQ(played, (std::set<std::string>{"effect Sound/m_giveup.mp3", "effect Sound/m_giveup2.mp3"}));
}

TEST_F(Sound, CanPlayIsOffJustAfterAReturnAndInQuietMode) {
  struct Row {
    int resumedFlag, quietFlag, canPlay;
  };
  // Play needs both flags at 0. The last row shows that a quiet flag of 2 blocks it as 1 does.
  for (Row row : {Row{0, 0, 1}, Row{0, 1, 0}, Row{1, 0, 0}, Row{1, 1, 0}, Row{0, 2, 0}}) {
    model->resumedFlag = row.resumedFlag;
    model->quietFlag = row.quietFlag;
    EXPECT_EQ(RQ_Sound::canPlay(), row.canPlay) << row.resumedFlag << " " << row.quietFlag;
  }
}

}  // namespace
