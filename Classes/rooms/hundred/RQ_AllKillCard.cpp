/*
 * Deals, turns over and labels the hands on the widgets of a ready layout. init records where each
 * card rests, its scale and the point the cards fly from, and sendCard and showCard depend on
 * these. homes_ is one flat row in dealing order, so whoever indexes it must follow kDealOrder,
 * while labels_ goes by seat. sendCard lays the cards face down, showCard turns one hand and puts
 * its label on, and reset hides the hands and takes the labels off.
 */
#include "rooms/hundred/RQ_AllKillCard.h"

#include <cstdio>
#include <functional>
#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ImageView.h"

namespace {

using engine::Vec2;

constexpr const char* kLabelFile = "brzjh_room/nn_dh_brc_dn_hs.ExportJson";
constexpr const char* kLabelArmature = "nn_dh_brc_dn_hs";
constexpr int kDealEffect = 41;
constexpr float kBurstStep = 0.03f;
constexpr float kCardStep = 0.06f;
constexpr float kHandPause = 0.25f;
constexpr float kDealFlight = 0.15f;
constexpr float kDealJump = 90;
constexpr float kTurnHalf = 0.11f;
constexpr float kTurnFace = 0.17f;
constexpr float kTurnNarrow = 0.2f;
constexpr int kVoiceSex = 2;
constexpr int kLastType = 14;
// The banker's hand first, then the areas.
constexpr int kDealOrder[RQ_AllKillCard::kHands] = {4, 0, 1, 2, 3};
// Indexed by seat, not by dealing order, and measured inside the hand's own node; the last entry
// is the banker's.
constexpr Vec2 kLabelPlaces[RQ_AllKillCard::kHands] = {{113, 70}, {156, 70}, {156, 70}, {156, 70}, {677, 644}};

}  // namespace

RQ_AllKillCard* RQ_AllKillCard::create(engine::Widget* layout) { return engine::createWith<RQ_AllKillCard>(layout); }

bool RQ_AllKillCard::init(engine::Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kLabelFile);
  layout_->setTouchEnabled(false);
  for (int seat = 0; seat < kHands; ++seat) {
    if (engine::Widget* node = hand(seat)) node->setTouchEnabled(false);
  }
  if (engine::Widget* bg = kit::widget(layout_, "bg")) {
    bg->setVisible(false);
    // The hidden "bg" serves as a marker for the start of the flight. Its place is kept in world
    // space because every hand converts it into its own.
    dealOrigin_ = bg->convertToWorldSpaceAR({});
  }
  int home = 0;
  for (int seat : kDealOrder) {
    // home also advances past a missing card, so the slots of the others stay aligned with the
    // walk in sendCard.
    for (int i = 0; i < kCards; ++i, ++home) {
      if (engine::Widget* c = card(seat, i)) {
        homes_[static_cast<std::size_t>(home)] = c->getPosition();
        // Read from the vertical scale, which a turn leaves alone, while the horizontal one is
        // narrowed on the way.
        cardScale_ = c->getScaleY();
      }
    }
  }
  return true;
}

engine::Widget* RQ_AllKillCard::hand(int seat) const { return kit::widget(layout_, "seat_" + std::to_string(seat)); }

engine::Widget* RQ_AllKillCard::card(int seat, int index) const {
  engine::Widget* node = hand(seat);
  return node ? kit::widget(node, "card" + std::to_string(index)) : nullptr;
}

// One burst is three plays 0.03 s apart: a delay of 0 gives 0, 0.03 and 0.06 s.
void RQ_AllKillCard::dealSound(float delay) {
  for (int i = 0; i < 3; ++i) {
    // The view is no node of the scene; its layout is, and keeps the timing.
    layout_->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay + kBurstStep * static_cast<float>(i)),
        engine::CallFunc::create(std::function<void()>([] { RQ_Sound::playGameEffect(kDealEffect, 0); }))));
  }
}

// timer is the start time of the next card. Cards leave 0.06 s apart and fly for 0.15 s, so
// flights overlap within a hand; a further 0.25 s separates the hands. Without animation the cards
// go straight to their places and no sound is played.
void RQ_AllKillCard::sendCard(bool animated) {
  float timer = 0;
  int home = 0;
  if (animated) dealSound(0);
  for (int h = 0; h < kHands; ++h) {
    const int seat = kDealOrder[h];
    engine::Widget* node = hand(seat);
    if (node) node->setVisible(true);
    for (int i = 0; i < kCards; ++i, ++home) {
      auto* c = dynamic_cast<engine::ImageView*>(card(seat, i));
      if (!c) continue;
      // A turn still under way could put the face on after the back is loaded, or leave the card
      // narrow; hence the stop and the restored width.
      c->stopAllActions();
      c->setScaleX(cardScale_);
      c->loadTexture("card_back.png", engine::ImageSource::Frame);
      if (engine::Widget* type = kit::widget(c, "type")) type->setVisible(false);
      const Vec2 place = homes_[static_cast<std::size_t>(home)];
      if (!animated) {
        c->setPosition(place);
        continue;
      }
      // node cannot be null here, because card() finds a card only through its hand.
      c->setPosition(node->convertToNodeSpace(dealOrigin_));
      c->runAction(engine::Sequence::create(engine::DelayTime::create(timer),
                                            engine::JumpTo::create(kDealFlight, place, kDealJump, 1)));
      timer += kCardStep;
    }
    // The last hand has no successor, so it needs neither a pause nor another burst.
    if (h < kHands - 1) {
      timer += kHandPause;
      if (animated) dealSound(timer);
    }
  }
}

// Types run from 1 to 14 and pick the entry one below: type 4 gives "nns" for result 1, "nnf" for
// 0 and "nnz" for any other result, which is the banker's set. A type out of range gives null, and
// so no label.
const char* RQ_AllKillCard::typeMovement(int cardType, int result) {
  static constexpr const char* kWon[] = {"wxns", "whns", "zds", "nns", "n9s", "n8s", "n7s",
                                         "n6s",  "n5s",  "n4s", "n3s", "n2s", "n1s", "mns"};
  static constexpr const char* kLost[] = {"wxnf", "whnf", "zdf", "nnf", "n9f", "n8f", "n7f",
                                          "n6f",  "n5f",  "n4f", "n3f", "n2f", "n1f", "mnf"};
  static constexpr const char* kBanker[] = {"wxnz", "whnz", "zdz", "nnz", "n9z", "n8z", "n7z",
                                            "n6z",  "n5z",  "n4z", "n3z", "n2z", "n1z", "mnz"};
  if (cardType < 1 || cardType > kLastType) return nullptr;
  const auto i = static_cast<std::size_t>(cardType - 1);
  return result == 1 ? kWon[i] : result == 0 ? kLost[i] : kBanker[i];
}

void RQ_AllKillCard::playCardTypeAnim(int seat, int cardType, int result) {
  if (seat < 0 || seat >= kHands) return;
  auto& label = labels_[static_cast<std::size_t>(seat)];
  // The old label goes before the checks below, so an unknown type also clears what the seat
  // showed.
  if (label) label->removeFromParent();
  label = nullptr;
  engine::Widget* node = hand(seat);
  // Seat 4 is the banker's: -1 selects the banker's set whatever result was passed.
  const char* movement = typeMovement(cardType, seat == 4 ? -1 : result);
  if (!node || !movement) return;
  engine::Armature* armature = engine::Armature::create(kLabelArmature);
  if (!armature) return;
  armature->setPosition(kLabelPlaces[seat]);
  node->addNode(armature, 10);
  armature->getAnimation()->play(movement);
  label = armature;
}

// With too few cards, or without the hand's node, nothing is touched and no voice is heard. Extra
// cards are ignored.
void RQ_AllKillCard::showCard(int seat, const std::vector<int>& cards, int cardType, int result, bool withSound) {
  engine::Widget* node = hand(seat);
  if (!node || cards.size() < kCards) return;
  // The voices are numbered the other way round from the types: type 1 plays 13 and type 14 plays
  // 0.
  if (withSound && cardType >= 1 && cardType <= kLastType) RQ_Sound::playNiuNiuEffect(kVoiceSex, kLastType - cardType);
  playCardTypeAnim(seat, cardType, result);
  node->setVisible(true);
  std::size_t home = 0;
  // Finds the hand's first slot in homes_: seat 4 is dealt first and starts at 0, seat 0 at
  // kCards, and seat 2, dealt fourth, at 3 * kCards.
  for (int h = 0; h < kHands && kDealOrder[h] != seat; ++h) home += kCards;
  for (int i = 0; i < kCards; ++i) {
    auto* c = dynamic_cast<engine::ImageView*>(card(seat, i));
    if (!c) continue;
    const int value = cards[static_cast<std::size_t>(i)];
    // Cuts short a deal still in flight, so the card is put on its resting place by hand below.
    c->stopAllActions();
    c->setPosition(homes_[home + static_cast<std::size_t>(i)]);
    c->setVisible(true);
    c->setTag(value);
    c->runAction(engine::Sequence::create(engine::ScaleTo::create(kTurnHalf, kTurnNarrow * cardScale_, cardScale_),
                                          engine::ScaleTo::create(kTurnHalf, cardScale_, cardScale_)));
    // Runs beside the scaling as an action of its own. It belongs to the card, so stopping the
    // card's actions also cancels the change of face.
    c->runAction(engine::Sequence::create(engine::DelayTime::create(kTurnFace),
                                          engine::CallFunc::create(std::function<void()>([c, value] {
                                            c->loadTexture("zjh_room/poker1/card_front.png");
                                            auto* face = dynamic_cast<engine::ImageView*>(kit::widget(c, "type"));
                                            if (!face) return;
                                            char name[48];
                                            // The value goes into the name as two lower-case hex
                                            // digits: 5 gives card_05.png and 26 gives
                                            // card_1a.png.
                                            std::snprintf(name, sizeof name, "zjh_room/poker1/card_%02x.png", value);
                                            face->loadTexture(name);
                                            face->setVisible(true);
                                          }))));
  }
}

void RQ_AllKillCard::removeAllCardTypeAnim() {
  for (auto& label : labels_) {
    if (label) label->removeFromParent();
    // Clearing the entry lets this run again, or playCardTypeAnim follow, without removing the
    // same label twice.
    label = nullptr;
  }
}

// The cards keep their faces while hidden; it is sendCard that loads the backs again and shows the
// hands.
void RQ_AllKillCard::reset() {
  for (int seat = 0; seat < kHands; ++seat) {
    if (engine::Widget* node = hand(seat)) node->setVisible(false);
  }
  removeAllCardTypeAnim();
}
