#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

class RQ_ClipLayer;

/// One page of a pager. It glides toward its target each frame, faster the longer the frame, and counts as
/// stopped once it is there on both axes. It takes every touch that reaches it, so that nothing below the pager
/// can be touched.
class MyPageItem : public engine::Layer {
 public:
  static constexpr float kEase = 0.009375f;

  static MyPageItem* create();
  bool init() override;
  void initItem(float width, float height);

  /// Puts the page at the point, at rest: its current, previous, target and home positions all become it.
  void setItemPosition(float x, float y);
  void setPercent(float percent) { percent_ = percent; }
  float getPercent() const { return percent_; }
  bool isItemStop() const { return stoppedX_ && stoppedY_; }

  engine::Vec2 home() const { return home_; }
  engine::Vec2 target() const { return target_; }
  /// Moves the home and the target by an offset; the page glides after them.
  void shiftHome(float dx, float dy);
  /// The target goes back to the home.
  void returnHome();
  /// The finger moves the page and everything it aims at along with it.
  void dragBy(float dx, float dy);

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override { return true; }
  void update(float dt) override;

 private:
  void aimAt(engine::Vec2 target);

  engine::Vec2 previous_, target_, home_;
  float ease_ = kEase;
  float percent_ = 0;
  bool stoppedX_ = true, stoppedY_ = true;
  int touchLevel_ = 0;
};

/// A pager of pages side by side in a clipped view: a swipe of more than 200 points, or a flick, moves to the
/// next or the previous page, never past the first or the last one; a shorter drag lets the pages glide back.
/// Pages are laid out in both modes, and swiped in the horizontal one.
class MyPageView : public engine::Layer {
 public:
  enum Mode { kVertical = 0, kHorizontal = 1 };
  static constexpr int kClipTag = 10;
  static constexpr float kGap = 20;
  static constexpr float kBoundSlack = 100;
  static constexpr float kSwipe = 200;
  static constexpr float kFlick = 5;
  static constexpr float kMaxMove = 96;

  static MyPageView* create();
  bool init() override;
  void initView(float width, float height, int mode);

  void pushPageItem(MyPageItem* item);
  int getPageNum() const { return static_cast<int>(pages_.size()); }
  /// From 0; null past the end.
  MyPageItem* getPageItem(int index) const;
  int getItemIndex(MyPageItem* item) const;
  /// From 1.
  int getCurrentPageIndex() const { return current_; }
  MyPageItem* getCurrentPageItem() const { return getPageItem(current_ - 1); }
  /// Shows page `index` (from 1) at once, the others beside it.
  void setCurrentPageIndex(int index);
  /// Lays the pages out again around the current one.
  void reLayout() { setCurrentPageIndex(current_); }
  /// The page number, one on or one back, without moving anything.
  void pageAdd();
  void pageSub();
  /// Glides to the next or the previous page, as a swipe does; nothing at the last or the first one.
  void pageRealAdd();
  void pageRealSub();

  /// Hears the node tag of the page shown once the pages have stopped after a change.
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    onSettled_ = {target, method};
  }
  /// Hears that the page changed, as soon as it does.
  template <class T, class B>
  void setSelector(T* target, void (B::*method)()) {
    onChanged_ = {target, method};
  }
  engine::Layer* container() const { return container_; }

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;

 private:
  float size() const { return mode_ == kHorizontal ? width_ : height_; }
  float upperBound() const { return size() / 2 + kBoundSlack; }
  float lowerBound() const { return size() - size() / 2 - kBoundSlack; }
  /// Shifts every page's home by one page step toward `direction` (+1 or -1); false, shifting back, when that
  /// would take the end page past its bound.
  bool shift(int direction);
  void checkSettled(float);
  engine::Vec2 homeOf(int page, int shown) const;

  int mode_ = kHorizontal;
  float width_ = 0, height_ = 0;
  float gap_ = kGap;
  float step_ = 0;
  RQ_ClipLayer* clip_ = nullptr;        // a child
  engine::Layer* container_ = nullptr;  // in the clip layer
  std::vector<MyPageItem*> pages_;      // in the container
  int current_ = 1;
  float startX_ = 0, lastX_ = 0, lastMove_ = 0;
  engine::Callback<void(int)> onSettled_;
  engine::Callback<void()> onChanged_;
  int touchLevel_ = 0;
};
