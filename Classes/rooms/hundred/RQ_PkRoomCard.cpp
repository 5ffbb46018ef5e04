/*
 * Deals, turns and clears the six cards of two hands by running action sequences on the layout's
 * widgets. init records each card's home, sendNewCard flies the backs there, openTwoCard stores a
 * hand and turns two of its cards, and openLastCardAndType turns the third and ends with the
 * badge. openTwoCard has to come first for a hand, because the third card's value is read from
 * what it stored. A card's tag carries its number to showFace.
 */
#include "rooms/hundred/RQ_PkRoomCard.h"

#include <functional>
#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/ui/ImageView.h"
#include "rooms/hundred/RedBlackCards.h"

namespace {

using engine::Vec2;
using engine::Widget;

constexpr const char* kBack = "card_back.png";
constexpr const char* kFront = "zjh_room/poker1/card_front.png";
constexpr const char* kBadge = "douniu_dh_bu_lanse.png";
constexpr int kDealEffect = 41;
constexpr float kDealScale = 0.8f;
constexpr float kStep = 0.5f;
constexpr float kSpin = 720;
constexpr float kTurn = 0.5f;
constexpr float kZoomScale = 3;
constexpr float kZoomPause = 0.2f;
constexpr float kZoomTurn = 0.25f;
constexpr float kShownPause = 0.5f;

engine::ImageView* image(Widget* w) { return dynamic_cast<engine::ImageView*>(w); }

}  // namespace

bool RQ_PkRoomCard::init(Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  layout_->setTouchEnabled(false);
  for (int n = 0; n < kCards; ++n) {
    Widget* c = card(n);
    if (!c) continue;
    c->setVisible(false);
    if (Widget* face = kit::widget(c, "type")) face->setVisible(false);
    // Homes are taken in world space while the cards still lie where the layout put them; later
    // moves convert them back with local.
    homes_[static_cast<std::size_t>(n)] = c->convertToWorldSpaceAR({});
  }
  for (int area : {0, 1}) {
    if (Widget* b = badge(area)) b->setVisible(false);
  }
  return true;
}

Widget* RQ_PkRoomCard::card(int number) const {
  if (number < 0 || number >= kCards) return nullptr;
  return kit::widget(layout_, "card" + std::to_string(number));
}

Widget* RQ_PkRoomCard::badge(int area) const { return kit::widget(layout_, area == 1 ? "bcard_type" : "rcard_type"); }

int RQ_PkRoomCard::cardOf(int number) const {
  if (number < 0 || number >= kCards) return 0;
  // Cards 0-2 read the black hand and 3-5 the red one, so card 4 shows red_[1].
  const std::array<int, 3>& hand = number < 3 ? black_ : red_;
  return hand[static_cast<std::size_t>(number % 3)];
}

// Positions and MoveTo targets count in the parent's space, so each world point passes through
// here first.
Vec2 RQ_PkRoomCard::local(Widget* c, Vec2 world) const {
  engine::Node* parent = c->getParent();
  return parent ? parent->convertToNodeSpace(world) : world;
}

// Changes pictures and visibility only; position, scale and opacity are set again by the animated
// deal.
void RQ_PkRoomCard::reset() {
  for (int n = 0; n < kCards; ++n) {
    Widget* c = card(n);
    if (!c) continue;
    c->setVisible(false);
    if (engine::ImageView* back = image(c)) back->loadTexture(kBack, engine::ImageSource::Frame);
    if (Widget* face = kit::widget(c, "type")) face->setVisible(false);
  }
  for (int area : {0, 1}) {
    if (Widget* b = badge(area)) b->setVisible(false);
  }
}

void RQ_PkRoomCard::sendNewCard(bool animated) {
  if (!animated) {
    for (int n = 0; n < kCards; ++n) {
      if (Widget* c = card(n)) c->setVisible(true);
    }
    return;
  }
  for (int area : {0, 1}) {
    if (Widget* b = badge(area)) b->setVisible(false);
  }
  for (int n = 0; n < kCards; ++n) {
    Widget* c = card(n);
    if (!c) continue;
    // The backs start in a row 30 apart: card 0 at x 567, card 5 at x 717, both at y 434.
    const Vec2 from{kDealFrom.x + kDealStep * static_cast<float>(n), kDealFrom.y};
    // Moves left from an earlier opening would pull against the new deal.
    c->stopAllActions();
    c->setScale(kDealScale);
    c->setRotation(0);
    c->setOpacity(0);
    c->setVisible(true);
    c->setPosition(local(c, from));
    if (engine::ImageView* back = image(c)) back->loadTexture(kBack, engine::ImageSource::Frame);
    if (Widget* face = kit::widget(c, "type")) face->setVisible(false);
    // Takes 1.5 seconds: half a second to fade in while dropping 30 points, half a second of rest,
    // then half a second home with two full turns (720 degrees), growing from 0.8 to full size.
    c->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(kStep),
                              engine::MoveTo::create(kStep, local(c, from - Vec2{0, kDealDrop}))),
        engine::DelayTime::create(kStep),
        engine::CallFunc::create(std::function<void()>([] { RQ_Sound::playGameEffect(kDealEffect, 0); })),
        engine::Spawn::create(engine::RotateBy::create(kStep, kSpin),
                              engine::MoveTo::create(kStep, local(c, homes_[static_cast<std::size_t>(n)])),
                              engine::ScaleTo::create(kStep, 1))));
  }
}

// Finds the card's value by its tag, so the opening methods set the tag before they come here.
void RQ_PkRoomCard::showFace(Widget* c, bool withSound) {
  if (withSound) RQ_Sound::playGameEffect(kDealEffect, 0);
  if (engine::ImageView* front = image(c)) front->loadTexture(kFront);
  if (auto* face = kit::widget<engine::ImageView>(c, "type")) {
    face->loadTexture(hundred::red_black::cardFace(cardOf(c->getTag())));
    face->setVisible(true);
  }
}

void RQ_PkRoomCard::openCard(Widget* c, bool animated) {
  if (!animated) return showFace(c, false);
  // The height is held through both scalings, so only the width changes and the card seems to turn
  // about its upright axis.
  const float height = c->getScaleY();
  // The picture changes while the width is 0, when the swap can't be seen.
  c->runAction(
      engine::Sequence::create(engine::ScaleTo::create(kTurn, 0, height),
                               engine::CallFunc::create(std::function<void()>([this, c] { showFace(c, true); })),
                               engine::ScaleTo::create(kTurn, 1, height)));
}

// All three values are kept although two cards turn now: the third is read later through cardOf.
void RQ_PkRoomCard::openTwoCard(int area, int c0, int c1, int c2, bool animated) {
  if (area != 0 && area != 1) return;
  (area == 1 ? black_ : red_) = {c0, c1, c2};
  // Area 1 turns cards 0 and 1, area 0 turns cards 3 and 4.
  for (int n = firstCard(area); n < firstCard(area) + 2; ++n) {
    Widget* c = card(n);
    if (!c) continue;
    c->setTag(n);
    c->setVisible(true);
    openCard(c, animated);
  }
}

void RQ_PkRoomCard::openLastCardAndType(int area, int type, float delay, bool animated, int flag) {
  if (area != 0 && area != 1) return;
  (area == 1 ? blackType_ : redType_) = type;
  (area == 1 ? blackFlag_ : redFlag_) = flag;
  // Card 2 for black, card 5 for red.
  const int n = firstCard(area) + 2;
  Widget* c = card(n);
  if (!c) return;
  c->setTag(n);
  c->setVisible(true);
  if (!animated) return showFace(c, false);
  const Vec2 home = local(c, homes_[static_cast<std::size_t>(n)]);
  const Vec2 zoom = local(c, kZoomAt);
  // After the delay the steps take 0.5 + 0.2 + 0.25 + 0.25 + 0.5 + 0.5 = 2.2 seconds, which is
  // kLastCardTime; a changed step needs that constant changed too. The height stays at the zoom
  // scale while the card turns, and shrinks only on the way home.
  c->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create(std::function<void()>([this, c] { raiseHand(c); })),
      engine::Spawn::create(engine::MoveTo::create(kStep, zoom), engine::ScaleTo::create(kStep, kZoomScale)),
      engine::DelayTime::create(kZoomPause), engine::ScaleTo::create(kZoomTurn, 0, kZoomScale),
      engine::CallFunc::create(std::function<void()>([this, c] { showFace(c, true); })),
      engine::ScaleTo::create(kZoomTurn, kZoomScale, kZoomScale), engine::DelayTime::create(kShownPause),
      engine::Spawn::create(engine::MoveTo::create(kStep, home), engine::ScaleTo::create(kStep, 1)),
      engine::CallFunc::create(std::function<void()>([this, n] { showBadge(n); }))));
}

void RQ_PkRoomCard::raiseHand(Widget* c) {
  // The opened card passes over the other hand.
  for (int n : {0, 3}) {
    // Cards 0 and 3 stand for the two hands. Both parents drop to 0 first, so a hand raised
    // earlier does not stay level with the new one.
    if (Widget* first = card(n); first && first->getParent()) first->getParent()->setLocalZOrder(0);
  }
  if (c->getParent()) c->getParent()->setLocalZOrder(1);
}

void RQ_PkRoomCard::showBadge(int number) {
  // Only the third cards come here, so any number but 2 means card 5, the red hand.
  const int area = number == 2 ? 1 : 0;
  Widget* b = badge(area);
  if (!b) return;
  if (engine::ImageView* plate = image(b)) plate->loadTexture(kBadge, engine::ImageSource::Frame);
  // A type without a name leaves the label's text as it was, and the badge shows all the same.
  if (const auto name = hundred::red_black::handTypeName(handType(area))) kit::setText(b, "label", *name);
  b->setVisible(true);
}
