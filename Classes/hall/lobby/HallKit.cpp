/*
 * Small helpers shared by the hall's code: touch filters, sound, channel tests, money text and
 * avatars. The touch filters let only a finished touch through and play the click as they do so,
 * which is why a handler should call one of them once per event. Avatars can be made with their
 * fetch held back and released later.
 */
#include "hall/lobby/HallKit.h"

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/audio/AudioEngine.h"

namespace lobby {

void playClick() { RQ_Sound::playGameEffect(GameEffect::Click, 0); }

bool tapped(engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended) return false;
  playClick();
  return true;
}

bool tappedAtRest(engine::Widget* sender, engine::Widget::TouchEventType type) {
  if (!tapped(type)) return false;
  // Puts a tile back to its normal size after the touch, whatever scale it had.
  if (sender) sender->setScale(1.0f);
  return true;
}

void playHallMusic() {
  if (RQ_ZJHModel::getInstance()->musicOn == 1) RQ_Sound::PlayBgRQ_Sound("Sound/lob_bg.mp3");
}

void stopAllEffects() { engine::AudioEngine::shared().stopAllEffects(); }

bool onChannel(std::span<const char* const> names) {
  RQ_ChannelManager* channels = RQ_ChannelManager::getInstance();
  // One match is enough; an empty list gives false.
  for (const char* name : names) {
    if (channels->isEqualNowChannel(name)) return true;
  }
  return false;
}

std::string moneyText(int64_t amount) {
  char text[64] = {};
  RQ_ZJHModel::getInstance()->parseNums2_1(text, amount);
  return text;
}

engine::Node* makeAvatar(int uid, const std::string& avatar, int sex, int size, bool fetchLater) {
  RQ_NetAvatar* picture = RQ_NetAvatar::create();
  // The hold has to be set before the avatar is named in the next call.
  if (fetchLater) picture->holdFetch();
  picture->setAvatarByName(uid, avatar, sex, static_cast<float>(size));
  return picture;
}

void startAvatarFetch(engine::Node* avatar) {
  if (auto* picture = dynamic_cast<RQ_NetAvatar*>(avatar)) picture->startHeldFetch();
}

}  // namespace lobby
