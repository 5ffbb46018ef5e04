#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// The two hands of the red-black room on the layout's "card_root": cards 0-2 the black hand on the left, 3-5 the
/// red hand on the right, the third card of each (2 and 5) opened last, large at the centre, with the hand's type on
/// a badge under it. Areas as in the round: 0 red, 1 black. The room drives it; it decides nothing.
class RQ_PkRoomCard : public engine::Node {
 public:
  static constexpr int kCards = 6;
  /// Where the backs start from at the deal, and how far apart; where a third card is opened.
  static constexpr engine::Vec2 kDealFrom{567, 434};
  static constexpr float kDealStep = 30;
  static constexpr float kDealDrop = 30;
  static constexpr engine::Vec2 kZoomAt{640, 389};
  /// From the start of a third card's opening to its badge, after its delay.
  static constexpr float kLastCardTime = 2.2f;

  static RQ_PkRoomCard* create(engine::Widget* layout) { return engine::createWith<RQ_PkRoomCard>(layout); }
  bool init(engine::Widget* layout);

  void reset();
  /// The six backs, dealt from the middle of the table; not animated, they only show as they are.
  void sendNewCard(bool animated);
  /// Keeps the area's hand and turns its first two cards.
  void openTwoCard(int area, int c0, int c1, int c2, bool animated);
  /// Opens the area's third card and then shows the hand's type; not animated, the face at once and no badge.
  void openLastCardAndType(int area, int type, float delay, bool animated, int flag);

  /// The card of number 0-5, for the tests.
  engine::Widget* card(int number) const;
  engine::Widget* badge(int area) const;
  /// The card integer that a card number shows: its hand, and its place in it.
  int cardOf(int number) const;
  int handType(int area) const { return area == 1 ? blackType_ : redType_; }
  int resultFlag(int area) const { return area == 1 ? blackFlag_ : redFlag_; }

 private:
  /// The first card number of the area's hand.
  static int firstCard(int area) { return area == 1 ? 0 : 3; }
  engine::Vec2 local(engine::Widget* card, engine::Vec2 world) const;
  void showFace(engine::Widget* card, bool withSound);
  void openCard(engine::Widget* card, bool animated);
  void showBadge(int number);
  void raiseHand(engine::Widget* card);

  engine::Widget* layout_ = nullptr;
  std::array<engine::Vec2, kCards> homes_{};
  std::array<int, 3> black_{};
  std::array<int, 3> red_{};
  int blackType_ = 0;
  int redType_ = 0;
  int blackFlag_ = 0;
  int redFlag_ = 0;
};
