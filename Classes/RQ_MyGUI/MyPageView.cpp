/*
 * Lays pages out in a row or column and, in the horizontal mode, lets the user swipe between them.
 * Each page keeps a home position and a target, and its own update eases it towards the target.
 * The view moves all pages by the same amount, so they keep their spacing: dragging shifts them
 * directly, while turning a page moves their homes by one step. The view then checks until the
 * pages have stopped and reports the one shown. Pages are counted from 0 in the list, but current_
 * counts from 1.
 */
#include "RQ_MyGUI/MyPageView.h"

#include <algorithm>
#include <cmath>

#include "RQ_MyGUI/RQ_ClipLayer.h"
#include "RQ_MyGUI/base/Level.h"
#include "engine/input/Touch.h"

namespace {

constexpr float kSnap = 0.5f;
// Longest frame, in milliseconds, that the easing takes into account, so a stall does not fling a
// page along.
constexpr float kMaxEaseFrame = 64;

/// One axis of a page's glide; an axis whose target or starting point is 0 stays as it is.
void glide(float& position, float target, float previous, float factor, bool& stopped) {
  if (target == 0 || previous == 0 || target == previous) return;
  position += (target - position) * factor;
  // Easing covers only a share of the remaining way and would hardly ever arrive, so a page less
  // than half a point away is put on its target.
  stopped = std::abs(target - position) < kSnap;
  if (stopped) position = target;
}

}  // namespace

MyPageItem* MyPageItem::create() { return engine::createWith<MyPageItem>(); }

bool MyPageItem::init() {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  touchLevel_ = Level::getInstance()->getLevel();
  return true;
}

void MyPageItem::initItem(float width, float height) {
  setContentSize({width, height});
  touchLevel_ = Level::getInstance()->getLevel();
  scheduleUpdate();
}

// Places the page without a glide: home and target agree with the position, and both axes count as
// stopped.
void MyPageItem::setItemPosition(float x, float y) {
  setPosition(x, y);
  previous_ = target_ = home_ = {x, y};
  stoppedX_ = stoppedY_ = true;
}

// Only an axis that is off its target is marked as moving; update marks it as stopped again on
// arrival.
void MyPageItem::aimAt(engine::Vec2 target) {
  target_ = target;
  engine::Vec2 at = getPosition();
  if (at.x != target.x) stoppedX_ = false;
  if (at.y != target.y) stoppedY_ = false;
}

void MyPageItem::shiftHome(float dx, float dy) {
  home_ = home_ + engine::Vec2{dx, dy};
  aimAt(home_);
}

void MyPageItem::returnHome() { aimAt(home_); }

// Leaves home_ alone, which is what lets returnHome undo a drag.
void MyPageItem::dragBy(float dx, float dy) {
  engine::Vec2 by{dx, dy};
  setPosition(getPosition() + by);
  previous_ = previous_ + by;
  target_ = target_ + by;
}

void MyPageItem::update(float dt) {
  float factor = ease_ * std::min(dt * 1000, kMaxEaseFrame);
  engine::Vec2 at = getPosition();
  glide(at.x, target_.x, previous_.x, factor, stoppedX_);
  glide(at.y, target_.y, previous_.y, factor, stoppedY_);
  setPosition(at);
}

void MyPageItem::onEnter() {
  // One number behind the view's own -touchLevel_ when both have the same level.
  registerTouches(1 - touchLevel_, true);
  Layer::onEnter();
}

void MyPageItem::onExit() {
  Layer::onExit();
  unregisterTouches();
}

MyPageView* MyPageView::create() { return engine::createWith<MyPageView>(); }

bool MyPageView::init() {
  if (!Layer::init()) return false;
  setAnchorPoint({0, 0});
  touchLevel_ = Level::getInstance()->getLevel();
  return true;
}

void MyPageView::initView(float width, float height, int mode) {
  width_ = width;
  height_ = height;
  mode_ = mode;
  // Uses the width, height and mode set just above and the gap as it is now, so a gap has to be
  // chosen before this call.
  step_ = size() + gap_;
  setContentSize({width, height});
  if (clip_) removeChild(clip_);
  clip_ = RQ_ClipLayer::create({width, height});
  addChild(clip_, 0, kClipTag);
  container_ = engine::Layer::create();
  clip_->addChild(container_);
  // The old pages hung below the removed clip layer, so their pointers must not be kept.
  pages_.clear();
}

// page counts from 0 and shown from 1. With a step of 700 and a width of 700, page 2 lies at 1750
// while page 1 is shown, and at 350, the middle, when shown is 3. Vertical pages follow downwards.
engine::Vec2 MyPageView::homeOf(int page, int shown) const {
  float offset = static_cast<float>(page + 1 - shown) * step_;
  if (mode_ == kHorizontal) return {width_ / 2 + offset, height_ / 2};
  return {width_ / 2, height_ / 2 - offset};
}

void MyPageView::pushPageItem(MyPageItem* item) {
  if (!item || !container_) return;
  // The count before the insertion is the new page's index. The place assumes that the first page
  // is shown, so call setCurrentPageIndex after adding the pages.
  engine::Vec2 home = homeOf(getPageNum(), 1);
  item->setItemPosition(home.x, home.y);
  container_->addChild(item);
  pages_.push_back(item);
}

MyPageItem* MyPageView::getPageItem(int index) const {
  return index >= 0 && index < getPageNum() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

int MyPageView::getItemIndex(MyPageItem* item) const {
  auto found = std::find(pages_.begin(), pages_.end(), item);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

// Jumps without a glide and calls neither callback. The index counts from 1.
void MyPageView::setCurrentPageIndex(int index) {
  for (int page = 0; page < getPageNum(); ++page) {
    engine::Vec2 home = homeOf(page, index);
    pages_[static_cast<std::size_t>(page)]->setItemPosition(home.x, home.y);
  }
  current_ = index;
}

void MyPageView::pageAdd() { current_ = std::min(current_ + 1, std::max(getPageNum(), 1)); }

void MyPageView::pageSub() { current_ = std::max(current_ - 1, 1); }

// Direction -1 brings in the next page and 1 the one before. Homes move first and the end page's
// target is tested afterwards; a refused shift is taken back, and false keeps current_ and the
// callback untouched.
bool MyPageView::shift(int direction) {
  if (mode_ != kHorizontal || pages_.empty()) return false;
  float by = static_cast<float>(direction) * step_;
  for (MyPageItem* page : pages_) page->shiftHome(by, 0);
  bool past = direction > 0 ? pages_.front()->target().x >= upperBound() : pages_.back()->target().x <= lowerBound();
  if (past) {
    for (MyPageItem* page : pages_) page->shiftHome(-by, 0);
    return false;
  }
  schedule(&MyPageView::checkSettled);
  return true;
}

void MyPageView::pageRealAdd() {
  if (!shift(-1)) return;
  pageAdd();
  onChanged_();
}

void MyPageView::pageRealSub() {
  if (!shift(1)) return;
  pageSub();
  onChanged_();
}

void MyPageView::checkSettled(float) {
  if (!std::all_of(pages_.begin(), pages_.end(), [](MyPageItem* page) { return page->isItemStop(); })) return;
  // Unscheduled before the callback, so that a page turn started from there keeps the check it
  // schedules.
  unschedule(&MyPageView::checkSettled);
  MyPageItem* shown = getCurrentPageItem();
  onSettled_(shown ? shown->getTag() : engine::Node::kNoTag);
}

void MyPageView::onEnter() {
  registerTouches(-touchLevel_, false);
  Layer::onEnter();
}

void MyPageView::onExit() {
  Layer::onExit();
  unregisterTouches();
}

bool MyPageView::ccTouchBegan(engine::Touch* touch) {
  startX_ = lastX_ = touch->getLocation().x;
  lastMove_ = 0;
  return true;
}

void MyPageView::ccTouchMoved(engine::Touch* touch) {
  if (mode_ != kHorizontal || pages_.empty()) return;
  float x = touch->getLocation().x;
  // Caps what one event can move. lastX_ still takes the finger's true position, so the excess is
  // dropped and not made up later.
  float move = std::clamp(x - lastX_, -kMaxMove, kMaxMove);
  lastX_ = x;
  // The end pages stop at their bounds: the move is cut, never turned round.
  if (move > 0) move = std::max(0.0f, std::min(move, upperBound() - pages_.front()->getPositionX()));
  // For example, with a bound of -500 and the last page at -490, a move of -30 is cut to -10.
  if (move < 0) move = std::min(0.0f, std::max(move, lowerBound() - pages_.back()->getPositionX()));
  for (MyPageItem* page : pages_) page->dragBy(move, 0);
  lastMove_ = move;
}

void MyPageView::ccTouchEnded(engine::Touch* touch) {
  if (mode_ != kHorizontal || pages_.empty()) return;
  // A swipe counts by its whole length or by the speed of its last move, so a short flick turns
  // the page too. Moving right goes back a page.
  float swiped = touch->getLocation().x - startX_;
  // A shift that the end page refuses leaves every page gliding back home.
  if (swiped > kSwipe || lastMove_ > kFlick) {
    pageRealSub();
  } else if (swiped < -kSwipe || lastMove_ < -kFlick) {
    pageRealAdd();
  } else {
    for (MyPageItem* page : pages_) page->returnHome();
  }
}
