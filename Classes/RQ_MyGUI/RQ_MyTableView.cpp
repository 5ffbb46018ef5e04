/*
 * Filters taps before touches reach the engine's table view: the start of a touch stores its
 * point, moves latch `strayed_`, and the end reports a tap only if the latch is still clear.
 * Scrolling is ended either way.
 */
#include "RQ_MyGUI/RQ_MyTableView.h"

#include <cmath>

#include "engine/input/Touch.h"

RQ_MyTableView* RQ_MyTableView::create(engine::TableViewDataSource* dataSource, engine::Size size,
                                       engine::Node* container) {
  return engine::createWith<RQ_MyTableView>(dataSource, size, container);
}

bool RQ_MyTableView::ccTouchBegan(engine::Touch* touch) {
  began_ = touch->getLocation();
  strayed_ = false;
  return TableView::ccTouchBegan(touch);
}

void RQ_MyTableView::ccTouchMoved(engine::Touch* touch) {
  engine::Vec2 at = touch->getLocation();
  // The flag is only ever set here, so a finger that drifts 25 points and comes back still taps
  // nothing.
  if (std::abs(at.x - began_.x) > kTapSlack || std::abs(at.y - began_.y) > kTapSlack) strayed_ = true;
  TableView::ccTouchMoved(touch);
}

void RQ_MyTableView::ccTouchEnded(engine::Touch* touch) {
  if (isVisible() && touchCount() == 1 && !strayed_) reportTap(touch);
  endScrolling(touch);
}
