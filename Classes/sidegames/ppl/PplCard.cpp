/*
 * Draws the cards of a PPL table and turns a finger's drag into a placed card. The slot positions
 * come from marker widgets in the layout, and cards are then set by index into those lists. Server
 * messages add fixed cards and deal the hand; the touch methods pick up one hand card, follow the
 * finger and either lock the card into a free own slot or send it back. A drop records its slot
 * and value before it reports kPlaced, so the receiver can read both during the call. The hand is
 * a list of plain pointers to children of the card layer.
 */
#include "sidegames/ppl/PplCard.h"

#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "sidegames/ppl/PplRules.h"

namespace {

constexpr int kPlaceSound = 55;
constexpr int kDraggedZ = 100;
constexpr float kDealDrop = 500;
constexpr float kDealGap = 0.05f;
constexpr float kDealMove = 0.15f;
constexpr float kFadeTime = 0.3f;
constexpr float kFadeScale = 0.1f;
constexpr engine::Vec2 kParked{-500, -500};
constexpr const char* kPlacing = "pinpinle_donghua_fangpai";
constexpr const char* kPlacingMovement = "fangzhi";

// A missing marker still yields an entry, the zero point, so the later ones keep their index.
// Layout names count from 1: Image_r_1 becomes ownSlots_[0].
std::vector<engine::Vec2> markers(engine::Widget* layout, const char* prefix, int count) {
  std::vector<engine::Vec2> places;
  for (int i = 1; i <= count; ++i) {
    engine::Widget* marker = kit::widget(layout, prefix + std::to_string(i));
    places.push_back(marker ? marker->convertToWorldSpaceAR({}) : engine::Vec2{});
  }
  return places;
}

}  // namespace

RQ_P_Card* RQ_P_Card::create(int value, bool movable) { return engine::createWith<RQ_P_Card>(value, movable); }

bool RQ_P_Card::init(int cardValue, bool canMove) {
  if (!Sprite::init()) return false;
  setScale(kScale);
  movable = canMove;
  char picture[48];
  std::snprintf(picture, sizeof picture, "game_pinpinle/card/card_%02x.png", cardValue);
  setTexture(std::string_view(picture));
  setNormalValue(cardValue);
  return true;
}

void RQ_P_Card::setNormalValue(int cardValue) {
  value = cardValue;
  rank = cardValue % 16;
}

bool RQ_P_Card::isContain(engine::Vec2 point) const { return getBoundingBox().contains(point); }

bool RQ_PPLCard::init(engine::Widget* layout) {
  layout_ = layout;
  shared_.clear();
  handPlaces_.clear();
  handPresent_ = true;
  // Without a layout init still succeeds; cards_ stays null, which fixedCard, addRandCard and
  // reset check for.
  if (!layout_) return true;
  cards_ = engine::Layer::create();
  layout_->addNode(cards_, 1);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_pinpinle/pinpinle_donghua_fangpai0.plist",
                                                                   "game_pinpinle/pinpinle_donghua_fangpai0.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("game_pinpinle/pinpinle_donghua_fangpai.ExportJson");
  placing_ = engine::Armature::create(kPlacing);
  if (placing_) {
    layout_->addNode(placing_, 2);
    placing_->setPosition(kParked);
  }
  otherSlots_ = markers(layout_, "Image_l_", ppl::kSlots);
  ownSlots_ = markers(layout_, "Image_r_", ppl::kSlots);
  shared_ = markers(layout_, "Image_a_", ppl::kColumns);
  handPlaces_ = markers(layout_, "Image_s_", ppl::kHandPlaces);
  return true;
}

void RQ_PPLCard::reset() {
  hand_.clear();
  for (int& taken : taken_) taken = 0;
  dragged_ = -1;
  if (cards_) cards_->removeAllChildren();
}

RQ_P_Card* RQ_PPLCard::fixedCard(int value, engine::Vec2 at) {
  RQ_P_Card* card = RQ_P_Card::create(value, false);
  if (!card || !cards_) return nullptr;
  card->setPosition(at);
  cards_->addChild(card);
  return card;
}

void RQ_PPLCard::addZhongCard(const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size() && i < shared_.size(); ++i) fixedCard(values[i], shared_[i]);
}

void RQ_PPLCard::addOkCard(int uid, int index, int value) {
  const bool own = uid == RQ_ZJHModel::getInstance()->uid;
  const std::vector<engine::Vec2>& slots = own ? ownSlots_ : otherSlots_;
  // A board built without its layout has no slots at all.
  if (index < 0 || index >= static_cast<int>(slots.size())) return;
  fixedCard(value, slots[index]);
  if (!own) return;
  // A slot the server filled (a turn that timed out, or a table rebuilt) takes no drop after it.
  taken_[index] = 1;
  RQ_Sound::playGameEffect(kPlaceSound, 0);
}

// Ignores another player's hand. An earlier hand is faded out first, and handPresent_ is set after
// that because removeRandCard clears it. Each card starts 500 below its place and waits 0.05 s
// longer than the one before: the fourth waits 0.15 s and lands at 0.30 s.
void RQ_PPLCard::addRandCard(int uid, const std::vector<int>& values) {
  if (uid != RQ_ZJHModel::getInstance()->uid || !cards_) return;
  removeRandCard();
  handPresent_ = true;
  placedSlot_ = placedValue_ = -1;
  hand_.clear();
  for (std::size_t i = 0; i < values.size() && i < handPlaces_.size(); ++i) {
    RQ_P_Card* card = RQ_P_Card::create(values[i], true);
    if (!card) continue;
    card->inHand = true;
    card->setPosition(handPlaces_[i] - engine::Vec2{0, kDealDrop});
    cards_->addChild(card);
    hand_.push_back(card);
    card->runAction(engine::Sequence::create(engine::DelayTime::create(kDealGap * static_cast<float>(i)),
                                             engine::MoveTo::create(kDealMove, handPlaces_[i])));
  }
}

// Cards whose inHand is cleared are skipped, which keeps a dropped card in its slot. The others
// remove themselves when their fade ends, but hand_ is emptied at once, so a drag in progress
// finds no card to move.
void RQ_PPLCard::removeRandCard() {
  handPresent_ = false;
  for (auto card = hand_.rbegin(); card != hand_.rend(); ++card) {
    if (!(*card)->inHand) continue;
    (*card)->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(kFadeTime), engine::ScaleTo::create(kFadeTime, kFadeScale)),
        engine::RemoveSelf::create()));
  }
  hand_.clear();
  dragged_ = -1;
}

void RQ_PPLCard::ccTouchBegan(engine::Vec2 location) {
  placedSlot_ = placedValue_ = dragged_ = -1;
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    if (!hand_[i]->isCanMoves() || !hand_[i]->isContain(location)) continue;
    dragged_ = static_cast<int>(i);
    hand_[i]->setLocalZOrder(kDraggedZ);
    return;
  }
}

void RQ_PPLCard::ccTouchMoved(engine::Vec2 location) {
  if (dragged_ >= 0 && dragged_ < static_cast<int>(hand_.size())) hand_[dragged_]->setPosition(location);
}

void RQ_PPLCard::ccTouchEnded(engine::Vec2 location) {
  if (dragged_ < 0 || dragged_ >= static_cast<int>(hand_.size())) return;
  RQ_P_Card* card = hand_[dragged_];
  card->setLocalZOrder(0);
  const int slot = getCanMoveIndex(location);
  // The negative test has to come first, as it keeps a miss from indexing taken_. A miss and an
  // occupied slot both send the card back to its place.
  if (slot < 0 || taken_[slot] != 0) {
    card->setPosition(handPlaces_[dragged_]);
    return;
  }
  taken_[slot] = 1;
  placedSlot_ = slot;
  placedValue_ = card->value;
  if (placing_) {
    placing_->setPosition(ownSlots_[slot]);
    placing_->getAnimation()->play(kPlacingMovement);
  }
  card->setPosition(ownSlots_[slot]);
  card->inHand = false;
  // Calling a copy keeps the callable alive even if the receiver sets another selector during the
  // call.
  engine::Callback<void(int)> result = result_;
  result(kPlaced);
  removeRandCard();
}

int RQ_PPLCard::getCanMoveIndex(engine::Vec2 point) const { return ppl::slotUnder(point, ownSlots_); }

void RQ_PPLCard::touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType) {
  engine::logf("ppl card board: widget %d", sender ? sender->getTag() : -1);
}
