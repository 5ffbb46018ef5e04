#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

class RQ_ClipLayer;
namespace engine {
class Sprite;
}

/// What a list reports about the cell under the finger, by the cell's tag.
class MyListViewListenner {
 public:
  virtual ~MyListViewListenner() = default;
  virtual void ItemDown(int tag) = 0;
  virtual void ItemUp(int tag) = 0;
  virtual void ItemClick(int tag) = 0;
};

/// A fixed window onto a grid of rows x columns equal cells, dragged along one axis with inertia after release. A
/// pull past an end lights a glow picture there, which fades afterwards. Owners fill the empty cells (`getItem`)
/// with their own nodes. Cells are tagged row x columns + column, row 0 at the top. No touches while the model's
/// list lock is set (a pop-up over the list is open). Glides count frames of 1/60 s.
class MyListView : public engine::Layer {
 public:
  enum Mode { kVertical = 0, kHorizontal = 1, kBoth = 2 };
  enum State { kIdle = 0, kTouched, kDraggingY, kDraggingX, kGlidingY, kGlidingX };
  static constexpr int kClipTag = 10;
  static constexpr int kTopEdgeTag = 10, kBottomEdgeTag = 11, kLeftEdgeTag = 20, kRightEdgeTag = 21;
  static constexpr float kDragThreshold = 10;
  static constexpr float kDragStep = 4;
  static constexpr float kFriction = 0.9f;
  static constexpr float kDownDelay = 0.2f;
  static constexpr int kEdgeMax = 255;
  static constexpr int kEdgeFade = 10;

  static MyListView* create();
  bool init() override;
  void initView(int viewW, int viewH, int cellW, int cellH, int rows, int cols, int mode, int edgeSize,
                const char* edgeImage);

  engine::Layer* getItem(int index) const;
  engine::Layer* getItem(int row, int col) const { return getItem(row * cols_ + col); }
  void setItemId(int index, int id) { ids_[index] = id; }
  int getItemId(int index) { return ids_[index]; }
  void setTouchLevel(int level) { touchLevel_ = level; }
  int getTouchLevel() const { return touchLevel_; }

  /// Who hears about cells; kept weakly when it is a node or other counted object.
  void setListener(MyListViewListenner* listener);
  MyListViewListenner* getListener() const;

  void moveXY(float dx, float dy);
  float getCurPositionX() const;
  float getCurPositionY() const;
  void initPositionX(float x);
  void initPositionY(float y);

  void setScollBar(const char* image);
  void setScollbarVisi(bool visible);
  void scollbarbegin();
  void scollbarmove();
  void scollbarend();

  void showEdge(bool show);
  bool isMoveRowUp() const;
  bool isMoveRowDown() const;
  void checkItemClick(engine::Touch* touch, bool press);

  int getState() const { return state_; }
  int horizontalEdge() const { return edgeX_; }
  int verticalEdge() const { return edgeY_; }
  engine::Layer* getContainer() const { return container_; }

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void ccTouchCancelled(engine::Touch* touch) override { ccTouchEnded(touch); }
  void update(float dt) override;

 private:
  engine::Layer* cellAt(engine::Touch* touch) const;
  void startDrag(engine::Touch* touch, State state);
  void reportDown(float);
  void dropCurrent(bool up);
  /// An edge value above 0 lights the first picture, one below 0 the second; 0 puts both out.
  void showEdgeValue(int value, int positiveTag, int negativeTag);
  void showEdgeX(int value) { showEdgeValue(value, kLeftEdgeTag, kRightEdgeTag); }
  void showEdgeY(int value) { showEdgeValue(value, kBottomEdgeTag, kTopEdgeTag); }
  void fadeEdges();
  void glide(float& speed, bool horizontal);
  engine::Sprite* edgeSprite(const char* image, float length, float depth) const;
  float minX() const { return static_cast<float>(viewW_ - cellW_ * cols_); }
  float minY() const { return static_cast<float>(viewH_ - cellH_ * rows_); }
  bool movesY() const { return mode_ == kVertical || mode_ == kBoth; }
  bool movesX() const { return mode_ == kHorizontal || mode_ == kBoth; }

  int viewW_ = 0, viewH_ = 0, cellW_ = 0, cellH_ = 0, rows_ = 0, cols_ = 0, mode_ = kVertical, edge_ = 0;
  std::string edgeImage_;
  RQ_ClipLayer* clip_ = nullptr;
  engine::Layer* container_ = nullptr;
  int state_ = kIdle;
  engine::Vec2 start_, last_;
  int frames_ = 0;
  float speedX_ = 0, speedY_ = 0;
  bool moved_ = false;
  int edgeX_ = 0, edgeY_ = 0;
  engine::WeakRef<engine::Layer> current_;  // the cell under the finger
  MyListViewListenner* listener_ = nullptr;
  engine::WeakRef<engine::Ref> listenerLife_;
  bool listenerCounted_ = false;
  std::map<int, int> ids_;
  engine::Sprite* bar_ = nullptr;
  float travel_ = 0;
  int touchLevel_ = 0;
  bool ready_ = false;
};
