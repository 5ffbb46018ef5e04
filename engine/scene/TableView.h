#pragma once

#include <map>

#include "engine/scene/Scene.h"

namespace engine {

class ClippingNode;
class TableView;

/// One row or column of a table view, made by the data source.
class TableViewCell : public Node {
 public:
  static TableViewCell* create();
  bool init() { return true; }
  unsigned getIdx() const { return idx_; }
  void setIdx(unsigned idx) { idx_ = idx; }

 private:
  unsigned idx_ = 0;
};

/// What a table view shows: how many cells, how big, and each cell.
class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual Size cellSizeForTable(TableView* table) = 0;
  virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
  virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

/// Who hears which cell was tapped.
class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

/// A clipped window onto a column (or row) of equal cells from a data source, dragged along its axis within its
/// ends. Vertical tables fill from the top down or from the bottom up. A touch that ends where it began, without
/// moving, taps the cell under it. The data source and the delegate are kept weakly when they are counted objects.
class TableView : public Layer {
 public:
  enum class Direction { Horizontal, Vertical };
  enum class FillOrder { TopDown, BottomUp };

  static TableView* create(TableViewDataSource* dataSource, Size viewSize, Node* container = nullptr);
  using Layer::init;
  bool init(TableViewDataSource* dataSource, Size viewSize, Node* container);

  void setDelegate(TableViewDelegate* delegate);
  TableViewDelegate* getDelegate() const;
  TableViewDataSource* getDataSource() const;
  void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }
  void setVerticalFillOrder(FillOrder order);
  FillOrder getVerticalFillOrder() const { return order_; }

  /// Asks the data source for every cell again and shows the first ones.
  void reloadData();
  TableViewCell* cellAtIndex(unsigned idx) const;
  /// The cell whose box holds the point, given in the container's space; null between and beyond the cells.
  TableViewCell* cellAtPoint(Vec2 point) const;
  Node* getContainer() const { return container_; }
  Size getViewSize() const { return viewSize_; }
  Vec2 getContentOffset() const;
  /// Kept within the ends.
  void setContentOffset(Vec2 offset);
  bool isDragging() const { return dragging_; }
  /// Touches that the table holds now.
  int touchCount() const { return touchCount_; }

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(Touch* touch) override;
  void ccTouchMoved(Touch* touch) override;
  void ccTouchEnded(Touch* touch) override;
  void ccTouchCancelled(Touch* touch) override;

 protected:
  /// The scroll's own part of a touch's end, without the tap.
  void endScrolling(Touch* touch);
  /// The cell under a touch, or null.
  TableViewCell* cellUnder(Touch* touch) const;
  /// Tells the delegate of the cell under the touch, if there is one.
  void reportTap(Touch* touch);

 private:
  struct Weak {
    void* object = nullptr;
    WeakRef<Ref> life;
    bool counted = false;
    void* get() const { return counted && !life.get() ? nullptr : object; }
  };
  template <class T>
  static Weak weakly(T* object) {
    Weak weak;
    weak.object = object;
    if (auto* counted = dynamic_cast<Ref*>(object)) weak.life = counted, weak.counted = true;
    return weak;
  }
  Size cellSize() const;
  Vec2 placeOf(unsigned idx, unsigned count) const;
  /// The lowest and highest offsets along the axis.
  std::pair<float, float> ends() const;
  bool inView(Touch* touch) const;

  Weak dataSource_;
  Weak delegate_;
  Size viewSize_;
  ClippingNode* clipper_ = nullptr;  // a child
  Node* container_ = nullptr;        // in the clipper
  Direction direction_ = Direction::Vertical;
  FillOrder order_ = FillOrder::BottomUp;
  std::map<unsigned, TableViewCell*> cells_;  // in the container
  Size contentSize_;
  bool dragging_ = false;
  bool moved_ = false;
  int touchCount_ = 0;
};

}  // namespace engine
