#include "core/sound/RQ_Sound.h"

#include <cstdlib>
#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "core/sound/EffectTable.h"
#include "core/sound/SoundOutput.h"
#include "core/util/Utils.h"

namespace {

constexpr const char* kBaozhuangLoop = "Sound/AllKill/xuepinbg.mp3";

bool musicOn() { return RQ_ZJHModel::getInstance()->musicOn == 1; }
bool effectsOn() { return RQ_ZJHModel::getInstance()->effectsOn == 1; }

unsigned int play(std::string_view file, bool loop = false) {
  if (file.empty()) return 0;
  return core::sound::output().playEffect(std::string(file), loop);
}

// The first take of a two-take voice plays when a draw from the 48-bit generator lands in the upper half.
bool drawFirstTake() {
  const float r = static_cast<float>(lrand48()) * 0x1p-31f;
  return r >= 0.5f;
}

}  // namespace

RQ_Sound* RQ_Sound::getInstance() {
  static RQ_Sound* sound = new RQ_Sound();  // kept for the process
  return sound;
}

void RQ_Sound::PlayBgRQ_Sound(const char* file) {
  if (file == nullptr || !musicOn()) return;
  core::sound::output().playMusic(file, true);
}

void RQ_Sound::StopBgRQ_Sound() { core::sound::output().stopMusic(false); }

unsigned int RQ_Sound::playEffect(const char* file, bool loop) {
  if (file == nullptr || !effectsOn()) return 0;
  return play(file, loop);
}

unsigned int RQ_Sound::playEffect(const char* file) { return playEffect(file, false); }

// A second start replaces the first loop, which could otherwise never be stopped.
void RQ_Sound::playBaozhuang() {
  if (!musicOn()) return;
  stopBaozhuang();
  getInstance()->baozhuangId_ = play(kBaozhuangLoop, true);
}

// The loop is stopped whatever the music switch says now: switching music off while it plays must not leave it
// playing for good.
void RQ_Sound::stopBaozhuang() {
  RQ_Sound* sound = getInstance();
  if (sound->baozhuangId_ == 0) return;
  core::sound::output().stopEffect(sound->baozhuangId_);
  sound->baozhuangId_ = 0;
}

int RQ_Sound::canPlay() {
  const RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (model->resumedFlag == 1) return 0;
  return model->quietFlag == 0 ? 1 : 0;
}

void RQ_Sound::playerNiuNiuRQ_Sound(int number) {
  if (effectsOn()) play(core::sound::niuNiuJingle(number));
}

void RQ_Sound::playNiuNiuEffect(int sex, int type) {
  if (effectsOn()) play(core::sound::niuNiuHandVoice(sex, type));
}

void RQ_Sound::playGameEffect(int id, int sex) {
  Utils::log("the sound on is %d", RQ_ZJHModel::getInstance()->effectsOn);
  if (!effectsOn()) return;
  const bool firstTake = core::sound::hasTwoTakes(id) ? drawFirstTake() : true;
  play(core::sound::gameEffectFile(id, sex, firstTake));
}

void RQ_Sound::playPdkEffect(int value, int sex, int kind) {
  if (effectsOn()) play(core::sound::sheddingVoice(value, sex, kind));
}
