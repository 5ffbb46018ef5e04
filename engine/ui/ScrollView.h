#pragma once

#include <deque>

#include "engine/ui/DragLayout.h"

namespace engine {

/// A clipped window onto a larger inner container, dragged with the finger and gliding after a fling. Each frame
/// the glide moves by its speed and the speed falls by a tenth, until it is below half a point a frame. Children go
/// to the inner container. A drag that begins on a button inside takes the touch over once it passes 10 points, and
/// the button hears a cancel.
class ScrollView : public DragLayout {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };
  static constexpr float kDragThreshold = 10;
  static constexpr float kFriction = 0.9f;
  static constexpr float kWheelStep = 40;

  static ScrollView* create();

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  /// Never smaller than the view; the distance scrolled from the top is kept.
  void setInnerContainerSize(Size size);
  Size getInnerContainerSize() const { return inner_->getContentSize(); }
  Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertia_; }
  bool isGliding() const { return gliding_; }
  bool isDragging() const { return dragging_; }

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  /// 0 shows the top, 100 the bottom.
  void jumpToPercentVertical(float percent);

  using Layout::addChild;
  void addChild(Node* child, int z) override;
  void removeAllChildren(bool cleanup = true) override;

  void onTouchBegan(Vec2 world) override;
  void onTouchMoved(Vec2 world) override;
  bool interceptTouch(TouchEventType type, Widget* sender, Vec2 world) override;
  /// One notch moves 40 points: up shows what is above.
  bool scrollWheel(float delta) override;

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void copyClonedWidgetChildren(const Widget* source) override;
  void onSizeChanged() override;
  bool movesX() const { return direction_ == Direction::Horizontal || direction_ == Direction::Both; }
  bool movesY() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }
  /// The lowest and highest positions of the inner container.
  Rect limits() const;
  void moveInnerTo(Vec2 position);

 private:
  void startDrag(Vec2 world);
  void dragTo(Vec2 world);
  void letGo() override;
  void step() override;

  Direction direction_ = Direction::Vertical;
  bool bounce_ = true;
  bool inertia_ = true;
  bool dragging_ = false;
  bool pending_ = false;
  bool gliding_ = false;
  Vec2 pressedAt_;
  Vec2 lastWorld_;
  Vec2 velocity_;
  uint64_t frame_ = 0;
  std::deque<std::pair<uint64_t, Vec2>> samples_;
};

}  // namespace engine
