/*
 * Builds a figure from shared armature data and moves its bones. Armature::create finds the data
 * by name, init makes a Bone for each entry, and from then on update drives the ArmatureAnimation,
 * which calls back into pose with a movement and a frame. The bones are direct children of the
 * armature, so pose works out a parent's influence itself and writes armature-space values into
 * the nodes.
 */
#include "engine/armature/Armature.h"

#include <cmath>
#include <numbers>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"

namespace engine {

Bone* Bone::create(const BoneData& data) {
  auto* bone = new Bone();
  bone->data_ = data;
  bone->show(data.display);
  bone->autorelease();
  return bone;
}

// Pose comes here again and again with the same name, so a picture already shown is kept. After a
// failed lookup display_ is null, and the same name is looked up anew on the next call.
bool Bone::show(std::string_view frameName) {
  if (frameName == displayName_ && display_) return true;
  if (display_) removeChild(display_.get());
  display_ = RefPtr<Node>();
  displayName_ = frameName;
  if (frameName.empty()) return true;
  Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
  if (!sprite) return false;
  display_ = sprite;
  addChild(sprite);
  return true;
}

bool Bone::changeDisplay(std::string_view frameName) {
  replaced_ = true;
  return show(frameName);
}

void Bone::setDisplayNode(Node* node) {
  replaced_ = true;
  if (display_) removeChild(display_.get());
  display_ = node;
  // With the old name forgotten, a later request for the frame shown before this node loads it
  // again instead of passing for already shown.
  displayName_.clear();
  if (node) addChild(node);
}

void Bone::showKeyDisplay(const std::string& frameName) {
  if (!replaced_ && !frameName.empty()) show(frameName);
}

Armature* Armature::create(std::string_view name) {
  auto data = ArmatureDataManager::getInstance()->getArmatureData(name);
  if (!data) {
    Missing::record(Missing::Kind::File, "armature " + std::string(name));
    return nullptr;
  }
  auto* armature = new Armature();
  armature->init(std::move(data));
  armature->autorelease();
  return armature;
}

Armature::~Armature() = default;

bool Armature::init(std::shared_ptr<const ArmatureData> data) {
  data_ = std::move(data);
  animation_ = std::make_unique<ArmatureAnimation>(*this);
  for (const BoneData& boneData : data_->bones) {
    Bone* bone = Bone::create(boneData);
    bone->setName(boneData.name);
    // These are plain pointers; being a child of the armature keeps the bone alive.
    bones_.push_back(bone);
    addChild(bone, boneData.z);
  }
  pose(nullptr, 0);
  scheduleUpdate();
  return true;
}

Bone* Armature::getBone(std::string_view name) const {
  for (Bone* bone : bones_) {
    if (bone->getBoneName() == name) return bone;
  }
  return nullptr;
}

void Armature::update(float dt) {
  // A movement listener may remove this armature; it lives on until the frame ends.
  RefPtr<Armature> keep(this);
  animation_->update(dt);
}

namespace {
// Needs at least one key, in frame order. Past either end the nearest key holds. In between,
// a.frame <= frame < b.frame, so the divisor is above zero even when two keys share a frame.
// Linear keys at frames 0 and 10 with x 0 and 40 give x 10 at frame 2.5.
BoneKey sample(const std::vector<BoneKey>& keys, float frame) {
  if (frame <= keys.front().frame) return keys.front();
  if (frame >= keys.back().frame) return keys.back();
  std::size_t i = 0;
  while (keys[i + 1].frame <= frame) ++i;
  const BoneKey& a = keys[i];
  const BoneKey& b = keys[i + 1];
  const float t = easeKey(a.ease, (frame - a.frame) / (b.frame - a.frame));
  auto mix = [t](float from, float to) { return from + (to - from) * t; };
  BoneKey key = a;
  key.x = mix(a.x, b.x), key.y = mix(a.y, b.y);
  key.scaleX = mix(a.scaleX, b.scaleX), key.scaleY = mix(a.scaleY, b.scaleY);
  key.rotation = mix(a.rotation, b.rotation), key.opacity = mix(a.opacity, b.opacity);
  return key;
}
}  // namespace

void Armature::capturePose() {
  captured_.clear();
  for (Bone* bone : bones_) {
    captured_.push_back(
        {bone->getPosition(), bone->getScaleX(), bone->getScaleY(), bone->getRotation(), bone->getOpacity()});
  }
}

void Armature::pose(const MovementData* movement, float frame, float blend) {
  // Bones stand in the armature's space; a parent's motion carries its children along.
  struct World {
    Vec2 position;
    float scaleX, scaleY, rotation;
  };
  std::vector<World> world(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Bone* bone = bones_[i];
    const BoneData& data = bone->data();
    BoneKey key;
    if (movement) {
      if (auto track = movement->tracks.find(data.name); track != movement->tracks.end() && !track->second.empty()) {
        key = sample(track->second, frame);
      }
    }
    World local{{data.x + key.x, data.y + key.y}, key.scaleX, key.scaleY, key.rotation};
    // A parent is looked for only among the bones before this one, whose world entries are
    // finished, so the data must list parents before children. With a parent at (100, 50), scale 2
    // and rotation 90, a child at (10, 0) scales to (20, 0) and lands at (100, 30).
    for (std::size_t p = 0; p < i; ++p) {
      if (bones_[p]->data().name != data.parent || data.parent.empty()) continue;
      const World& parent = world[p];
      const float radians = parent.rotation * std::numbers::pi_v<float> / 180;
      const float c = std::cos(radians), s = std::sin(radians);
      const Vec2 scaled{local.position.x * parent.scaleX, local.position.y * parent.scaleY};
      local.position = parent.position + Vec2{scaled.x * c + scaled.y * s, -scaled.x * s + scaled.y * c};
      local.scaleX *= parent.scaleX, local.scaleY *= parent.scaleY, local.rotation += parent.rotation;
      break;
    }
    // Children build on the unblended pose; each bone is then blended by itself from its captured
    // armature-space values.
    world[i] = local;
    World shown = local;
    float opacity = key.opacity;
    if (blend < 1 && i < captured_.size()) {
      const Pose& from = captured_[i];
      auto mix = [blend](float a, float b) { return a + (b - a) * blend; };
      shown = {{mix(from.position.x, local.position.x), mix(from.position.y, local.position.y)},
               mix(from.scaleX, local.scaleX),
               mix(from.scaleY, local.scaleY),
               mix(from.rotation, local.rotation)};
      opacity = mix(from.opacity, opacity);
    }
    bone->setPosition(shown.position);
    bone->setScale(shown.scaleX, shown.scaleY);
    bone->setRotation(shown.rotation);
    // BackOut runs past its target, so the mixed opacity can leave 0 to 255, and converting such a
    // float to uint8_t would be undefined.
    bone->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.f, 255.f)));
    if (Node* display = bone->getDisplay()) display->setOpacity(bone->getOpacity());
    bone->showKeyDisplay(key.display);
  }
}

}  // namespace engine
