/*
 * Scrolls by moving an inner container that holds the children, within the range that limits
 * gives. A touch on the view, or one taken over from a child, starts a drag; dragTo moves the
 * container and records samples, and letGo turns those into a velocity. After that, step glides
 * the container or brings it back from past an end. Both the samples and the velocity are measured
 * in the frames that step counts.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace engine {

namespace {
constexpr uint64_t kVelocityFrames = 3;

float clampTo(float value, float low, float high) { return std::max(low, std::min(value, high)); }
}  // namespace

ScrollView* ScrollView::create() { return createWith<ScrollView>(); }

void ScrollView::addChild(Node* child, int z) {
  // The inner container itself has to become a direct child; anything added later goes inside it.
  if (!inner_ || child == inner_.get()) {
    Layout::addChild(child, z);
  } else {
    inner_->addChild(child, z);
  }
}

void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

Rect ScrollView::limits() const {
  const Size view = getContentSize(), inner = inner_->getContentSize();
  const float minX = std::min(0.f, view.width - inner.width), minY = std::min(0.f, view.height - inner.height);
  // The highest position is 0 on both axes. With a view 200 high and content 500 high, y runs from
  // -300, which shows the top, to 0, which shows the bottom. Content smaller than the view leaves
  // no room to move.
  return {minX, minY, -minX, -minY};
}

void ScrollView::moveInnerTo(Vec2 position) { inner_->setPosition(position); }

// Never makes the container smaller than the view. The height hidden above the top edge is carried
// over: in a view of 200, content of 500 at y -250 hides 50, so growing to 600 moves it to -350,
// which still hides 50.
void ScrollView::setInnerContainerSize(Size size) {
  const Size view = getContentSize();
  const Size old = inner_->getContentSize();
  size = {std::max(size.width, view.width), std::max(size.height, view.height)};
  // Keep what shows at the top left where it is.
  const float aboveTop = inner_->getPositionY() + old.height - view.height;
  inner_->setContentSize(size);
  const Rect range = limits();
  moveInnerTo({clampTo(inner_->getPositionX(), range.minX(), range.maxX()),
               clampTo(view.height - size.height + std::max(aboveTop, 0.f), range.minY(), range.maxY())});
}

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  // Setting the same size again enlarges the container if the view outgrew it and brings its
  // position back into range.
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// Since y points up, the top shows at the lowest y, but the left shows at the highest x.
void ScrollView::jumpToTop() { moveInnerTo({inner_->getPositionX(), limits().minY()}); }
void ScrollView::jumpToBottom() { moveInnerTo({inner_->getPositionX(), limits().maxY()}); }
void ScrollView::jumpToLeft() { moveInnerTo({limits().maxX(), inner_->getPositionY()}); }
void ScrollView::jumpToRight() { moveInnerTo({limits().minX(), inner_->getPositionY()}); }

void ScrollView::jumpToPercentVertical(float percent) {
  const Rect range = limits();
  // 0 is the top and 100 the bottom: with a range of -300 to 0, 25 percent gives -225.
  moveInnerTo({inner_->getPositionX(), range.minY() + range.size.height * clampTo(percent, 0, 100) / 100});
}

void ScrollView::startDrag(Vec2 world) {
  dragging_ = true;
  gliding_ = false;
  lastWorld_ = world;
  samples_.clear();
  // The starting position is the first sample, so even a drag of a single move has something to
  // measure from.
  samples_.emplace_back(frame_, inner_->getPosition());
}

void ScrollView::dragTo(Vec2 world) {
  if (!dragging_) return;
  // Both points are converted, so the content follows the finger even when the view is scaled.
  const Vec2 delta = convertToNodeSpace(world) - convertToNodeSpace(lastWorld_);
  lastWorld_ = world;
  const Rect range = limits();
  auto along = [&](float at, float by, float low, float high) {
    float next = at + by;
    if (next < low || next > high) {
      // Past an end the content follows at half the pace when it may bounce, and not at all otherwise.
      next = bounce_ ? at + by / 2 : clampTo(next, low, high);
    }
    return next;
  };
  Vec2 at = inner_->getPosition();
  if (movesX()) at.x = along(at.x, delta.x, range.minX(), range.maxX());
  if (movesY()) at.y = along(at.y, delta.y, range.minY(), range.maxY());
  moveInnerTo(at);
  // Samples more than three frames old are dropped, so the speed reflects the end of the drag: at
  // frame 10 one from frame 6 goes and one from 7 stays. Two are kept in any case.
  samples_.emplace_back(frame_, at);
  while (samples_.size() > 2 && samples_.front().first + kVelocityFrames < frame_) samples_.pop_front();
}

void ScrollView::letGo() {
  if (!dragging_) return;
  dragging_ = false;
  if (!inertia_ || samples_.empty()) return;
  const auto& [since, from] = samples_.front();
  // At least 1, as a drag can start and end within one frame. Counting up to the current frame
  // also makes a held finger slow the result: 30 units over 3 frames give 10 a frame, but only 1
  // if let go after 30.
  const float frames = static_cast<float>(std::max<uint64_t>(1, frame_ - since));
  velocity_ = (inner_->getPosition() - from) / frames;
  gliding_ = velocity_.length() >= 1;
}

void ScrollView::onTouchBegan(Vec2 world) {
  Layout::onTouchBegan(world);
  if (direction_ != Direction::None) startDrag(world);
}

void ScrollView::onTouchMoved(Vec2 world) {
  Layout::onTouchMoved(world);
  dragTo(world);
}

bool ScrollView::interceptTouch(TouchEventType type, Widget*, Vec2 world) {
  if (!isTouchEnabled() || direction_ == Direction::None) return false;
  switch (type) {
    case TouchEventType::Began:
      pending_ = true;
      pressedAt_ = world;
      // Touching a child stops a running glide at once, before it is known whether a drag follows.
      gliding_ = false;
      return false;
    case TouchEventType::Moved: {
      if (!pending_) return false;
      const Vec2 moved = world - pressedAt_;
      const float along = direction_ == Direction::Vertical     ? std::abs(moved.y)
                          : direction_ == Direction::Horizontal ? std::abs(moved.x)
                                                                : moved.length();
      if (along <= kDragThreshold) return false;
      pending_ = false;
      // Starts at the present point, so the distance used up by the threshold does not make the
      // content jump.
      startDrag(world);
      return true;
    }
    default: pending_ = false; return false;
  }
}

bool ScrollView::scrollWheel(float delta) {
  if (direction_ == Direction::None) return false;
  gliding_ = false;
  const Rect range = limits();
  Vec2 at = inner_->getPosition();
  if (movesY()) {
    // A positive delta goes towards the top, or towards the left in a view that does not move
    // vertically. The wheel stops at the ends even when the view may bounce.
    at.y = clampTo(at.y - delta * kWheelStep, range.minY(), range.maxY());
  } else {
    at.x = clampTo(at.x + delta * kWheelStep, range.minX(), range.maxX());
  }
  moveInnerTo(at);
  return true;
}

void ScrollView::step() {
  // Counted during drags too, because the samples are dated by it.
  ++frame_;
  if (dragging_) return;
  const Rect range = limits();
  Vec2 at = inner_->getPosition();
  if (gliding_) {
    at += velocity_;
    velocity_ = velocity_ * kFriction;
    const Vec2 clamped{clampTo(at.x, range.minX(), range.maxX()), clampTo(at.y, range.minY(), range.maxY())};
    // Reaching an end stops the glide there without a bounce, and so does a speed below half a
    // unit a frame.
    if (!(clamped == at) || velocity_.length() < 0.5f) gliding_ = false;
    moveInnerTo(clamped);
    return;
  }
  // Pulled past an end: come back a third of the way each frame.
  const Vec2 home{clampTo(at.x, range.minX(), range.maxX()), clampTo(at.y, range.minY(), range.maxY())};
  if (home == at) return;
  // From 30 past the end the next stops are 20 and about 13.3; within half a unit it snaps home,
  // which lets the check above end the motion.
  Vec2 next = home + (at - home) * (2.f / 3);
  if ((next - home).length() < 0.5f) next = home;
  moveInnerTo(next);
}

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copyOwnProperties(const Widget* source) {
  Layout::copyOwnProperties(source);
  auto* from = static_cast<const ScrollView*>(source);
  direction_ = from->direction_;
  bounce_ = from->bounce_;
  inertia_ = from->inertia_;
  setInnerContainerSize(from->getInnerContainerSize());
  // Comes after the size, because setting that recomputes the position.
  moveInnerTo(from->getInnerContainerPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget* source) {
  auto* from = static_cast<const ScrollView*>(source);
  // Reads the inner container, where the children really are. Nodes that are not widgets are not
  // cloned.
  for (Node* child : from->inner_->getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) addChild(widget->clone(), widget->getLocalZOrder());
  }
}

}  // namespace engine
