#pragma once

#include "engine/ui/DragLayout.h"

namespace engine {

/// Pages side by side, one showing at a time; a swipe turns to the next one and reports it. Setting the page by
/// code is silent. Turning glides a quarter of the remaining way each frame of 1/60 s.
class PageView : public DragLayout {
 public:
  enum class EventType { Turning };
  using EventCallback = Callback<void(Widget*, EventType)>;

  static PageView* create();

  void addPage(Widget* page);
  void insertPage(Widget* page, std::size_t index);
  void removePage(Widget* page);
  void removePageAtIndex(std::size_t index);
  void removeAllPages();
  const std::vector<Widget*>& getPages() const { return pages_; }
  Widget* getPage(std::size_t index) const { return index < pages_.size() ? pages_[index] : nullptr; }
  std::size_t getCurrentPageIndex() const { return current_; }
  /// Shows the page at once; the index is then `index` (clamped to the pages there are).
  void setCurrentPageIndex(std::size_t index);
  /// Glides to the page.
  void scrollToPage(std::size_t index);
  void addEventListener(EventCallback listener) { listener_ = std::move(listener); }

  void onTouchBegan(Vec2 world) override;
  void onTouchMoved(Vec2 world) override;
  bool interceptTouch(TouchEventType type, Widget* sender, Vec2 world) override;

 protected:
  Widget* createCloneInstance() const override;
  void copyClonedWidgetChildren(const Widget* source) override;
  void onSizeChanged() override;

 private:
  void layoutPages();
  void letGo() override;
  void step() override;
  float targetX() const { return -static_cast<float>(current_) * getContentSize().width; }

  std::vector<Widget*> pages_;
  std::size_t current_ = 0;
  EventCallback listener_;
  bool dragging_ = false;
  bool pending_ = false;
  Vec2 pressedAt_;
  Vec2 lastWorld_;
  float lastMove_ = 0;
};

}  // namespace engine
