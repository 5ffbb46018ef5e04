/*
 * Scrolls a grid of cells inside a clipping window. A touch picks the cell under it; once the
 * finger travels far enough it becomes a drag, moveXY shifts the container between its two ends,
 * and the release may turn into a glide that update slows down frame by frame. state_ tells these
 * phases apart and decides what the touch handlers and update do. Pulls past an end build up
 * signed values in edgeX_ and edgeY_, which set the glow and shrink again later. initView has to
 * run first, since the limits and the scroll bar are worked out from its sizes.
 */
#include "RQ_MyGUI/MyListView.h"

#include <algorithm>
#include <cmath>

#include "RQ_MyGUI/RQ_ClipLayer.h"
#include "RQ_MyGUI/base/HitTest.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace {
// Seconds the scroll bar takes to appear when a drag starts and to vanish once the list stops.
constexpr float kBarIn = 0.5f;
constexpr float kBarOut = 2.0f;

// Steps a glow value towards 0 and stops there whatever its sign: with a step of 10, 25 gives 15,
// while 4 and -7 both give 0.
int towardsZero(int value, int step) { return value > 0 ? std::max(0, value - step) : std::min(0, value + step); }
}  // namespace

MyListView* MyListView::create() { return engine::createWith<MyListView>(); }

bool MyListView::init() {
  if (!Layer::init()) return false;
  setContentSize({0, 0});
  return true;
}

// Anchored at the middle of its top edge, the picture hangs from the point where it is placed. It
// starts unseen because opacity carries the strength of the glow. A picture without a size keeps
// its scale, which avoids dividing by 0.
engine::Sprite* MyListView::edgeSprite(const char* image, float length, float depth) const {
  engine::Sprite* sprite = engine::Sprite::create(image ? image : "");
  if (!sprite) return nullptr;
  engine::Size size = sprite->getContentSize();
  sprite->setAnchorPoint({0.5f, 1});
  if (size.width > 0 && size.height > 0) sprite->setScale(length / size.width, depth / size.height);
  sprite->setOpacity(0);
  return sprite;
}

// Takes the touch level afresh, so a setTouchLevel call belongs after this one. The cells are
// rebuilt too: whatever an owner put into the old ones is gone and has to be added again.
void MyListView::initView(int viewW, int viewH, int cellW, int cellH, int rows, int cols, int mode, int edgeSize,
                          const char* edgeImage) {
  touchLevel_ = Level::getInstance()->getLevel();
  ready_ = true;
  viewW_ = viewW, viewH_ = viewH, cellW_ = cellW, cellH_ = cellH, rows_ = rows, cols_ = cols, mode_ = mode;
  edge_ = edgeSize;
  edgeImage_ = edgeImage ? edgeImage : "";
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0, 0});
  setContentSize({static_cast<float>(viewW), static_cast<float>(viewH)});

  // Built again, a list starts without the bar it had: the bar went with the old children.
  removeAllChildren(true);
  bar_ = nullptr;
  travel_ = 0;
  clip_ = RQ_ClipLayer::create(getContentSize());
  clip_->setPosition(0, 0);
  addChild(clip_, 0, kClipTag);
  container_ = engine::Layer::create();
  container_->setContentSize({static_cast<float>(cellW * cols), static_cast<float>(cellH * rows)});
  // minY() shows row 0 at the top: a view 300 high over 10 rows of 50 starts at -200, and the last
  // row is reached at 0.
  container_->setPosition(0, minY());
  clip_->addChild(container_);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      engine::Layer* cell = engine::Layer::create();
      cell->setContentSize({static_cast<float>(cellW), static_cast<float>(cellH)});
      // Heights count upwards, so row 0 gets the greatest one: with 3 rows of 50 it lies at 100
      // and row 2 at 0.
      cell->setPosition(static_cast<float>(c * cellW), static_cast<float>((rows - 1 - r) * cellH));
      container_->addChild(cell, 0, r * cols + c);
    }
  }

  float w = static_cast<float>(viewW), h = static_cast<float>(viewH), depth = static_cast<float>(edgeSize);
  // The middle in whole points, as the cells lie.
  const int middleX = viewW / 2, middleY = viewH / 2;
  float halfW = static_cast<float>(middleX), halfH = static_cast<float>(middleY);
  if (movesY()) {
    if (engine::Sprite* top = edgeSprite(edgeImage, w, depth)) {
      top->setPosition(halfW, h);
      clip_->addChild(top, 1, kTopEdgeTag);
    }
    if (engine::Sprite* bottom = edgeSprite(edgeImage, w, depth)) {
      // Mirrored about its top edge, so that it reaches up into the view.
      bottom->setScaleY(-bottom->getScaleY());
      bottom->setPosition(halfW, 0);
      clip_->addChild(bottom, 1, kBottomEdgeTag);
    }
  }
  if (movesX()) {
    if (engine::Sprite* left = edgeSprite(edgeImage, h, depth)) {
      // The quarter turn lays the picture's width along the side of the window, which is why its
      // length is the view's height.
      left->setRotation(-90);
      left->setPosition(0, halfH);
      clip_->addChild(left, 1, kLeftEdgeTag);
    }
    if (engine::Sprite* right = edgeSprite(edgeImage, h, depth)) {
      right->setRotation(90);
      right->setPosition(w, halfH);
      clip_->addChild(right, 1, kRightEdgeTag);
    }
  }
  state_ = kIdle;
  scheduleUpdate();
}

engine::Layer* MyListView::getItem(int index) const {
  return container_ ? container_->getChildByTag<engine::Layer>(index) : nullptr;
}

// A listener that is no counted object is held as a bare pointer, so it must outlive the list or
// be replaced by null first.
void MyListView::setListener(MyListViewListenner* listener) {
  listener_ = listener;
  auto* counted = dynamic_cast<engine::Ref*>(listener);
  listenerCounted_ = counted != nullptr;
  listenerLife_ = counted;
}

// The flag tells a listener that was never counted, which is returned as it is, from a counted one
// that has died; the weak reference is empty in both cases.
MyListViewListenner* MyListView::getListener() const {
  if (listenerCounted_ && !listenerLife_.get()) return nullptr;
  return listener_;
}

// The level is read here, so a later setTouchLevel has no effect until the list enters again.
void MyListView::onEnter() {
  registerTouches(-touchLevel_ - 1, true);
  Layer::onEnter();
}

void MyListView::onExit() {
  Layer::onExit();
  unregisterTouches();
}

// The point is taken into the container's space, so the cells' fixed positions can be compared
// with it however far the list has scrolled.
engine::Layer* MyListView::cellAt(engine::Touch* touch) const {
  if (!container_) return nullptr;
  engine::Vec2 point = container_->convertToNodeSpace(touch->getLocation());
  for (int index = 0; index < rows_ * cols_; ++index) {
    engine::Layer* cell = getItem(index);
    if (cell && cell->getBoundingBox().contains(point)) return cell;
  }
  return nullptr;
}

bool MyListView::ccTouchBegan(engine::Touch* touch) {
  if (!isVisible()) return false;
  if (!ready_) return true;
  if (!kit::touchInside(*this, *touch) || RQ_ZJHModel::getInstance()->listLock) return false;
  moved_ = false;
  last_ = touch->getLocation();
  // This also halts a glide still under way, since update does nothing in this state.
  state_ = kTouched;
  if (engine::Layer* cell = cellAt(touch)) {
    current_ = cell;
    // The press is reported late so that a drag begun within the delay does not show the cell as
    // pressed; dropCurrent cancels the waiting call.
    scheduleOnce(&MyListView::reportDown, kDownDelay);
  }
  return true;
}

void MyListView::reportDown(float) {
  engine::Layer* cell = current_.get();
  MyListViewListenner* listener = getListener();
  if (cell && listener) listener->ItemDown(cell->getTag());
}

// Forgets the cell before the listener runs. ItemUp is sent even when the delay had not run out,
// so a listener can get it without an ItemDown before it.
void MyListView::dropCurrent(bool up) {
  unschedule(&MyListView::reportDown);
  engine::Layer* cell = current_.get();
  current_.reset();
  MyListViewListenner* listener = getListener();
  if (up && cell && listener) listener->ItemUp(cell->getTag());
}

// The start point and frame count begin with the drag, not with the touch, so that the release
// speed covers the drag alone. Resetting last_ keeps the content from jumping by the distance that
// was needed to start.
void MyListView::startDrag(engine::Touch* touch, State state) {
  state_ = state;
  start_ = last_ = touch->getLocation();
  frames_ = 0;
  dropCurrent(true);
  scollbarbegin();
}

void MyListView::ccTouchMoved(engine::Touch* touch) {
  if (!ready_) return;
  if (!kit::touchInside(*this, *touch)) {
    // Leaving the window counts as letting go, so a drag does not go on outside it.
    ccTouchEnded(touch);
    return;
  }
  engine::Vec2 at = touch->getLocation();
  float dy = std::trunc(at.y - last_.y), dx = std::trunc(at.x - last_.x);
  // Either axis spoils the click: in a vertical list, 11 points sideways start no drag, yet the
  // release will not report ItemClick.
  if (std::abs(dy) > kDragThreshold || std::abs(dx) > kDragThreshold) moved_ = true;
  switch (state_) {
    case kTouched:
      if (movesY() && std::abs(dy) > kDragThreshold) {
        startDrag(touch, kDraggingY);
      } else if (movesX() && std::abs(dx) > kDragThreshold) {
        startDrag(touch, kDraggingX);
      }
      break;
    case kDraggingY:
      // last_ stays put for a small step, so slow movement adds up: two moves of 3 points do
      // nothing at first and then shift the list by 6.
      if (std::abs(dy) < kDragStep) break;
      moveXY(0, dy);
      last_ = at;
      break;
    case kDraggingX:
      if (std::abs(dx) < kDragStep) break;
      moveXY(dx, 0);
      last_ = at;
      break;
    default: break;
  }
}

void MyListView::ccTouchEnded(engine::Touch* touch) {
  if (!ready_) return;
  engine::Vec2 at = touch->getLocation();
  float x = getCurPositionX(), y = getCurPositionY();
  // A list resting at either end has nowhere to glide and goes idle at once. The exact comparisons
  // work because moveXY sets precisely 0 or the minimum when it clamps.
  if (state_ == kDraggingX && x != 0 && x != minX()) {
    frames_ = std::max(frames_, 1);
    // The speed is the drag's average in points per frame: 120 points over 12 frames give 10. A
    // drag released before any update counts as one frame, which avoids dividing by 0.
    speedX_ = (at.x - start_.x) / static_cast<float>(frames_);
    speedY_ = 0;
    state_ = kGlidingX;
  } else if (state_ == kDraggingY && y != 0 && y != minY()) {
    frames_ = std::max(frames_, 1);
    speedY_ = (at.y - start_.y) / static_cast<float>(frames_);
    speedX_ = 0;
    state_ = kGlidingY;
  } else {
    state_ = kIdle;
    scollbarend();
  }
  // Read before dropCurrent empties it. After a drag it is empty already, as startDrag has sent
  // the ItemUp, so neither report below is made.
  engine::Layer* cell = current_.get();
  MyListViewListenner* listener = getListener();
  bool click = !moved_;
  dropCurrent(false);
  if (cell && listener) {
    listener->ItemUp(cell->getTag());
    if (click) listener->ItemClick(cell->getTag());
  }
}

// Shifts the container and clamps it between its minimum and 0. A move that would overshoot feeds
// the glow, and one that stays inside puts the glow value back to 0.
void MyListView::moveXY(float dx, float dy) {
  if (!container_) return;
  if (dx != 0) {
    float x = container_->getPositionX() + dx;
    if (x > 0) {
      // The glow gains 4 for each point of the move: a pull of 10 adds 40, and 64 points reach the
      // limit of 255.
      edgeX_ += static_cast<int>(kDragStep * dx);
      x = 0;
    } else if (x < minX()) {
      edgeX_ += static_cast<int>(kDragStep * dx);
      x = minX();
    } else {
      edgeX_ = 0;
    }
    // Content that fits the window stays where it is, though pulling it still builds up the glow.
    if (mode_ == kHorizontal && minX() < 0) container_->setPositionX(x);
  }
  if (dy != 0) {
    float y = container_->getPositionY() + dy;
    if (y > 0) {
      edgeY_ += static_cast<int>(kDragStep * dy);
      y = 0;
    } else if (y < minY()) {
      edgeY_ += static_cast<int>(kDragStep * dy);
      y = minY();
    } else {
      edgeY_ = 0;
    }
    if (mode_ == kVertical && minY() < 0) container_->setPositionY(y);
  }
  edgeX_ = std::clamp(edgeX_, -kEdgeMax, kEdgeMax);
  edgeY_ = std::clamp(edgeY_, -kEdgeMax, kEdgeMax);
  // Only a drag shows the glow from here; during a glide, fadeEdges shows the new value right
  // after this call.
  if (state_ == kDraggingX) showEdgeX(edgeX_);
  if (state_ == kDraggingY) showEdgeY(edgeY_);
  scollbarmove();
}

// Values must lie within -255 to 255 to fit the opacity byte; the clamping in moveXY and the
// shrinking in fadeEdges keep them there.
void MyListView::showEdgeValue(int value, int positiveTag, int negativeTag) {
  if (!clip_) return;
  engine::Node* positive = clip_->getChildByTag<engine::Sprite>(positiveTag);
  engine::Node* negative = clip_->getChildByTag<engine::Sprite>(negativeTag);
  if (value == 0) {
    if (positive) positive->setOpacity(0);
    if (negative) negative->setOpacity(0);
  } else if (value > 0) {
    if (positive) positive->setOpacity(static_cast<uint8_t>(value));
  } else if (negative) {
    negative->setOpacity(static_cast<uint8_t>(-value));
  }
}

// Fades one axis at a time, the horizontal first. A full glow of 255 takes 26 frames to go out.
void MyListView::fadeEdges() {
  if (edgeX_ != 0) {
    edgeX_ = towardsZero(edgeX_, kEdgeFade);
    showEdgeX(edgeX_);
  } else if (edgeY_ != 0) {
    edgeY_ = towardsZero(edgeY_, kEdgeFade);
    showEdgeY(edgeY_);
  }
}

// Friction applies before the move: a speed of 10 shifts the list by 9, then 8.1, and the glide
// ends after 22 frames, when the speed has come down to 1 or less.
void MyListView::glide(float& speed, bool horizontal) {
  if (horizontal) {
    moveXY(speed * kFriction, 0);
  } else {
    moveXY(0, speed * kFriction);
  }
  speed *= kFriction;
  fadeEdges();
  if (speed >= -1 && speed <= 1) {
    state_ = kIdle;
    scollbarend();
  }
}

// Works by frames and ignores the time passed. Dragging only counts frames for the release speed,
// so the glow does not fade while the finger pulls.
void MyListView::update(float) {
  switch (state_) {
    case kIdle: fadeEdges(); break;
    case kGlidingX: glide(speedX_, true); break;
    case kGlidingY: glide(speedY_, false); break;
    case kDraggingX:
    case kDraggingY: ++frames_; break;
    default: break;
  }
}

float MyListView::getCurPositionX() const { return container_ ? container_->getPositionX() : 0; }
float MyListView::getCurPositionY() const { return container_ ? container_->getPositionY() : 0; }

// Stores the value without the clamping of moveXY, so pass one between minX() and 0. The bar does
// not follow until scollbarmove runs.
void MyListView::initPositionX(float x) {
  if (container_) container_->setPositionX(x);
}

void MyListView::initPositionY(float y) {
  if (container_) container_->setPositionY(y);
}

// Needs the sizes from initView, which also drops an earlier bar, so call it afterwards. Content
// that fits the window gets no bar.
void MyListView::setScollBar(const char* image) {
  float contentH = static_cast<float>(cellH_ * rows_), contentW = static_cast<float>(cellW_ * cols_);
  float viewH = static_cast<float>(viewH_), viewW = static_cast<float>(viewW_);
  if (mode_ == kVertical && contentH <= viewH) return;
  if (mode_ == kHorizontal && contentW <= viewW) return;
  if (mode_ != kVertical && mode_ != kHorizontal) return;
  if (bar_) bar_->removeFromParent(true);
  bar_ = engine::Sprite::create(image ? image : "");
  if (!bar_) return;
  engine::Size size = bar_->getContentSize();
  bar_->setOpacity(0);
  if (mode_ == kVertical) {
    // The bar covers the same share of the window as the window does of the content: 300 over 500
    // gives a length of 180 and leaves 120 to travel.
    float length = viewH / contentH * viewH;
    bar_->setAnchorPoint({0.5f, 0});
    if (size.height > 0) bar_->setScaleY(length / size.height);
    bar_->setPosition(viewW - size.width / 2, 0);
    travel_ = viewH - length;
  } else {
    float length = viewW / contentW * viewW;
    bar_->setAnchorPoint({0, 0.5f});
    if (size.width > 0) bar_->setScaleX(length / size.width);
    bar_->setPosition(0, size.height / 2);
    travel_ = viewW - length;
  }
  addChild(bar_, -1);
  scollbarmove();
}

void MyListView::setScollbarVisi(bool visible) {
  if (bar_) bar_->setOpacity(visible ? 255 : 0);
}

void MyListView::scollbarbegin() {
  if (!bar_) return;
  // Without this, a fade-out still running would pull against the new fade.
  bar_->stopAllActions();
  bar_->runAction(engine::FadeTo::create(kBarIn, 255));
}

void MyListView::scollbarend() {
  if (!bar_) return;
  bar_->stopAllActions();
  bar_->runAction(engine::FadeTo::create(kBarOut, 0));
}

void MyListView::scollbarmove() {
  if (!bar_ || !container_) return;
  if (mode_ == kVertical) {
    float span = static_cast<float>(cellH_ * rows_ - viewH_);
    // Turns the scroll position into a share of the travel: with a span of 200 and a travel of
    // 120, -200 puts the bar at 120, the top, and 0 puts it at 0.
    if (span > 0) bar_->setPositionY(-getCurPositionY() / span * travel_);
  } else if (mode_ == kHorizontal) {
    float span = static_cast<float>(cellW_ * cols_ - viewW_);
    if (span > 0) bar_->setPositionX(-getCurPositionX() / span * travel_);
  }
}

// Switches visibility and leaves opacity alone, so the glow values go on changing while the
// pictures are hidden.
void MyListView::showEdge(bool show) {
  if (!clip_) return;
  for (int tag : {kTopEdgeTag, kBottomEdgeTag, kLeftEdgeTag, kRightEdgeTag}) {
    if (auto* edge = clip_->getChildByTag<engine::Sprite>(tag)) edge->setVisible(show);
  }
}

// True while a drag holds the content at 0, where the last row is in view; the next method tests
// the end with the first row.
bool MyListView::isMoveRowUp() const { return state_ == kDraggingY && getCurPositionY() == 0; }

bool MyListView::isMoveRowDown() const { return state_ == kDraggingY && getCurPositionY() == minY(); }

// Lets a caller drive the cell reports itself. While pressed, moving to another cell sends ItemUp
// for the old one before ItemDown for the new.
void MyListView::checkItemClick(engine::Touch* touch, bool press) {
  MyListViewListenner* listener = getListener();
  engine::Layer* cell = cellAt(touch);
  if (press) {
    engine::Layer* old = current_.get();
    if (cell == old) return;
    if (old && listener) listener->ItemUp(old->getTag());
    if (cell && listener) listener->ItemDown(cell->getTag());
    current_ = cell;
    return;
  }
  engine::Layer* held = current_.get();
  bool dragging = state_ == kDraggingX || state_ == kDraggingY;
  // A click needs the release on the held cell without any drag. Emptying current_ here means no
  // ItemUp follows the click.
  if (held && cell == held && !dragging && !moved_) {
    if (listener) listener->ItemClick(held->getTag());
    current_.reset();
  }
  if (engine::Layer* left = current_.get()) {
    current_.reset();
    if (listener) listener->ItemUp(left->getTag());
  }
}
