#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine

/// A picture that acts as a button: it darkens while pressed and reports its node tag when a touch that began
/// on it ends on it, within 20 points of where it began. `Button2` and `CommanButton` differ only in how they
/// take touches; see their rows.
class SpriteButton : public engine::Sprite {
 public:
  static constexpr float kTapSlack = 20;

  /// How one kind of button takes touches.
  struct Kind {
    bool underTheLevel;  // at minus the touch level minus one, else at `priority`
    int priority;
    bool swallows;
    bool visibleToPress;
    bool visibleToReport;
    int effect;  // played after a report; 0 for none
  };

  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    onTap_ = {target, method};
  }
  bool isPressed() const { return pressed_; }

  /// Takes touches the way of the kind, from its next entry into the scene.
  bool setUp(const Kind& kind);

  void onEnter() override;

 private:
  bool began(engine::Touch* touch);
  void moved(engine::Touch* touch);
  void ended(engine::Touch* touch);
  void letGo();

  const Kind* kind_ = nullptr;
  engine::TouchListener* listener_ = nullptr;  // kept by the node
  engine::Vec2 began_;
  bool pressed_ = false;
  engine::Callback<void(int)> onTap_;
};

/// Touches at -2, passed on to what lies below.
class Button2 : public SpriteButton {
 public:
  static Button2* create(std::string_view file);
  static Button2* createWithSpriteFrameName(std::string_view frame);
  /// Kept, not used.
  void setDisplayRect(const engine::Rect& rect) { displayRect_ = rect; }

 private:
  engine::Rect displayRect_;
};

/// Touches at minus the touch level minus one, kept; a report plays the button effect.
class CommanButton : public SpriteButton {
 public:
  static CommanButton* create(std::string_view file);
  static CommanButton* createWithSpriteFrameName(std::string_view frame);
};

/// True when a touch that ended at `ended` after beginning at `began` counts as a tap: at most 20 whole points
/// apart on each axis.
bool isTap(engine::Vec2 began, engine::Vec2 ended);
