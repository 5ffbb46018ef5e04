/*
 * Lays out the data source's cells in a container inside a clipper, and scrolls by moving that
 * container. reloadData builds all the cells at once, with no reuse, and fixes the content size
 * from which ends derives the limits of the offset. Each scroll goes through setContentOffset,
 * which applies those limits. Touches share one drag state: a move sets moved_, and an end without
 * it becomes a tap on the cell under the touch.
 */
#include "engine/scene/TableView.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/ClippingNode.h"

namespace engine {

TableViewCell* TableViewCell::create() { return createWith<TableViewCell>(); }

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize, Node* container) {
  return createWith<TableView>(dataSource, viewSize, container);
}

bool TableView::init(TableViewDataSource* dataSource, Size viewSize, Node* container) {
  if (!Layer::init()) return false;
  dataSource_ = weakly(dataSource);
  viewSize_ = viewSize;
  setContentSize(viewSize);
  clipper_ = ClippingNode::create();
  clipper_->setClippingRegion(Rect({0, 0}, viewSize));
  addChild(clipper_);
  container_ = container ? container : Node::create();
  clipper_->addChild(container_);
  reloadData();
  return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) { delegate_ = weakly(delegate); }
TableViewDelegate* TableView::getDelegate() const { return static_cast<TableViewDelegate*>(delegate_.get()); }
TableViewDataSource* TableView::getDataSource() const { return static_cast<TableViewDataSource*>(dataSource_.get()); }

// Cell places and the content size depend on the direction, so everything is rebuilt, and the
// scroll position goes back to the start.
void TableView::setDirection(Direction direction) {
  direction_ = direction;
  reloadData();
}

void TableView::setVerticalFillOrder(FillOrder order) {
  order_ = order;
  reloadData();
}

Size TableView::cellSize() const {
  TableViewDataSource* source = getDataSource();
  return source ? source->cellSizeForTable(const_cast<TableView*>(this)) : Size{};
}

Vec2 TableView::placeOf(unsigned idx, unsigned count) const {
  Size cell = cellSize();
  if (direction_ == Direction::Horizontal) return {cell.width * static_cast<float>(idx), 0};
  // The y axis points up, so the first cell of a top-down table gets the highest row: of 5 cells
  // 40 high, index 0 lies at y 160 and index 4 at 0.
  unsigned row = order_ == FillOrder::TopDown ? count - 1 - idx : idx;
  return {0, cell.height * static_cast<float>(row)};
}

void TableView::reloadData() {
  // cells_ holds plain pointers that the container keeps alive, so both are emptied together.
  for (auto& [idx, cell] : cells_) cell->removeFromParent(true);
  cells_.clear();
  TableViewDataSource* source = getDataSource();
  unsigned count = source ? source->numberOfCellsInTableView(this) : 0;
  Size cell = cellSize();
  contentSize_ = direction_ == Direction::Horizontal ? Size{cell.width * static_cast<float>(count), cell.height}
                                                     : Size{cell.width, cell.height * static_cast<float>(count)};
  container_->setContentSize(contentSize_);
  for (unsigned idx = 0; idx < count; ++idx) {
    TableViewCell* made = source->tableCellAtIndex(this, idx);
    // A null cell leaves a gap: it still counts in the content size, and the others keep their
    // places.
    if (!made) continue;
    made->setIdx(idx);
    // cellAtPoint takes a cell's position as the lower left corner of its box, which holds only
    // with this anchor.
    made->setAnchorPoint({0, 0});
    made->setPosition(placeOf(idx, count));
    container_->addChild(made);
    cells_[idx] = made;
  }
  // The first cells show: the top of a top-down table, else its origin.
  bool fromTop = direction_ == Direction::Vertical && order_ == FillOrder::TopDown;
  setContentOffset({0, fromTop ? viewSize_.height - contentSize_.height : 0});
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
  auto found = cells_.find(idx);
  return found == cells_.end() ? nullptr : found->second;
}

TableViewCell* TableView::cellAtPoint(Vec2 point) const {
  for (const auto& [idx, cell] : cells_) {
    if (Rect(cell->getPosition(), cellSize()).contains(point)) return cell;
  }
  return nullptr;
}

TableViewCell* TableView::cellUnder(Touch* touch) const {
  // The container's space moves with the scroll, so the offset is already accounted for.
  return cellAtPoint(container_->convertToNodeSpace(touch->getLocation()));
}

// Content 500 long in a view of 200 gives offsets from -300 to 0; content 120 long gives 0 to 80.
// Sorting the gap against zero keeps low no greater than high, as std::clamp requires.
std::pair<float, float> TableView::ends() const {
  float gap = direction_ == Direction::Horizontal ? viewSize_.width - contentSize_.width
                                                  : viewSize_.height - contentSize_.height;
  return {std::min(gap, 0.0f), std::max(gap, 0.0f)};
}

Vec2 TableView::getContentOffset() const { return container_->getPosition(); }

void TableView::setContentOffset(Vec2 offset) {
  auto [low, high] = ends();
  if (direction_ == Direction::Horizontal) {
    container_->setPosition(std::clamp(offset.x, low, high), 0);
  } else {
    container_->setPosition(0, std::clamp(offset.y, low, high));
  }
}

void TableView::onEnter() {
  registerTouches(0, false);
  Layer::onEnter();
}

void TableView::onExit() {
  Layer::onExit();
  unregisterTouches();
  // Touches held at this moment may never report their end here, so the count is reset, or the
  // table would seem dragged when it enters again.
  touchCount_ = 0;
  dragging_ = false;
}

bool TableView::inView(Touch* touch) const {
  return Rect({0, 0}, viewSize_).contains(convertToNodeSpace(touch->getLocation()));
}

bool TableView::ccTouchBegan(Touch* touch) {
  if (!isVisible() || !inView(touch)) return false;
  ++touchCount_;
  dragging_ = true;
  moved_ = false;
  return true;
}

void TableView::ccTouchMoved(Touch* touch) {
  if (!dragging_) return;
  Vec2 delta = touch->getDelta();
  // Any movement rules out the tap, even when the table is at its end and the offset stays the
  // same.
  if (delta.x != 0 || delta.y != 0) moved_ = true;
  Vec2 offset = getContentOffset();
  setContentOffset(direction_ == Direction::Horizontal ? Vec2{offset.x + delta.x, 0} : Vec2{0, offset.y + delta.y});
}

void TableView::reportTap(Touch* touch) {
  TableViewDelegate* delegate = getDelegate();
  TableViewCell* cell = cellUnder(touch);
  if (delegate && cell) delegate->tableCellTouched(this, cell);
}

void TableView::ccTouchEnded(Touch* touch) {
  // The tap is reported before the scroll ends, so the delegate still sees the touch counted and
  // isDragging true.
  if (isVisible() && !moved_) reportTap(touch);
  endScrolling(touch);
}

void TableView::ccTouchCancelled(Touch* touch) { endScrolling(touch); }

void TableView::endScrolling(Touch*) {
  // Stops at zero, since an end may arrive after onExit has reset the count.
  touchCount_ = std::max(0, touchCount_ - 1);
  if (touchCount_ == 0) dragging_ = false;
}

}  // namespace engine
