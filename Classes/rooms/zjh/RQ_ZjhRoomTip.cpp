#include "rooms/zjh/RQ_ZjhRoomTip.h"

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/TextWrap.h"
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
#include "engine/ui/ImageView.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"

namespace {

using engine::Vec2;

constexpr float kTipRise = 50;
constexpr float kTipTime = 1;
constexpr int kFirstTipTag = 2001;
constexpr int kBubbleTag = 20000;
constexpr int kOldBubbleTag = 100000;
constexpr int kBubbleZ = 10000;
constexpr float kBubbleStay = 2;
constexpr float kBubbleFade = 0.3f;
constexpr int kBubbleColumns = 20;
constexpr int kFaceTag = 1200;
constexpr int kFaceZ = 11;
constexpr float kFaceHop = 30;
constexpr float kFaceStep = 0.6f;
constexpr float kMagicFlight = 0.7f;

struct HintLook {
  const char* text;
  const char* picture;
};
constexpr HintLook kHints[] = {
    {"加注", "zjh_room/zjh_jiazhu_tip.png"}, {"跟注", "zjh_room/zjh_genzhu_tip.png"},
    {"弃牌", "zjh_room/zjh_qipai_tip.png"},  {"看牌", "zjh_room/zjh_genzhu_tip.png"},
    {"比牌", "zjh_room/zjh_genzhu_tip.png"}, {"全押", "zjh_room/zjh_quya_tip.png"},
};

struct Magic {
  const char* name;
  const char* movement;
  int arrivalEffect;
};
constexpr Magic kMagics[] = {
    {"mj_magic_fl", "fl", 73}, {"mj_magic_beer", "beer", 72}, {"mj_magic_fq", "fq", 75},
    {"mj_magic_st", "st", 74}, {"mj_magic_zd", "zd", 76},
};

}  // namespace

RQ_ZjhRoomTip* RQ_ZjhRoomTip::create(engine::Widget* layout) { return engine::createWith<RQ_ZjhRoomTip>(layout); }

bool RQ_ZjhRoomTip::init(engine::Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  for (int pos = 0; pos < 5; ++pos) {
    engine::Widget* tip = kit::widget(layout_, "operate_tip" + std::to_string(pos));
    tipPlaces_.push_back(tip ? tip->convertToWorldSpaceAR({}) : Vec2{});
  }
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_room/biaoqing_pic.plist",
                                                                   "zjh_room/biaoqing_pic.pvr.ccz");
  return true;
}

void RQ_ZjhRoomTip::showHint(int pos, int type) {
  if (pos < 0 || pos >= static_cast<int>(tipPlaces_.size())) return;
  engine::Widget* pattern = kit::widget(layout_, "operate_tip" + std::to_string(pos));
  if (!pattern) return;
  engine::Widget* tip = pattern->clone();
  tip->setVisible(true);
  tip->setTag(kFirstTipTag + RQ_ZjhRoomPlayerAndCard::random(0, 999));
  if (type >= 0 && type < static_cast<int>(std::size(kHints))) {
    kit::setText(tip, "label", kHints[type].text);
    if (auto* picture = dynamic_cast<engine::ImageView*>(tip)) picture->loadTexture(kHints[type].picture);
  }
  layout_->addChild(tip);
  tip->setPosition(layout_->convertToNodeSpace(tipPlaces_[pos]));
  tip->runAction(
      engine::Sequence::create(engine::MoveBy::create(kTipTime, {0, kTipRise}), engine::RemoveSelf::create()));
}

void RQ_ZjhRoomTip::showTalk(int pos, const std::string& text) {
  if (pos < 0 || pos > 4 || pos >= static_cast<int>(headPlaces.size())) return;
  showChat(pos, headPlaces[pos], 0, text);
}

void RQ_ZjhRoomTip::showChat(int pos, Vec2 point, int, const std::string& text) {
  layout_->removeNodeByTag(kOldBubbleTag + pos);
  layout_->removeNodeByTag(kBubbleTag + pos);
  struct Side {
    Vec2 offset;
    Vec2 anchor;
  };
  // The bubble points at the head from the side of the table it sits on.
  static constexpr Side kSides[] = {{{-45, 40}, {0, 0}},
                                    {{-50, -5}, {1, 0.5f}},
                                    {{-50, -5}, {1, 0.5f}},
                                    {{50, -5}, {0, 0.5f}},
                                    {{50, -5}, {0, 0.5f}}};
  if (pos < 0 || pos > 4) return;
  const std::string wrapped = kit::breakBefore(text, kBubbleColumns);
  engine::Label* label = engine::Label::createWithSystemFont(wrapped, "Noto Sans CJK SC", 20);
  if (!label) return;
  label->setTextColor({58, 30, 12, 255});
  const engine::Size textSize = label->getContentSize();
  engine::NineSlice* bubble = engine::NineSlice::create("Common/chat_bubble.png", {30, 30, 30, 30});
  if (!bubble) return;
  bubble->setContentSize({textSize.width + 36, textSize.height + 28});
  bubble->setAnchorPoint(kSides[pos].anchor);
  bubble->setPosition(layout_->convertToNodeSpace(point + kSides[pos].offset));
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(bubble->getContentSize().width / 2, bubble->getContentSize().height / 2);
  bubble->addChild(label);
  layout_->addNode(bubble, kBubbleZ, kBubbleTag + pos);
  bubble->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleStay),
                                             engine::FadeTo::create(kBubbleFade, 0), engine::RemoveSelf::create()));
}

void RQ_ZjhRoomTip::showFace(int pos, int face) {
  if (pos < 0 || pos >= static_cast<int>(headPlaces.size())) return;
  layout_->removeNodeByTag(kFaceTag + pos);
  const std::string frame = "majaing_face_" + std::to_string(face) + ".png";
  if (!engine::SpriteFrameCache::getInstance()->findSpriteFrame(frame)) return;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return;
  sprite->setPosition(layout_->convertToNodeSpace(headPlaces[pos]));
  layout_->addNode(sprite, kFaceZ, kFaceTag + pos);
  auto* hop = engine::Sequence::create(engine::MoveBy::create(kFaceStep, {0, kFaceHop}),
                                       engine::MoveBy::create(kFaceStep, {0, -kFaceHop}));
  sprite->runAction(engine::Sequence::create(engine::Repeat::create(hop, 2), engine::FadeTo::create(0.5f, 100),
                                             engine::RemoveSelf::create()));
}

void RQ_ZjhRoomTip::showBigFace(int from, int to, int type) {
  if (from == to || type < 1 || type > static_cast<int>(std::size(kMagics))) return;
  if (from < 0 || to < 0 || from >= static_cast<int>(headPlaces.size()) || to >= static_cast<int>(headPlaces.size()))
    return;
  const Magic& magic = kMagics[type - 1];
  const std::string file = std::string("zjh_comm/") + magic.name;
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file + "0.plist", file + "0.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file + ".ExportJson");
  engine::Armature* armature = engine::Armature::create(magic.name);
  if (!armature) return;
  armature->setScale(1.0f);
  armature->setPosition(layout_->convertToNodeSpace(headPlaces[from]));
  layout_->addNode(armature, 0, type - 1);
  armature->getAnimation()->setMovementEventCallFunc({this, &RQ_ZjhRoomTip::magicEnded});
  armature->getAnimation()->play(magic.movement);
  const int effect = magic.arrivalEffect;
  armature->runAction(engine::Sequence::create(
      engine::MoveTo::create(kMagicFlight, layout_->convertToNodeSpace(headPlaces[to])),
      engine::CallFunc::create(std::function<void()>([effect] { RQ_Sound::playGameEffect(effect, 0); }))));
}

void RQ_ZjhRoomTip::magicEnded(engine::Armature* armature, engine::MovementEventType type, const std::string&) {
  if (type == engine::MovementEventType::Complete) armature->removeFromParent();
}
