/*
 * Lays pages in a row inside an inner node and shows one by shifting that node left by the page
 * index times the view width. The current index is the goal, and the node's position may lag
 * behind it. Touches move the node directly, letting go picks the new index, and step then glides
 * the node to it. While a drag lasts, step leaves the position alone.
 */
#include "engine/ui/PageView.h"

#include <cmath>

#include "engine/ui/ScrollView.h"

namespace engine {

PageView* PageView::create() { return createWith<PageView>(); }

void PageView::addPage(Widget* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Widget* page, std::size_t index) {
  if (!page || page->getParent()) return;
  inner_->addChild(page);
  pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(std::min(index, pages_.size())), page);
  layoutPages();
}

void PageView::removePage(Widget* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it != pages_.end()) removePageAtIndex(static_cast<std::size_t>(it - pages_.begin()));
}

void PageView::removePageAtIndex(std::size_t index) {
  if (index >= pages_.size()) return;
  Widget* page = pages_[index];
  pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
  inner_->removeChild(page);
  // Keeps the index on an existing page: with three pages and the last one showing, removing one
  // moves the index from 2 to 1.
  if (current_ >= pages_.size() && current_ > 0) current_ = pages_.empty() ? 0 : pages_.size() - 1;
  layoutPages();
  // Placed at once, without a glide, and the listener is not called.
  inner_->setPositionX(targetX());
}

void PageView::removeAllPages() {
  std::vector<Widget*> pages;
  pages.swap(pages_);
  for (Widget* page : pages) inner_->removeChild(page);
  current_ = 0;
  inner_->setPositionX(0);
}

void PageView::layoutPages() {
  const Size view = getContentSize();
  inner_->setContentSize({view.width * static_cast<float>(std::max<std::size_t>(1, pages_.size())), view.height});
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    Widget* page = pages_[i];
    const Rect box = page->getBoundingBox();
    // Shifts by the box's corner, so any anchor point works: in a view 300 wide, page 2 starts at
    // 600.
    page->setPosition(page->getPosition() + (Vec2{view.width * static_cast<float>(i), 0} - box.origin));
  }
}

void PageView::onSizeChanged() {
  Layout::onSizeChanged();
  // The size can be set before the inner node exists.
  if (!inner_) return;
  layoutPages();
  inner_->setPositionX(targetX());
}

void PageView::setCurrentPageIndex(std::size_t index) {
  current_ = pages_.empty() ? 0 : std::min(index, pages_.size() - 1);
  // Ends a drag under way, so later moves of that touch do not pull the page off again and letGo
  // does nothing.
  dragging_ = false;
  inner_->setPositionX(targetX());
}

// Sets only the goal; step does the moving, once no drag holds the pages.
void PageView::scrollToPage(std::size_t index) { current_ = pages_.empty() ? 0 : std::min(index, pages_.size() - 1); }

void PageView::onTouchBegan(Vec2 world) {
  Layout::onTouchBegan(world);
  dragging_ = true;
  lastWorld_ = pressedAt_ = world;
  lastMove_ = 0;
}

void PageView::onTouchMoved(Vec2 world) {
  Layout::onTouchMoved(world);
  if (!dragging_) return;
  lastMove_ = world.x - lastWorld_.x;
  lastWorld_ = world;
  // Beyond the first and the last page the pages follow at half the pace.
  float x = inner_->getPositionX() + lastMove_;
  // The position at which the last page shows: -600 for three pages 300 wide.
  const float lowest = -static_cast<float>(pages_.empty() ? 0 : pages_.size() - 1) * getContentSize().width;
  if (x > 0 || x < lowest) x = inner_->getPositionX() + lastMove_ / 2;
  inner_->setPositionX(x);
}

void PageView::letGo() {
  if (!dragging_) return;
  dragging_ = false;
  // Negative when the pages were pulled left, towards the next one.
  const float moved = inner_->getPositionX() - targetX();
  const float turn = getContentSize().width / 4;
  const std::size_t before = current_;
  // Either a pull of more than a quarter page or a last move of more than 5 turns it. In a view
  // 400 wide, a pull of 120 left turns to the next page, and so does a short flick ending with a
  // move of -6. At most one page turns per swipe. Adding 1 to the index, rather than subtracting
  // from the size, avoids unsigned wraparound with no pages.
  if ((moved < -turn || lastMove_ < -5) && current_ + 1 < pages_.size()) {
    ++current_;
  } else if ((moved > turn || lastMove_ > 5) && current_ > 0) {
    --current_;
  }
  if (current_ != before) {
    // The listener may release this view or replace the callback, so both are held until the call
    // returns.
    RefPtr<PageView> keep(this);
    EventCallback listener = listener_;
    listener(this, EventType::Turning);
  }
}

bool PageView::interceptTouch(TouchEventType type, Widget*, Vec2 world) {
  if (!isTouchEnabled()) return false;
  if (type == TouchEventType::Began) {
    pending_ = true;
    pressedAt_ = world;
    return false;
  }
  if (type != TouchEventType::Moved || !pending_) {
    pending_ = false;
    return false;
  }
  // Only sideways movement counts, so a mostly vertical drag is not taken for a swipe.
  if (std::abs(world.x - pressedAt_.x) <= ScrollView::kDragThreshold) return false;
  pending_ = false;
  dragging_ = true;
  // The drag starts from here, not from where the touch began, so the pages do not jump by the
  // threshold.
  lastWorld_ = world;
  lastMove_ = 0;
  return true;
}

void PageView::step() {
  if (dragging_) return;
  const float x = inner_->getPositionX(), target = targetX();
  if (x == target) return;
  const float next = x + (target - x) / 4;
  // Approaching by quarters would never quite arrive, so the last half unit is snapped. From 0 to
  // -400 the first stops are -100 and -175.
  inner_->setPositionX(std::abs(target - next) < 0.5f ? target : next);
}

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copyClonedWidgetChildren(const Widget* source) {
  // addPage also enters each clone in pages_, which layout and turning rely on.
  for (Widget* page : static_cast<const PageView*>(source)->pages_) addPage(page->clone());
}

}  // namespace engine
