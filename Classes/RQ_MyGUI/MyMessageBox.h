#pragma once

#include <utility>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

class MyButton;

/// A modal frame built in code: a dim backdrop over the whole window, a 720 x 520 panel with a title bar, and the
/// buttons its owner adds; the owner puts its own pictures and labels into the panel. It claims every touch at
/// minus its touch level, so nothing below it can be touched, and serves its own buttons before that. A button
/// with the tag 0, 1 or 2 reports its tag, and every button closes the box, by the reverse of its opening.
class MyMessageBox : public engine::Layer {
 public:
  static constexpr int kTag = 1583;
  static constexpr int kZ = 9999;
  static constexpr int kPanelTag = 10;
  static constexpr int kTouchLevel = 100000;
  static constexpr engine::Size kPanelSize{720, 520};

  enum ActionType { kDrop = 1, kPop = 2, kNone = 3 };

  /// A new box on the running scene, also when one is open already; null when it cannot be built. The name is
  /// not used.
  static MyMessageBox* showMessageBox(const char* name);
  /// The box on the running scene, or null.
  static MyMessageBox* getMessageBox();

  bool init() override;
  /// Opens with the animation of the type (drop or pop; other types open as they stand) and closes with its
  /// reverse.
  void initAction(ActionType type);
  /// Into the panel; the owner sets its tag and position. It takes touches one level above the box.
  void addTouchButton(MyButton* button);

  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    onButton_ = {target, method};
  }
  void setSelector(engine::Callback<void(int)> onButton) { onButton_ = std::move(onButton); }
  /// Runs when the box is removed.
  template <class T, class B>
  void setSelector(T* target, void (B::*method)()) {
    onRemoved_ = {target, method};
  }

  void removeSelf();
  void closeCallBack();

  virtual int getTouchLevel() const { return touchLevel_; }
  virtual void setTouchLevel(int level) { touchLevel_ = level; }
  engine::Node* panel() const { return panel_; }
  bool isAnimating() const { return animating_; }

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override { return true; }
  void keyBackClicked() override;

 private:
  void buttonClicked(int tag);
  void opened();
  engine::Vec2 place() const;
  engine::Vec2 above() const;

  engine::Node* panel_ = nullptr;  // a child
  int action_ = kNone;
  bool animating_ = false;
  bool closing_ = false;
  int touchLevel_ = kTouchLevel;
  engine::Callback<void(int)> onButton_;
  engine::Callback<void()> onRemoved_;
};
