/*
 * Runs AudioEngine on the real SDL_mixer with SDL's dummy driver, so that playing, pausing and
 * volume can be asked of the mixer itself through its Mix_ calls without sound hardware. The
 * fixture writes two silent tracks and a broken one, points the shared FileUtils at them and opens
 * the engine. The later tests use engines of their own: one whose device opens late, one without
 * the mixer library and one without a driver. An effect id of 0 means that nothing was started.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// A mono 16-bit WAV file of the given length, silent: enough for the mixer to load and play.
std::string wave(int milliseconds) {
  const std::uint32_t rate = 22050;
  // Two bytes a sample: 200 ms give 22050 * 2 * 200 / 1000 = 8820 bytes. The product is formed in
  // 32 bits, which is enough for lengths up to about 97 seconds.
  const std::uint32_t dataSize = rate * 2 * static_cast<std::uint32_t>(milliseconds) / 1000;
  std::string out;
  // Lowest byte first, as RIFF stores numbers: 22050 in four bytes goes out as 22 56 00 00 in hex.
  auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  out += "RIFF";
  // The RIFF size counts what comes after it: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the head of the data chunk make 36.
  put(36 + dataSize, 4);
  out += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  out += "data";
  put(dataSize, 4);
  out.append(dataSize, '\0');
  return out;
}

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Missing::clear();
    folder.write("V2/sound/click.wav", wave(200));
    folder.write("V2/sound/bgm.wav", wave(2000));
    // This one can be found but not decoded, which the engine must keep apart from a missing file.
    folder.write("V2/sound/broken.wav", "RIFF but not really");
    FileUtils::shared().setResourceRoot(folder.path());
    FileUtils::shared().setSearchPaths({"V2"});
    audio = std::make_unique<AudioEngine>();
    ASSERT_TRUE(audio->hasDevice());
  }

  std::vector<std::string> missingSounds() {
    std::vector<std::string> names;
    for (const auto& entry : Missing::entries()) {
      if (entry.kind == Missing::Kind::Sound) names.push_back(entry.name);
    }
    return names;
  }

  // Declared before the engine and so destroyed after it: the files are still there while the
  // engine shuts down.
  testing::TempFolder folder;
  std::unique_ptr<AudioEngine> audio;
};

TEST_F(AudioEngineTest, MusicStatesFollowTheCalls) {
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->resumeMusic();  // nothing played yet: nothing to resume
  EXPECT_FALSE(audio->isMusicPlaying());

  audio->playMusic("sound/bgm.wav", true);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->pauseMusic();
  EXPECT_TRUE(audio->isMusicPlaying()) << "paused still counts as playing";
  EXPECT_TRUE(Mix_PausedMusic());
  audio->resumeMusic();
  EXPECT_FALSE(Mix_PausedMusic());

  audio->stopMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->pauseMusic();  // stopped: stays stopped
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->resumeMusic();
  EXPECT_TRUE(audio->isMusicPlaying()) << "resume after a stop starts the last track again";

  // The argument releases the loaded track, so the resume below has to bring it back without being
  // told its name again.
  audio->stopMusic(true);
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->resumeMusic();
  EXPECT_TRUE(audio->isMusicPlaying()) << "also after the track was released";
}

TEST_F(AudioEngineTest, VolumesAreClampedAndReachTheMixer) {
  audio->playMusic("sound/bgm.wav");
  audio->setMusicVolume(0.5f);
  // Passing -1 reads the volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio->setMusicVolume(3);
  EXPECT_FLOAT_EQ(audio->musicVolume(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

  audio->setEffectsVolume(-1);
  EXPECT_FLOAT_EQ(audio->effectsVolume(), 0);
  unsigned id = audio->playEffect("sound/click.wav");
  ASSERT_NE(id, 0u);
  // Channel -1 asks for the average over all channels. The effect got an id above although its
  // volume is 0: silent is not the same as not started.
  EXPECT_EQ(Mix_Volume(-1, -1), 0);
}

TEST_F(AudioEngineTest, EffectsAreStoppedByTheirOwnId) {
  // Looped, since the 200 ms sound could otherwise end by itself and upset the counts below.
  unsigned first = audio->playEffect("sound/click.wav", true);
  unsigned second = audio->playEffect("sound/click.wav", true);
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(Mix_Playing(-1), 2);

  audio->stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // The freed channel goes to a new effect; the old id must not stop it.
  unsigned third = audio->playEffect("sound/click.wav", true);
  audio->stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 2);

  // The mixer marks a paused channel with the pause's time in milliseconds, so a pause in the first one after the
  // audio started would not show.
  SDL_Delay(2);
  audio->pauseAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 2);
  audio->resumeAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 0);

  audio->stopEffect(third);
  // A second stop with the same id changes nothing: the one left playing is the second effect.
  audio->stopEffect(third);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio->stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioEngineTest, UnloadStopsWhatPlaysTheEffect) {
  audio->preloadEffect("sound/click.wav");
  ASSERT_NE(audio->playEffect("sound/click.wav", true), 0u);
  // The effect loops, so only the unload can have silenced it.
  audio->unloadEffect("sound/click.wav");
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_NE(audio->playEffect("sound/click.wav"), 0u) << "loads again on the next play";
}

TEST_F(AudioEngineTest, MissingAndBrokenSoundsAreSilent) {
  EXPECT_EQ(audio->playEffect("sound/none.mp3"), 0u);
  EXPECT_EQ(audio->playEffect("sound/none.mp3"), 0u);
  audio->preloadEffect("sound/none.mp3");
  audio->playMusic("sound/none-bgm.mp3");
  EXPECT_FALSE(audio->isMusicPlaying());
  // Three requests for the same name leave one entry, and the entries keep the order in which they
  // were first asked for.
  EXPECT_EQ(missingSounds(), (std::vector<std::string>{"sound/none.mp3", "sound/none-bgm.mp3"}));

  EXPECT_EQ(audio->playEffect("sound/broken.wav"), 0u);
  audio->playMusic("sound/broken.wav");
  EXPECT_FALSE(audio->isMusicPlaying());
  EXPECT_EQ(missingSounds().size(), 2u) << "a file that is there is not missing";
}

TEST_F(AudioEngineTest, VolumesSetBeforeTheDeviceOpensReachIt) {
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "mixer loaded ahead" : "mixer loaded by the first sound");
    AudioEngine late;
    if (ahead) late.loadMixerAhead(), late.loadMixerAhead();
    late.setMusicVolume(0.5f);
    late.setEffectsVolume(0.0f);
    // Closes the fixture's device, so that what the mixer reports below comes from the late
    // engine. In the second round the pointer is already null and this does nothing.
    audio.reset();
    EXPECT_NE(late.playEffect("sound/click.wav"), 0u) << "the first sound opens the device";
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    late.loadMixerAhead();  // the device is open: nothing more to load
    EXPECT_TRUE(late.hasDevice());
  }
}

// Also what happens on a machine without the mixer installed: the game goes on silent.
TEST_F(AudioEngineTest, WithoutTheMixerLibraryEverythingIsSilentAndTheLogSaysSoOnce) {
  audio.reset();
  std::vector<std::string> lines;
  setLogSink([&](std::string_view line) {
    if (!line.starts_with("missing ")) lines.emplace_back(line);
  });
  for (bool ahead : {false, true}) {
    AudioEngine without("libcardhall-no-such-mixer.so.0");
    if (ahead) without.loadMixerAhead();
    without.setMusicVolume(0.4f);
    // The engine keeps the volume even with no mixer to pass it to.
    EXPECT_FLOAT_EQ(without.musicVolume(), 0.4f);
    without.playMusic("sound/bgm.wav");
    EXPECT_FALSE(without.isMusicPlaying());
    without.pauseMusic();
    without.resumeMusic();
    EXPECT_EQ(without.playEffect("sound/click.wav"), 0u);
    // Looked up although nothing can play: of the names used here only this one has no file, and
    // asking in both rounds leaves one entry.
    without.preloadEffect("sound/none.wav");
    without.stopAllEffects();
    without.unloadEffect("sound/click.wav");
    EXPECT_FALSE(without.hasDevice());
  }
  setLogSink({});
  ASSERT_EQ(lines.size(), 2u) << "once for each engine, loaded ahead or not";
  for (const std::string& line : lines) EXPECT_NE(line.find("sound is off"), std::string::npos) << line;
  EXPECT_EQ(missingSounds(), (std::vector<std::string>{"sound/none.wav"}));
}

TEST(AudioEngineWithoutDevice, EverythingIsASilentNoOpButMissingSoundsAreRecorded) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Missing::clear();
  AudioEngine audio;
  EXPECT_FALSE(audio.hasDevice());
  audio.playMusic("sound/bgm.wav");
  audio.pauseMusic();
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.stopMusic(true);
  EXPECT_EQ(audio.playEffect("sound/click.wav", true), 0u);
  audio.stopEffect(1);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopAllEffects();
  audio.preloadEffect("sound/click.wav");
  audio.unloadEffect("sound/click.wav");
  audio.setMusicVolume(0.3f);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
  std::vector<std::string> missing;
  for (const auto& entry : Missing::entries()) missing.push_back(entry.name);
  // This test writes no sound files, so both names are missing; click.wav is asked for twice and
  // listed once.
  EXPECT_EQ(missing, (std::vector<std::string>{"sound/bgm.wav", "sound/click.wav"}));
}

}  // namespace
}  // namespace engine
