#include "hall/lobby/HallKit.h"

#include <cstdlib>

#include "core/model/RQ_ZJHModel.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"

namespace lobby {
namespace {

int& level() {
  static int value = 0;
  return value;
}

constexpr int kBuiltInFaces = 6;
constexpr float kFacePoints = 120;  // the built-in faces' size

}  // namespace

void playClick() {
  if (RQ_ZJHModel::getInstance()->effectsOn == 1) engine::AudioEngine::shared().playEffect("Sound/AllKill/click.mp3");
}

void playHallMusic() {
  if (RQ_ZJHModel::getInstance()->musicOn == 1) engine::AudioEngine::shared().playMusic("Sound/lob_bg.mp3");
}

void stopAllEffects() { engine::AudioEngine::shared().stopAllEffects(); }

int touchLevel() { return level(); }
void setTouchLevel(int value) { level() = value; }

// A face of the built-in set: the picture's number when the name has one, else by sex.
engine::Node* makeAvatar(int uid, const std::string& avatar, int sex, int size) {
  int face = std::atoi(avatar.c_str());
  if (face < 1) face = sex == 1 ? 1 : 2;
  face = (face - 1 + (face > kBuiltInFaces ? uid : 0)) % kBuiltInFaces + 1;
  engine::Node* holder = engine::Node::create();
  engine::Sprite* picture = engine::Sprite::create("Common/head/head_" + std::to_string(face) + ".png");
  if (picture) {
    picture->setScale(static_cast<float>(size) / kFacePoints);
    holder->addChild(picture);
  }
  engine::Sprite* frame = engine::Sprite::create("Common/head_frame.png");
  if (frame) {
    frame->setScale(static_cast<float>(size) / kFacePoints);
    holder->addChild(frame, 1);
  }
  return holder;
}

}  // namespace lobby
