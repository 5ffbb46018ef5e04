/*
 * Plays the short effects over the seats of a room: chat bubbles, faces and magic expressions
 * thrown from one seat to another. Each effect is a node added to the layout, placed by turning a
 * head's point into the layout's own space, and it is removed when its actions or its animation
 * end. Bubbles and faces carry a tag per seat, so a new one takes the place of that seat's last,
 * while thrown expressions carry a tag per kind and may overlap. If the layout is gone, nothing is
 * shown.
 */
#include "rooms/common/SeatEffects.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "RQ_MyGUI/ChatLabel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace rooms {

namespace {

using engine::Vec2;

constexpr float kBubbleFade = 0.3f;
constexpr float kFaceHop = 30;
constexpr float kFaceStep = 0.6f;
constexpr float kFaceFade = 0.5f;
constexpr uint8_t kFaceFadedOpacity = 100;

struct Magic {
  const char* name;
  const char* movement;
  int arrivalEffect;
};
// The order of the rows counts: the index is a kind less `firstMagic`, serves as the node's tag in
// flight and finds the arrival sound again in `bigFaceCallBack`.
constexpr Magic kMagics[SeatEffects::kMagicKinds] = {
    {"mj_magic_fl", "fl", GameEffect::MagicRose},   {"mj_magic_beer", "beer", GameEffect::MagicWine},
    {"mj_magic_fq", "fq", GameEffect::MagicTomato}, {"mj_magic_st", "st", GameEffect::MagicBucket},
    {"mj_magic_zd", "zd", GameEffect::MagicBomb},
};

/// A framed magic expression: its pictures, how it flies and the frames it shows once it has landed.
struct FramedKind {
  // Takes one frame number. Frame 1 is the picture in flight; the numbers in `frames` follow after
  // the landing.
  const char* pattern;
  const char* voice;
  float flight;
  float lowered;  // the landing point below the target
  bool turns;
  // A number that is repeated holds its picture longer: the three 9s of the cheers row, at 0.1
  // each, keep it for 0.3 seconds.
  std::vector<int> frames;
  float frameTime;
};

// Kinds count from 1 and are not checked here, so the caller must keep to 1 up to
// `kFramedMagicKinds`, as `throwFramedMagic` does.
const FramedKind& framedKind(int kind) {
  static const FramedKind kKinds[SeatEffects::kFramedMagicKinds] = {
      {"zjh_room/bigface/flower/flower%d.png", "xianhua", 0.5f, 0, false, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.2f},
      {"zjh_room/bigface/cheers/cheers%d.png",
       "pijiu",
       0.7f,
       0,
       false,
       {2, 3, 4, 5, 6, 7, 7, 8, 8, 9, 9, 9, 10, 10, 10},
       0.1f},
      {"zjh_room/bigface/kiss/kiss%d.png", "kiss", 0.5f, 0, false, {2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 0.2f},
      {"zjh_room/bigface/eggs/egg%d.png", "jidan", 0.5f, 30, true, {2, 2, 2, 3, 4, 5, 6, 7, 7, 7}, 0.2f},
      {"zjh_room/bigface/shoe/shoe%d.png", "tuoxie", 0.5f, 10, true, {2, 2, 2, 3, 4, 5, 6, 7, 8, 9}, 0.2f},
      {"zjh_room/bigface/bomb/bomb%d.png",
       "zhadan",
       0.5f,
       0,
       true,
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12, 12, 12, 13, 13, 13, 13},
       0.1f},
  };
  return kKinds[kind - 1];
}

constexpr float kFramedFadeIn = 0.5f;
constexpr float kFramedTurn = 720;

std::string framePath(const char* pattern, int frame) {
  char path[80];
  std::snprintf(path, sizeof path, pattern, frame);
  return path;
}

void fill(ChatLabel* bubble, BubbleForm form, const std::string& text) {
  switch (form) {
    case BubbleForm::LB: bubble->setContextLB(text, SeatEffects::kBubbleColumns); break;
    case BubbleForm::LL: bubble->setContextLL(text, SeatEffects::kBubbleColumns); break;
    case BubbleForm::LT: bubble->setContextLT(text, SeatEffects::kBubbleColumns); break;
    case BubbleForm::RR: bubble->setContextRR(text, SeatEffects::kBubbleColumns); break;
  }
}

// Opacity does not pass down the tree, so the bubble's picture and text fade with it.
void fadeAway(engine::Node* node, float stay) {
  node->runAction(engine::Sequence::create(engine::DelayTime::create(stay), engine::FadeTo::create(kBubbleFade, 0)));
}

}  // namespace

SeatEffects::SeatEffects(const SeatEffectsLook& look, engine::Widget* layout) : look_(look), layout_(layout) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFacesSheet, kFacesPicture);
}

void SeatEffects::showTalk(int pos, const std::string& text) {
  if (pos < 0 || pos >= static_cast<int>(look_.bubbles.size()) || pos >= static_cast<int>(heads.size())) return;
  showChat(pos, heads[pos], text);
}

void SeatEffects::showChat(int pos, Vec2 point, const std::string& text) {
  engine::Widget* layout = layout_.get();
  if (!layout || pos < 0 || pos >= static_cast<int>(look_.bubbles.size())) return;
  layout->removeNodeByTag(kOldBubbleTag + pos);
  layout->removeNodeByTag(kBubbleTag + pos);
  const SeatBubble& place = look_.bubbles[pos];
  ChatLabel* bubble = ChatLabel::create();
  if (place.anchor) bubble->setAnchorPoint(*place.anchor);
  fill(bubble, place.form, text);
  // The offset is added before the conversion, so it is measured in the space of the head points
  // and not in the layout's own.
  bubble->setPosition(layout->convertToNodeSpace(point + place.offset));
  layout->addNode(bubble, kBubbleZ, kBubbleTag + pos);
  if (bubble->label()) fadeAway(bubble->label(), place.stay);
  if (bubble->bubble()) fadeAway(bubble->bubble(), place.stay);
  // The bubble's own fade keeps step with those of its picture and text, so it is removed only
  // once they have faded: a stay of 3 seconds gives 3.3 in all.
  bubble->runAction(engine::Sequence::create(
      engine::DelayTime::create(place.stay), engine::FadeTo::create(kBubbleFade, 0),
      engine::CallFunc::create(std::function<void(engine::Node*)>(&SeatEffects::chatCallback))));
}

void SeatEffects::showFace(int pos, int face) {
  engine::Widget* layout = layout_.get();
  if (!layout || !hasHead(pos)) return;
  // The seat's old face goes even when the new number has no picture, which leaves the seat
  // without one.
  layout->removeNodeByTag(kFaceTag + pos);
  showFaceAt(layout, heads[pos], face, kFaceTag + pos);
}

bool showFaceAt(engine::Widget* layout, engine::Vec2 point, int face, int tag) {
  // Face 7 looks for `majaing_face_7.png` in the frame cache. The sheet is not loaded here; the
  // `SeatEffects` constructor does that, so a caller without such an object must have loaded it.
  const std::string frame = "majaing_face_" + std::to_string(face) + ".png";
  if (!layout || !engine::SpriteFrameCache::getInstance()->findSpriteFrame(frame)) return false;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return false;
  sprite->setPosition(layout->convertToNodeSpace(point));
  layout->addNode(sprite, SeatEffects::kFaceZ, tag);
  // Each hop ends where it began, after 1.2 seconds. Two hops and the fade make 2.9 seconds, and
  // the face is then removed while still partly visible.
  auto* hop = engine::Sequence::create(engine::MoveBy::create(kFaceStep, {0, kFaceHop}),
                                       engine::MoveBy::create(kFaceStep, {0, -kFaceHop}));
  sprite->runAction(engine::Sequence::create(
      engine::Repeat::create(hop, 2), engine::FadeTo::create(kFaceFade, kFaceFadedOpacity),
      engine::CallFunc::create(std::function<void(engine::Node*)>(&SeatEffects::faceCallback))));
  return true;
}

bool throwFramedMagic(engine::Widget* layout, const FramedMagic& magic) {
  if (!layout || magic.kind < 1 || magic.kind > SeatEffects::kFramedMagicKinds) return false;
  const FramedKind& kind = framedKind(magic.kind);
  engine::Sprite* sprite = engine::Sprite::create(framePath(kind.pattern, 1));
  if (!sprite) return false;
  sprite->setPosition(layout->convertToNodeSpace(magic.from));
  // Starts unseen, because the first step fades it in at the thrower before the flight begins.
  sprite->setOpacity(0);
  layout->addNode(sprite, magic.z, SeatEffects::kFramedMagicTag + magic.kind);
  // Sex 2 takes the `f` recording and any other value the `m` one; for eggs the name ends in
  // `f_jidan.mp3` or `m_jidan.mp3`.
  const std::string voice = std::string(magic.voices) + (magic.sex == 2 ? "f" : "m") + "_" + kind.voice + ".mp3";
  RQ_Sound::playEffect(voice.c_str());
  // Lowered after the conversion, so in the layout's units: eggs aimed at y 400 land at 370.
  const Vec2 target = layout->convertToNodeSpace(magic.to) - Vec2{0, kind.lowered};
  // The steps run one after another. Cheers takes 0.5 to fade in, 0.7 to fly and 15 frames of 0.1,
  // so 2.7 seconds in all.
  std::vector<engine::FiniteTimeAction*> steps{engine::FadeIn::create(kFramedFadeIn)};
  if (kind.turns) {
    steps.push_back(engine::Spawn::create(engine::MoveTo::create(kind.flight, target),
                                          engine::RotateBy::create(kind.flight, kFramedTurn)));
  } else {
    steps.push_back(engine::MoveTo::create(kind.flight, target));
  }
  if (magic.landed) steps.push_back(engine::CallFunc::create(magic.landed));
  for (int frame : kind.frames) {
    // Each step keeps its own copy of the path, as it runs after this loop has ended.
    const std::string path = framePath(kind.pattern, frame);
    // Each frame shows for its time, the last one too.
    steps.push_back(engine::CallFunc::create(std::function<void(engine::Node*)>(
        [path](engine::Node* node) { static_cast<engine::Sprite*>(node)->setTexture(std::string_view(path)); })));
    steps.push_back(engine::DelayTime::create(kind.frameTime));
  }
  steps.push_back(engine::CallFunc::create(std::function<void(engine::Node*)>([](engine::Node* node) {
    node->stopAllActions();
    node->removeAllChildren();
    node->removeFromParent(true);
  })));
  sprite->runAction(engine::Sequence::create(steps));
  return true;
}

void SeatEffects::showMagic(int from, int to, int kind, int sex) {
  engine::Widget* layout = layout_.get();
  if (!layout || from == to || !hasHead(from) || !hasHead(to)) return;
  if (look_.magicForm == MagicForm::Frames) {
    throwFramedMagic(layout, {.from = heads[from],
                              .to = heads[to],
                              .kind = kind,
                              .sex = sex,
                              .voices = look_.magicVoices,
                              .z = look_.magicZ,
                              .landed = {}});
    return;
  }
  // With a `firstMagic` of 10, kind 12 gives index 2, the `mj_magic_fq` row; kinds outside the
  // table show nothing.
  const int index = kind - look_.firstMagic;
  if (index < 0 || index >= kMagicKinds) return;
  const Magic& magic = kMagics[index];
  const std::string file = std::string("zjh_comm/") + magic.name;
  // The pictures and the armature's data are loaded before `create`, which looks the armature up
  // by name.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file + "0.plist", file + "0.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file + ".ExportJson");
  engine::Armature* armature = engine::Armature::create(magic.name);
  if (!armature) return;
  armature->setScale(1.0f);
  armature->setPosition(layout->convertToNodeSpace(heads[from]));
  layout->addNode(armature, look_.magicZ, index);
  const bool anyEvent = look_.magicEndsAtFirstEvent;
  // Holds a copy of `magicEnded_`, so it does not reach back into this object when the animation
  // ends.
  engine::ArmatureAnimation::Listener ended(
      armature, [anyEvent, report = magicEnded_](engine::Armature* self, engine::Armature*,
                                                 engine::MovementEventType type, const std::string&) {
        if (!anyEvent && type != engine::MovementEventType::Complete) return;
        // Read before the removal, which may destroy the armature.
        const int tag = self->getTag();
        self->removeFromParent();
        report(tag);
      });
  // A listener that comes after the play does not hear its start, so the first event it hears is the end.
  if (!anyEvent) armature->getAnimation()->setMovementEventCallFunc(ended);
  armature->getAnimation()->play(magic.movement);
  if (anyEvent) armature->getAnimation()->setMovementEventCallFunc(ended);
  // The flight runs alongside the movement. Its end only plays the arrival sound; the removal is
  // left to the listener.
  armature->runAction(engine::Sequence::create(
      engine::MoveTo::create(kMagicFlight, layout->convertToNodeSpace(heads[to])),
      engine::CallFunc::create(
          std::function<void(engine::Node*)>([](engine::Node* node) { bigFaceCallBack(node->getTag()); }))));
}

void SeatEffects::chatCallback(engine::Node* bubble) { bubble->removeFromParent(true); }

void SeatEffects::faceCallback(engine::Node* face) {
  face->removeAllChildren();
  face->removeFromParent(true);
}

void SeatEffects::bigFaceCallBack(int index) {
  if (index >= 0 && index < kMagicKinds) RQ_Sound::playGameEffect(kMagics[index].arrivalEffect, 0);
}

}  // namespace rooms
