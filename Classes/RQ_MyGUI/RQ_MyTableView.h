#pragma once

#include "engine/scene/TableView.h"

/// The engine's table view with a stricter tap: a touch that strays more than 20 points from where it began, or
/// that ends while another finger is down, taps no cell.
class RQ_MyTableView : public engine::TableView {
 public:
  static constexpr float kTapSlack = 20;

  static RQ_MyTableView* create(engine::TableViewDataSource* dataSource, engine::Size size,
                                engine::Node* container = nullptr);

  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;

 private:
  engine::Vec2 began_;
  bool strayed_ = false;
};
