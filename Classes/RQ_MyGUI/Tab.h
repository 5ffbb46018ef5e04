#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

class MyButton;

/// A bar of tab buttons of which one is selected: the selected tab shows its selected frame, takes no clicks and
/// shows its marker (the child tagged the tab's tag + 100). A click on another tab selects it and reports its tag.
class Tab : public engine::Layer {
 public:
  static constexpr int kDebugTag = 222;
  static constexpr int kMarkerOffset = 100;
  static constexpr int kTextTag = 1200;

  static Tab* create(engine::Size size);
  using engine::Layer::init;
  bool init(engine::Size size);

  void setClipSize(engine::Size size);
  engine::Size getClipSize() const { return clipSize_; }
  /// A faint red over the clip rectangle, to see it while laying a screen out.
  void showDebug(bool show);

  /// A tab of the normal frame's size; the selected frame is its disabled one.
  void addItem(const std::string& normal, const std::string& pressed, const std::string& selected, engine::Vec2 point,
               int tag);
  void setCur(int tag);
  int getCur() const { return current_; }
  MyButton* getItem(int tag) const;
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    onSelect_ = {target, method};
  }

  void setItemTextByAbsoPath(const std::string& path, engine::Vec2 point) { addPicture(path, point, kTextTag); }
  void setItemTextByAbsoPath(const std::string& path, engine::Vec2 point, int index) {
    addPicture(path, point, index + kTextTag);
  }
  void updateItemTextByAbsoPath(const std::string& path, int index);
  /// A hidden picture under the tag: a tab's marker when the tag is the tab's + 100.
  void setItemIconByAbsoPath(const std::string& path, engine::Vec2 point, int tag);
  void addSpriteFrames(const std::string& plist, const std::string& picture);

 private:
  void clicked(int tag);
  engine::Node* addPicture(const std::string& path, engine::Vec2 point, int tag);
  void mark(int tag, bool selected);

  engine::Size clipSize_;
  int current_ = -1;
  engine::Callback<void(int)> onSelect_;
};
