#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "rooms/niuniu/NiuNiuPanel.h"

/// The five hands of the NiuNiu table on "card_root": dealt with animation or placed at once, the own cards turned
/// face up, lifted and lowered while the player arranges his bull, shown as finished, and opened with the bull's
/// three cards apart from the other two. Taps on own cards report 16 to 20; the end of the own fifth card's flip 42.
class RQ_NiuNiuCards : public NiuNiuPanel {
 public:
  static constexpr int kFirstOwnCard = 16;
  static constexpr int kLastCardFlipped = 42;
  static constexpr float kOtherScale = 0.26f;
  static constexpr float kOwnScale = 0.45f;
  static constexpr float kFlightScale = 0.2f;
  static constexpr float kLift = 30;

  static RQ_NiuNiuCards* create(engine::Widget* layout, RQ_NiuNiuDataManager* data);
  bool init(engine::Widget* layout, RQ_NiuNiuDataManager* data);

  void beginFaPaiWithAnim(int pos, float delay, int faceUp);
  void beginFaPaiWithoutAnim(int pos, int faceUp);
  void beginFaLastCardWithAnim(int pos, float delay, int first);
  void beginFaLastCardWithoutAnim(int pos, int first);
  void changeCardState(int index);
  void showChooseCard(int index);
  void finishPinPai(int pos);
  void openCardByPos(int pos);
  void hideCardByPos(int pos);
  void changeFillCardState(int pos, bool visible);
  engine::Vec2 getCardPos(int pos) const;
  void resetView();

  /// Whether own card `index` is lifted, as the view keeps it.
  bool lifted(int index) const { return index >= 0 && index < 5 && flags_[index] == 1; }

 private:
  engine::Widget* card(int pos, int index) const;
  engine::Vec2 laidOut(int pos, int index) const { return places_[pos * 5 + index]; }
  void touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  /// The back or the face of own card `index`; the face takes touches.
  void showBack(engine::Widget* card);
  void showFace(engine::Widget* card, int cardValue);
  /// The middle of a flip: the own card whose tag is given turns face up.
  void flipMiddle(engine::Node* card);
  void setLifted(int index, bool lifted);

  std::vector<engine::Vec2> places_;
  std::vector<engine::Vec2> finished_;
  int flags_[5] = {};
};

/// The crazy-NiuNiu table's cards behave alike.
using RQ_FKDNCards = RQ_NiuNiuCards;
