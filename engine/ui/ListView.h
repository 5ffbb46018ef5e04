#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view whose children are items in a row or a column, one margin apart: top down in a vertical list
/// (left aligned), left to right in a horizontal one (bottom aligned). Items are laid out at once, so their world
/// positions hold before the list is in a scene.
class ListView : public ScrollView {
 public:
  static ListView* create();

  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, std::size_t index);
  /// The template that the default items are cloned from.
  void setItemModel(Widget* model) { model_ = model; }
  Widget* getItemModel() const { return model_.get(); }
  /// Appends a clone of the template, and returns it; null without a template.
  Widget* pushBackDefaultItem();
  Widget* insertDefaultItem(std::size_t index);
  void removeItem(std::size_t index);
  void removeLastItem();
  void removeAllItems();
  Widget* getItem(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  const std::vector<Widget*>& getItems() const { return items_; }
  /// -1 when it is not an item.
  int getIndex(const Widget* item) const;
  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  /// Lays the items out again, after they changed size.
  void refreshView();

  void removeAllChildren(bool cleanup = true) override;

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void copyClonedWidgetChildren(const Widget* source) override;

 private:
  std::vector<Widget*> items_;
  RefPtr<Widget> model_;
  float margin_ = 0;
};

}  // namespace engine
