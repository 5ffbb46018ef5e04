#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
class Layer;
class Touch;
}  // namespace engine

/// A PPL card: the shared ones, the placed ones and the hand's, which alone can be dragged.
class RQ_P_Card : public engine::Sprite {
 public:
  static constexpr float kScale = 1.36f;

  static RQ_P_Card* create(int value, bool movable);
  bool init(int value, bool movable);
  void setNormalValue(int value);
  bool isCanMoves() const { return movable; }
  bool isContain(engine::Vec2 point) const;

  bool movable = false;
  int value = 0;
  int rank = 0;
  bool inHand = false;
};

/// The PPL card board: three shared cards, six slots a side, and the own hand of up to four cards, one of which the
/// player drags onto a free slot of his own. A drop reports 21 to the room.
class RQ_PPLCard : public engine::Node {
 public:
  enum Code : int { kPlaced = 21 };

  bool init(engine::Widget* layout);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    result_ = {target, selector};
  }

  void reset();
  void addZhongCard(const std::vector<int>& values);
  void addOkCard(int uid, int index, int value);
  void addRandCard(int uid, const std::vector<int>& values);
  void removeRandCard();
  void ccTouchBegan(engine::Vec2 location);
  void ccTouchMoved(engine::Vec2 location);
  void ccTouchEnded(engine::Vec2 location);
  int getCanMoveIndex(engine::Vec2 point) const;
  /// Bound to no widget.
  void touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void syCallback(engine::Node*) {}
  void rmCallback(engine::Node* node) { node->removeFromParent(true); }

  int placedSlot() const { return placedSlot_; }
  int placedValue() const { return placedValue_; }
  const std::vector<RQ_P_Card*>& hand() const { return hand_; }
  bool slotTaken(int slot) const { return slot >= 0 && slot < 6 && taken_[slot] != 0; }
  const std::vector<engine::Vec2>& ownSlots() const { return ownSlots_; }
  const std::vector<engine::Vec2>& otherSlots() const { return otherSlots_; }

 private:
  RQ_P_Card* fixedCard(int value, engine::Vec2 at);

  engine::Widget* layout_ = nullptr;
  engine::Node* cards_ = nullptr;
  engine::Callback<void(int)> result_;
  std::vector<engine::Vec2> shared_;
  std::vector<engine::Vec2> handPlaces_;
  std::vector<RQ_P_Card*> hand_;
  int taken_[6] = {};
  int dragged_ = -1;
  engine::Armature* placing_ = nullptr;
  int placedSlot_ = -1;
  int placedValue_ = -1;
  bool handPresent_ = false;
  std::vector<engine::Vec2> otherSlots_;
  std::vector<engine::Vec2> ownSlots_;
};
