/*
 * Plays brief effects at the players' places. Operation tips are made here, from patterns whose
 * world places init records; talk, chat and faces are passed on to the shared seat effects. Those
 * effects exist only once init has succeeded, so headPlaces and the calls that forward to them
 * must come after it.
 */
#include "rooms/zjh/RQ_ZjhRoomTip.h"

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/ui/ImageView.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"

namespace {

using engine::Vec2;

constexpr float kTipRise = 50;
constexpr float kTipTime = 1;
constexpr int kFirstTipTag = 2001;

struct HintLook {
  const char* text;
  const char* picture;
};
constexpr HintLook kHints[] = {
    {"加注", "zjh_room/zjh_jiazhu_tip.png"}, {"跟注", "zjh_room/zjh_genzhu_tip.png"},
    {"弃牌", "zjh_room/zjh_qipai_tip.png"},  {"看牌", "zjh_room/zjh_genzhu_tip.png"},
    {"比牌", "zjh_room/zjh_genzhu_tip.png"}, {"全押", "zjh_room/zjh_quya_tip.png"},
};

}  // namespace

RQ_ZjhRoomTip* RQ_ZjhRoomTip::create(engine::Widget* layout) { return engine::createWith<RQ_ZjhRoomTip>(layout); }

bool RQ_ZjhRoomTip::init(engine::Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  for (int pos = 0; pos < 5; ++pos) {
    engine::Widget* tip = kit::widget(layout_, "operate_tip" + std::to_string(pos));
    // A missing pattern still gets an entry, so that the index stays equal to the position.
    tipPlaces_.push_back(tip ? tip->convertToWorldSpaceAR({}) : Vec2{});
  }
  effects_.emplace(rooms::kZjhSeatEffects, layout_);
  return true;
}

void RQ_ZjhRoomTip::showHint(int pos, int type) {
  if (pos < 0 || pos >= static_cast<int>(tipPlaces_.size())) return;
  engine::Widget* pattern = kit::widget(layout_, "operate_tip" + std::to_string(pos));
  if (!pattern) return;
  engine::Widget* tip = pattern->clone();
  tip->setVisible(true);
  tip->setTag(kFirstTipTag + RQ_ZjhRoomPlayerAndCard::random(0, 999));
  // Types 0 to 5 choose text and picture; any other type shows the pattern's own.
  if (type >= 0 && type < static_cast<int>(std::size(kHints))) {
    kit::setText(tip, "label", kHints[type].text);
    if (auto* picture = dynamic_cast<engine::ImageView*>(tip)) picture->loadTexture(kHints[type].picture);
  }
  layout_->addChild(tip);
  // The recorded place is in world coordinates and is converted for the layout that now holds the
  // clone.
  tip->setPosition(layout_->convertToNodeSpace(tipPlaces_[pos]));
  tip->runAction(
      engine::Sequence::create(engine::MoveBy::create(kTipTime, {0, kTipRise}), engine::RemoveSelf::create()));
}

void RQ_ZjhRoomTip::showTalk(int pos, const std::string& text) { effects_->showTalk(pos, text); }

// The third argument, the side, is not used.
void RQ_ZjhRoomTip::showChat(int pos, Vec2 point, int, const std::string& text) {
  effects_->showChat(pos, point, text);
}

void RQ_ZjhRoomTip::showFace(int pos, int face) { effects_->showFace(pos, face); }

void RQ_ZjhRoomTip::showBigFace(int from, int to, int type) { effects_->showMagic(from, to, type); }
