#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
}

/// An on/off switch: a tap slides its knob to the other end in 0.05 s, then the switch shows the pictures of
/// its new state, plays the switch effect and reports 0 for on and 1 for off. A disabled switch shows its
/// disabled knob and does not turn.
class MySwitch : public engine::Layer {
 public:
  static constexpr float kSlideSeconds = 0.05f;
  enum Report { kTurnedOn = 0, kTurnedOff = 1 };

  static MySwitch* create(engine::Size size);
  using engine::Layer::init;
  bool init(engine::Size size);

  /// One background for both states; the knob-off frame also shows it disabled.
  void setItem(const std::string& background, const std::string& knobOn, const std::string& knobOff, bool on);
  void setItem(const std::string& backgroundOn, const std::string& backgroundOff, const std::string& knobOn,
               const std::string& knobOff, bool on);
  void setOn(bool on);
  bool isOn() const { return on_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isBusy() const { return busy_; }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    onTurn_ = {target, method};
  }
  engine::Sprite* knob() const { return knob_; }
  engine::Sprite* background() const { return background_; }

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;

 private:
  struct Frames {
    std::string backgroundOn, backgroundOff, knobOn, knobOff, knobDisabled;
  };
  void build(Frames frames, bool on, bool knobLeftWhenOn);
  float end(bool right) const;
  void slid();

  Frames frames_;
  engine::Sprite* background_ = nullptr;  // a child
  engine::Sprite* knob_ = nullptr;        // a child
  bool enabled_ = true;
  bool on_ = true;
  bool pressed_ = false;
  bool busy_ = false;
  int touchLevel_ = 0;
  engine::Callback<void(int)> onTurn_;
};
