#pragma once

#include <array>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// The five hands of the hundred-player bull table on the layout's "card": "seat_0" to "seat_3" the areas,
/// "seat_4" the banker. It deals them face down, turns one face up with its card-type label and voice, and clears
/// them; the room tells it when.
class RQ_AllKillCard : public engine::Node {
 public:
  static constexpr int kHands = 5;
  static constexpr int kCards = 5;

  static RQ_AllKillCard* create(engine::Widget* layout);
  bool init(engine::Widget* layout);

  /// The five hands face down, flying from the deal origin with the deal sound, or at once.
  void sendCard(bool animated);
  /// Hand `seat` (0 to 4) face up; `result` 1 the area won, 0 it lost, anything else the banker's label.
  void showCard(int seat, const std::vector<int>& cards, int cardType, int result, bool withSound);
  void playCardTypeAnim(int seat, int cardType, int result);
  void removeAllCardTypeAnim();
  void reset();

  /// The label movement of a card type by the hand's result; null outside types 1 to 14.
  static const char* typeMovement(int cardType, int result);

 private:
  engine::Widget* hand(int seat) const;
  engine::Widget* card(int seat, int index) const;
  void dealSound(float delay);

  engine::Widget* layout_ = nullptr;
  std::array<engine::Vec2, kHands * kCards> homes_{};
  engine::Vec2 dealOrigin_{};
  float cardScale_ = 1;  // the layout's: a turn narrows and widens the card about it
  std::array<engine::RefPtr<engine::Armature>, kHands> labels_{};
};

/// The dragon-tiger room's card view, which nothing creates: that room turns its two cards on its table effects.
/// It keeps its layout, untouchable, and a selector.
class RQ_LhdCard : public engine::Node {
 public:
  static RQ_LhdCard* create(engine::Widget* layout) { return engine::createWith<RQ_LhdCard>(layout); }
  bool init(engine::Widget* layout) {
    if (!layout) return false;
    layout_ = layout;
    layout_->setTouchEnabled(false);
    return true;
  }
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }

 private:
  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> selector_;
};
