/*
 * Keeps an ordered array of items beside the scroll view's inner container and derives every item
 * position from that order. Insertions and removals change both, then run refreshView, which sizes
 * the inner container and places each item. The array holds plain pointers, so an entry has to
 * leave it whenever its widget leaves the container.
 */
#include "engine/ui/ListView.h"

#include <cmath>

namespace engine {

ListView* ListView::create() { return createWith<ListView>(); }

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, items_.size()); }

// Does nothing for null or for a widget that already has a parent. An index past the end appends.
void ListView::insertCustomItem(Widget* item, std::size_t index) {
  if (!item || item->getParent()) return;
  getInnerContainer()->addChild(item);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item);
  refreshView();
}

Widget* ListView::pushBackDefaultItem() { return insertDefaultItem(items_.size()); }

Widget* ListView::insertDefaultItem(std::size_t index) {
  if (!model_) return nullptr;
  Widget* item = model_->clone();
  insertCustomItem(item, index);
  return item;
}

void ListView::removeItem(std::size_t index) {
  if (index >= items_.size()) return;
  Widget* item = items_[index];
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  getInnerContainer()->removeChild(item);
  refreshView();
}

void ListView::removeLastItem() {
  if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
  // Emptying items_ first means it never lists a widget that has left the container.
  std::vector<Widget*> items;
  items.swap(items_);
  for (Widget* item : items) getInnerContainer()->removeChild(item);
  refreshView();
}

void ListView::removeAllChildren(bool cleanup) {
  items_.clear();
  ScrollView::removeAllChildren(cleanup);
  refreshView();
}

int ListView::getIndex(const Widget* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  refreshView();
}

void ListView::refreshView() {
  const bool across = getDirection() == Direction::Horizontal;
  float length = 0;
  for (Widget* item : items_) {
    const Size size = item->getBoundingBox().size;
    // The margin goes before each item but the first: three items of 40 with margin 10 give 140.
    length += (across ? size.width : size.height) + (length > 0 || item != items_.front() ? margin_ : 0);
  }
  const Size view = getContentSize();
  setInnerContainerSize(across ? Size{length, view.height} : Size{view.width, length});
  // Read back because the container is never smaller than the view. With 140 of items in a view of
  // 200, the walk starts at 200 and the corners land at 160, 110 and 60, so a short list stays at
  // the top.
  const Size inner = getInnerContainerSize();
  // Walk from the top (or the left), placing each item's box by its corner.
  float cursor = across ? 0 : inner.height;
  for (Widget* item : items_) {
    const Rect box = item->getBoundingBox();
    const Vec2 corner = across ? Vec2{cursor, 0} : Vec2{0, cursor - box.size.height};
    // Moving by the distance between box corners keeps this independent of the item's anchor
    // point.
    item->setPosition(item->getPosition() + (corner - box.origin));
    cursor += across ? box.size.width + margin_ : -(box.size.height + margin_);
  }
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const ListView*>(source);
  margin_ = from->margin_;
  if (from->model_) model_ = from->model_->clone();
  ScrollView::copyOwnProperties(source);
}

void ListView::copyClonedWidgetChildren(const Widget* source) {
  // Going through pushBackCustomItem enters the clones in items_, which the inherited version
  // would not do.
  for (Widget* item : static_cast<const ListView*>(source)->items_) pushBackCustomItem(item->clone());
}

}  // namespace engine
