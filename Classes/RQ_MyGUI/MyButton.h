#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

/// The kit's image button for buttons built in code: one sheet frame in three states (normal, pressed, disabled),
/// optional pictures or text on top, a little growth while pressed, the click sound, and a report to its owner on
/// release inside. It takes touches at minus its own touch level minus one, copied from `Level` when it is made.
/// With the click flag off it lets the touch through to a list below and gives up the press once the finger moves
/// more than 5 points.
class MyButton : public engine::Layer {
 public:
  static constexpr int kPictureTag = 133;
  static constexpr int kLabelTag = 101;
  static constexpr int kIconTag = 113;
  static constexpr int kOffsetPictureTag = 125;
  static constexpr float kPressedGrowth = 1.12f;
  static constexpr float kMoveSlack = 5;

  /// Null when set-up fails.
  static MyButton* create(engine::Size size);
  using engine::Layer::init;
  bool init(engine::Size size);

  // The button picture, from frames of the sheets loaded.
  void setItem(const std::string& normal, const std::string& pressed, const std::string& disabled);
  void setItem(const std::string& normal, const std::string& pressed) { setItem(normal, pressed, pressed); }
  void setItem(const std::string& frame) { setItem(frame, frame, frame); }
  void updateItem(const std::string& frame);
  /// Set these two before `setItem`.
  void setCan9Sprite(bool sliced) { sliced_ = sliced; }
  void setMyContentSize(float width, float height) { slicedSize_ = {width, height}; }
  void setMyScale(float scale);
  /// True turns the growth while pressed off.
  void setMyISScale(bool noScale) { noScale_ = noScale; }

  // Touch.
  void setTouchLevel(int level) { touchLevel_ = level; }
  int getTouchLevel() const { return touchLevel_; }
  void setClickTernent(bool click) { click_ = click; }
  /// With both non-zero, a touch that begins above window y `top` is not taken.
  void setTouchFrameSize(int limit, int top) { frameLimit_ = limit, frameTop_ = top; }
  void registerTouchLevel();
  void removeTouchLevel() { unregisterTouches(); }

  // The report: one target, and the first slot set of int (the node tag), none, text (the tag name).
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    retarget(target);
    onInt_ = {target, method};
  }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)()) {
    retarget(target);
    onPlain_ = {target, method};
  }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(std::string)) {
    retarget(target);
    onText_ = {target, method};
  }
  void setTagName(std::string name) { tagName_ = std::move(name); }

  // State.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setEnabledDisFrame(const std::string& frame);
  /// Shows the normal frame at opacity 150; the colour is not used and the button stays enabled.
  void setEnabledColor(engine::Color3B colour);
  bool isPressed() const { return pressed_; }
  engine::Node* picture() const { return getChildByTag(kPictureTag); }

  // Pictures and texts on the button, centred unless said otherwise.
  void setItemTextByAbsoPath(const std::string& path);
  void setItemTextByAbsoPath(const std::string& path, float scale);
  void setItemTextByAbsoPath(const std::string& path, int tag);
  void setItemTextByAbsoPath(const std::string& path, engine::Vec2 offset);
  void setItemTextByAbsoPathAndOpacity(const std::string& path, uint8_t opacity);
  void setItemTextOpacity(uint8_t opacity);
  void setItemText(const std::string& frame);
  /// The point is not used.
  void setItemTextByJiuGongIcon(bool fromFile, const std::string& name, engine::Vec2 unused, float width, float height);
  void setItemByText(const std::string& text);
  void setItemByText(const std::string& text, int size);
  void setItemByText(const std::string& text, int size, engine::Vec2 offset);

  /// -1 makes the button silent; any other value plays the click.
  int clickSound = 0;

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;

 private:
  void retarget(engine::Ref* target);
  void show(const std::string& frame);
  void restoreScale();
  void report();
  engine::Vec2 centre(engine::Vec2 offset = {}) const;
  /// Adds a picture of a file under a tag, or reloads the one already there; null when the file is missing.
  engine::Node* filePicture(const std::string& path, int tag, engine::Vec2 offset);
  void addText(const std::string& text, int size, engine::Vec2 offset);

  std::string normal_, pressedFrame_, disabled_;
  bool sliced_ = false;
  engine::Size slicedSize_;
  bool enabled_ = true;
  bool pressed_ = false;
  int touchLevel_ = 0;
  bool click_ = true;
  float pressedScale_ = -1;
  bool noScale_ = false;
  int frameLimit_ = 0, frameTop_ = 0;
  engine::Vec2 began_;
  engine::WeakRef<engine::Ref> target_;
  engine::Callback<void(int)> onInt_;
  engine::Callback<void()> onPlain_;
  engine::Callback<void(std::string)> onText_;
  std::string tagName_;
};
