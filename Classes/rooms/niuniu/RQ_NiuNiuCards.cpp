/*
 * Moves, turns and hides the card widgets of five positions with five cards each; position 0 is
 * the player's own hand. init stores where the layout put each card, and dealing, placing and
 * resetting return to those places. Card values are read from the data manager when a face is
 * shown, so a hand must be stored there before its cards turn. Lifted own cards are recorded
 * twice, in flags_ for the view and in the data manager's selection for counting and evaluation,
 * and the two must change together.
 */
#include "rooms/niuniu/RQ_NiuNiuCards.h"

#include <cstdio>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/ui/ImageView.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

namespace {

using engine::Vec2;

// This point and the finished row are not in the layout's own coordinates; they pass through
// convertToNodeSpace before use.
constexpr Vec2 kDealPoint{638, 549};
constexpr float kFinishedX = 577, kFinishedStep = 32, kFinishedY = 243;
constexpr float kCardGap = 0.15f;
constexpr float kFlyTime = 0.1f, kGrowTime = 0.2f, kHalfFlip = 0.1f;
constexpr float kOpenShift = 8;
constexpr int kCardEffect = 68;
constexpr const char* kBack = "card_back.png";
constexpr const char* kFront = "zjh_room/poker1/card_front.png";

// The low byte of the card in two lower-case hex digits names the picture: card 58 is 0x3a and
// gives card_3a.png.
std::string facePicture(int card) {
  char name[48];
  std::snprintf(name, sizeof name, "zjh_room/poker1/card_%02x.png", card & 0xff);
  return name;
}

void playCardSound() { RQ_Sound::playGameEffect(kCardEffect, 0); }

}  // namespace

RQ_NiuNiuCards* RQ_NiuNiuCards::create(engine::Widget* layout, RQ_NiuNiuDataManager* data) {
  return engine::createWith<RQ_NiuNiuCards>(layout, data);
}

bool RQ_NiuNiuCards::init(engine::Widget* layout, RQ_NiuNiuDataManager* data) {
  if (!bind(layout, data)) return false;
  // Five positions by five cards, stored at pos * 5 + index: card 2 of position 3 is entry 17. A
  // card the layout lacks keeps the zero point.
  places_.assign(25, {});
  for (int pos = 0; pos < 5; ++pos) {
    for (int index = 0; index < 5; ++index) {
      if (engine::Widget* c = card(pos, index)) places_[pos * 5 + index] = c->getPosition();
    }
  }
  for (int index = 0; index < 5; ++index) {
    engine::Widget* c = card(0, index);
    if (!c) continue;
    // Own cards carry tags 16 to 20. flipMiddle gets its index back from the tag, so the tags must
    // stay consecutive.
    c->setTag(kFirstOwnCard + index);
    c->addTouchEventListener({this, &RQ_NiuNiuCards::touchEvent});
    c->setTouchEnabled(false);
    // The finished row starts at x 577 and steps by 32, so the fifth card lies at 705.
    finished_.push_back({kFinishedX + kFinishedStep * static_cast<float>(index), kFinishedY});
  }
  // Keeps the list at five entries, since finishPinPai reads it with any index from 0 to 4.
  finished_.resize(5);
  for (int& flag : flags_) flag = 0;
  return true;
}

engine::Widget* RQ_NiuNiuCards::card(int pos, int index) const {
  return child("card" + std::to_string(pos) + "_" + std::to_string(index));
}

void RQ_NiuNiuCards::touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
  if (type == engine::Widget::TouchEventType::Ended && sender) report(sender->getTag());
}

// The "type" child carries the card's face, so it has to be hidden whenever the back is up.
void RQ_NiuNiuCards::showBack(engine::Widget* c) {
  if (auto* picture = dynamic_cast<engine::ImageView*>(c)) picture->loadTexture(kBack, engine::ImageSource::Frame);
  niuniu::show(kit::widget(c, "type"), false);
}

void RQ_NiuNiuCards::showFace(engine::Widget* c, int cardValue) {
  if (auto* picture = dynamic_cast<engine::ImageView*>(c)) picture->loadTexture(kFront);
  if (auto* face = kit::widget<engine::ImageView>(c, "type")) {
    face->loadTexture(facePicture(cardValue));
    face->setVisible(true);
  }
}

// Called while the card is squeezed to zero width, so the change of picture is not seen. It reads
// the hand now, not when the deal began; if the hand has no value for this card, the back stays up
// and touch is not turned on.
void RQ_NiuNiuCards::flipMiddle(engine::Node* node) {
  auto* c = dynamic_cast<engine::Widget*>(node);
  const std::vector<int>& hand = data_->hand(0);
  if (!c || hand.empty()) return;
  const int index = c->getTag() - kFirstOwnCard;
  if (index < 0 || index >= static_cast<int>(hand.size())) return;
  showFace(c, hand[index]);
  c->setTouchEnabled(true);
}

void RQ_NiuNiuCards::beginFaPaiWithAnim(int pos, float delay, int faceUp) {
  if (!niuniu::isPosition(pos)) return;
  for (int index = 0; index < 5; ++index) {
    engine::Widget* c = card(pos, index);
    if (!c) continue;
    // Ends whatever an earlier deal left running, which would otherwise move or turn the card
    // during this one.
    c->stopAllActions();
    c->setPosition(layout_->convertToNodeSpace(kDealPoint));
    c->setScale(kFlightScale);
    c->setOpacity(255);
    showBack(c);
    c->setVisible(true);
    const float wait = delay + kCardGap * static_cast<float>(index);
    const Vec2 place = laidOut(pos, index);
    if (pos != 0) {
      c->runAction(engine::Sequence::create(
          engine::DelayTime::create(wait),
          engine::Spawn::create(engine::MoveTo::create(kFlyTime, place),
                                engine::ScaleTo::create(kGrowTime, kOtherScale),
                                engine::CallFunc::create(std::function<void()>(playCardSound)))));
      continue;
    }
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(wait),
        engine::Spawn::create(engine::ScaleTo::create(kGrowTime, kOwnScale), engine::MoveTo::create(kFlyTime, place))};
    if (index < faceUp) {
      // Shrinking the width alone to zero and widening it again looks like a turn, with flipMiddle
      // changing the picture in between.
      steps.push_back(engine::ScaleTo::create(kHalfFlip, 0, kOwnScale));
      steps.push_back(
          engine::CallFunc::create(engine::Callback<void(engine::Node*)>(this, &RQ_NiuNiuCards::flipMiddle)));
      steps.push_back(engine::ScaleTo::create(kHalfFlip, kOwnScale));
    }
    c->runAction(engine::Sequence::create(steps));
  }
}

// Puts the cards straight into the state a deal ends in, without waiting for actions.
void RQ_NiuNiuCards::beginFaPaiWithoutAnim(int pos, int faceUp) {
  if (!niuniu::isPosition(pos)) return;
  const std::vector<int>& hand = data_->hand(pos);
  for (int index = 0; index < 5; ++index) {
    engine::Widget* c = card(pos, index);
    if (!c) continue;
    c->stopAllActions();
    c->setPosition(laidOut(pos, index));
    c->setOpacity(255);
    c->setScale(kOtherScale);
    c->setVisible(true);
    showBack(c);
    // Other positions, and an own hand not yet known, stop here as small backs. With a known hand
    // all five own cards grow to 0.45 and take touches, even those still on their backs.
    if (pos != 0 || hand.empty()) continue;
    if (index < faceUp && index < static_cast<int>(hand.size())) showFace(c, hand[index]);
    c->setTouchEnabled(true);
    c->setScale(kOwnScale);
  }
}

// Turns the own cards from `first` on where they lie; with first 4 only the fifth card turns. They
// all start together, as the delay is not used.
void RQ_NiuNiuCards::beginFaLastCardWithAnim(int pos, float, int first) {
  if (pos != 0) return;
  for (int index = std::max(first, 0); index < 5; ++index) {
    engine::Widget* c = card(0, index);
    if (!c) continue;
    showBack(c);
    c->setVisible(true);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::CallFunc::create(std::function<void()>(playCardSound)),
        engine::ScaleTo::create(kHalfFlip, 0, kOwnScale),
        engine::CallFunc::create(engine::Callback<void(engine::Node*)>(this, &RQ_NiuNiuCards::flipMiddle)),
        engine::ScaleTo::create(kHalfFlip, kOwnScale)};
    // Only the fifth card has tag 20, so the report goes out once for each run, after its flip has
    // ended.
    if (c->getTag() == kFirstOwnCard + 4) {
      steps.push_back(engine::CallFunc::create(std::function<void()>([this] { report(kLastCardFlipped); })));
    }
    c->runAction(engine::Sequence::create(steps));
  }
}

void RQ_NiuNiuCards::beginFaLastCardWithoutAnim(int pos, int first) {
  if (pos != 0) return;
  const std::vector<int>& hand = data_->hand(0);
  for (int index = std::max(first, 0); index < 5; ++index) {
    engine::Widget* c = card(0, index);
    if (!c) continue;
    c->stopAllActions();
    c->setPosition(laidOut(0, index));
    c->setOpacity(255);
    c->setScale(kOwnScale);
    c->setVisible(true);
    // A card whose value has not arrived is shown on its back instead of reading past the hand's
    // end.
    if (index < static_cast<int>(hand.size())) {
      showFace(c, hand[index]);
    } else {
      showBack(c);
    }
    c->setTouchEnabled(true);
  }
}

// Moves the card by 30 from where it is now, so call it only when the state really changes:
// lifting twice would raise it by 60. The index must already be known to lie within 0 to 4.
void RQ_NiuNiuCards::setLifted(int index, bool up) {
  engine::Widget* c = card(0, index);
  if (!c) return;
  c->setPosition(c->getPosition() + Vec2{0, up ? kLift : -kLift});
  flags_[index] = up ? 1 : 0;
  if (data_->selection.size() < 5) data_->selection.resize(5, 0);
  data_->selection[index] = flags_[index];
}

void RQ_NiuNiuCards::changeCardState(int index) {
  if (index < 0 || index > 4) return;
  // Lowering is checked first so that it works even with three cards up; only a further lift meets
  // the limit.
  if (flags_[index] == 1) {
    setLifted(index, false);
  } else if (data_->getToatalSelectedCardNum() >= 3) {
    MyToast::show("没办法在选择更多牌了哦~", 1);
  } else {
    setLifted(index, true);
  }
}

void RQ_NiuNiuCards::showChooseCard(int index) {
  engine::Widget* c = card(0, index);
  if (!c || index < 0 || index > 4) return;
  // Sets the height from the first own card's place instead of adding to it, so repeating the call
  // does not raise the card further.
  c->setPosition({c->getPosition().x, laidOut(0, 0).y + kLift});
  flags_[index] = 1;
  if (data_->selection.size() < 5) data_->selection.resize(5, 0);
  data_->selection[index] = 1;
}

void RQ_NiuNiuCards::finishPinPai(int pos) {
  if (!niuniu::isPosition(pos)) return;
  for (int index = 0; index < 5; ++index) {
    engine::Widget* c = card(pos, index);
    if (!c) continue;
    showBack(c);
    // Only the own hand shrinks and moves to the finished row; the other hands turn to their backs
    // where they lie.
    if (pos == 0) {
      c->stopAllActions();
      c->setScale(kOtherScale);
      c->setPosition(layout_->convertToNodeSpace(finished_[index]));
      c->setTouchEnabled(true);
    }
  }
  changeFillCardState(pos, true);
}

void RQ_NiuNiuCards::openCardByPos(int pos) {
  if (!niuniu::isPosition(pos)) return;
  const int type = data_->cardTypes[pos];
  // Has to run before the hand is read below: it may reorder the cards so that the bull's three
  // come first.
  data_->sortPlayerCardByNiuNiu(pos);
  changeFillCardState(pos, false);
  const std::vector<int>& hand = data_->hand(pos);
  for (int index = 0; index < 5; ++index) {
    engine::Widget* c = card(pos, index);
    if (!c) continue;
    c->setVisible(true);
    if (index >= static_cast<int>(hand.size())) break;
    showFace(c, hand[index]);
    if (pos == 0) c->setTouchEnabled(false);
    // With a bull, cards 0 to 2 go 8 to the left and cards 3 and 4 go 8 to the right, which widens
    // the gap between them by 16. The shift counts from the current place, so the cards must be
    // laid out afresh before the next opening.
    if (type != niuniu::kNoBull) c->setPosition(c->getPosition() + Vec2{index < 3 ? -kOpenShift : kOpenShift, 0});
  }
}

void RQ_NiuNiuCards::hideCardByPos(int pos) {
  if (!niuniu::isPosition(pos)) return;
  for (int index = 0; index < 5; ++index) {
    engine::Widget* c = card(pos, index);
    if (!c) continue;
    showBack(c);
    niuniu::show(c, false, false);
  }
  changeFillCardState(pos, false);
}

void RQ_NiuNiuCards::changeFillCardState(int pos, bool visible) {
  if (niuniu::isPosition(pos)) niuniu::show(child("card" + std::to_string(pos) + "_fill"), visible);
}

// Takes the place of the position's "fill" widget; a bad position or an absent widget gives the
// zero point.
engine::Vec2 RQ_NiuNiuCards::getCardPos(int pos) const {
  engine::Widget* fill = niuniu::isPosition(pos) ? child("card" + std::to_string(pos) + "_fill") : nullptr;
  return fill ? fill->getPosition() : Vec2{};
}

void RQ_NiuNiuCards::resetView() {
  for (int pos = 0; pos < 5; ++pos) {
    for (int index = 0; index < 5; ++index) {
      engine::Widget* c = card(pos, index);
      if (!c) continue;
      // Must come before the cards are put back, or a deal still running would go on moving and
      // turning them.
      c->stopAllActions();
      showBack(c);
      c->setPosition(laidOut(pos, index));
      c->setScale(pos == 0 ? kOwnScale : kOtherScale);
      niuniu::show(c, false, false);
    }
    changeFillCardState(pos, false);
  }
  // Clears only the view's record; the selection in the data manager is emptied by its own
  // resetCardState.
  for (int& flag : flags_) flag = 0;
}
