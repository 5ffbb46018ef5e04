#include "hall/settings/SwitchPanel.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/bridge/AppInfo.h"
#include "core/bridge/DeviceInfo.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "hall/settings/SettingRules.h"

namespace {

constexpr const char* kVibrateKey = "vibrate";
constexpr const char* kEffectsKey = "soundon";
constexpr const char* kMusicKey = "musicon";
constexpr const char* kLobbyMusic = "Sound/lob_bg.mp3";
constexpr const char* kRoomMusic = "Sound/niuniu/niuniu_bg.mp3";
// The rooms append every message to it under the pay debug switch; switching vibration empties it.
constexpr const char* kRoomLog = "nnlog.txt";
constexpr int kRewriteLog = 1;

/// A switch is on exactly when it is 1; it is stored as 0 or 1.
int flipped(int value) { return value == 1 ? 0 : 1; }

void store(const char* key, int value) {
  engine::KeyValueStore::shared().setInt(key, value);
  engine::KeyValueStore::shared().flush();
}

}  // namespace

SwitchPanel* SwitchPanel::bind(engine::Node* owner, engine::Widget* within, MusicBack music) {
  if (!owner) return nullptr;
  auto* panel = engine::createWith<SwitchPanel>();
  panel->within_ = within;
  panel->music_ = music;
  owner->addChild(panel);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  panel->show("viberate_switch", model->vibrateOn);
  panel->show("sound_switch", model->effectsOn);
  panel->show("music_switch", model->musicOn);
  kit::onTap(within, "viberate_switch", panel, &SwitchPanel::touchViberateEvent, kit::Click::Silent);
  kit::onTap(within, "sound_switch", panel, &SwitchPanel::touchSoundEvent, kit::Click::Silent);
  kit::onTap(within, "music_switch", panel, &SwitchPanel::touchMusicEvent, kit::Click::Silent);
  return panel;
}

void SwitchPanel::show(const char* name, int value) {
  if (auto* picture = kit::widget<engine::ImageView>(within_, name))
    picture->loadTexture(value == 1 ? kOnFrame : kOffFrame, engine::ImageSource::Frame);
}

void SwitchPanel::touchViberateEvent() {
  if (RQ_ChannelManager::getInstance()->payDebug) AppInfo::saveFileToLog(kRoomLog, "", kRewriteLog);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->vibrateOn = flipped(model->vibrateOn);
  // Switching it on is confirmed by one vibration; nothing else in the game vibrates.
  if (model->vibrateOn == 1) DeviceInfo::setVibrate();
  store(kVibrateKey, model->vibrateOn);
  show("viberate_switch", model->vibrateOn);
}

void SwitchPanel::touchSoundEvent() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->effectsOn = flipped(model->effectsOn);
  if (model->effectsOn == 0) engine::AudioEngine::shared().pauseAllEffects();
  store(kEffectsKey, model->effectsOn);
  show("sound_switch", model->effectsOn);
}

void SwitchPanel::touchMusicEvent() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  engine::AudioEngine& audio = engine::AudioEngine::shared();
  model->musicOn = flipped(model->musicOn);
  if (model->musicOn == 0) {
    audio.pauseMusic();
  } else if (audio.isMusicPlaying()) {
    audio.resumeMusic();
  } else {
    startMusic();
  }
  show("music_switch", model->musicOn);
  store(kMusicKey, model->musicOn);
}

void SwitchPanel::startMusic() {
  if (music_ == MusicBack::Lobby) {
    RQ_Sound::PlayBgRQ_Sound(kLobbyMusic);
    return;
  }
  // A ZJH room or the friend room plays its music again by itself.
  if (settings::venuePlaysOwnMusic(RQ_ZJHModel::getInstance()->venueId)) return;
  RQ_Sound::StopBgRQ_Sound();
  RQ_Sound::PlayBgRQ_Sound(kRoomMusic);
}
