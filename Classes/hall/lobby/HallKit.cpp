#include "hall/lobby/HallKit.h"

#include <cstdlib>
#include <iterator>

#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"

namespace lobby {
namespace {

constexpr int kClickEffect = 40;
constexpr float kFacePoints = 120;  // the built-in faces' size
constexpr int kMenFaces[] = {1, 5, 3, 6};
constexpr int kWomenFaces[] = {2, 4};

/// The face of an avatar name: "gg_N.png" are men's, "mm_N.png" women's; any other name (a picture of the
/// player's own) shows a face by sex.
int faceOf(int uid, const std::string& avatar, int sex) {
  const bool man = avatar.rfind("gg_", 0) == 0 || (avatar.rfind("mm_", 0) != 0 && sex == 1);
  int number = avatar.size() > 3 ? std::atoi(avatar.c_str() + 3) : 0;
  if (number < 1) number = uid < 1 ? 1 : uid;
  return man ? kMenFaces[(number - 1) % std::size(kMenFaces)] : kWomenFaces[(number - 1) % std::size(kWomenFaces)];
}

}  // namespace

void playClick() { RQ_Sound::playGameEffect(kClickEffect, 0); }

void playHallMusic() {
  if (RQ_ZJHModel::getInstance()->musicOn == 1) RQ_Sound::PlayBgRQ_Sound("Sound/lob_bg.mp3");
}

void stopAllEffects() { engine::AudioEngine::shared().stopAllEffects(); }

bool onChannel(std::span<const char* const> names) {
  RQ_ChannelManager* channels = RQ_ChannelManager::getInstance();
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

engine::Node* makeAvatar(int uid, const std::string& avatar, int sex, int size) {
  engine::Node* holder = engine::Node::create();
  const float scale = static_cast<float>(size) / kFacePoints;
  const std::string face = "Common/head/head_" + std::to_string(faceOf(uid, avatar, sex)) + ".png";
  if (engine::Sprite* picture = engine::Sprite::create(face)) {
    picture->setScale(scale);
    holder->addChild(picture);
  }
  if (engine::Sprite* frame = engine::Sprite::create("Common/head_frame.png")) {
    frame->setScale(scale);
    holder->addChild(frame, 1);
  }
  return holder;
}

}  // namespace lobby
