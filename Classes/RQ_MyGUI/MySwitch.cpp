/*
 * Builds a two-picture switch and runs it from touch to report. A tap that began while the switch
 * was enabled and idle, and is released inside, calls `setOn`, which slides the knob. `slid` then
 * swaps the pictures, clears the busy flag, reports and plays the sound. The state itself changes
 * before the slide, so `isOn` gives the new value while the old pictures still show. One of the
 * `setItem` calls must come first for there to be any pictures.
 */
#include "RQ_MyGUI/MySwitch.h"

#include "RQ_MyGUI/base/HitTest.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace {}

MySwitch* MySwitch::create(engine::Size size) { return engine::createWith<MySwitch>(size); }

bool MySwitch::init(engine::Size size) {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(size);
  touchLevel_ = Level::getInstance()->getLevel();
  return true;
}

void MySwitch::setItem(const std::string& background, const std::string& knobOn, const std::string& knobOff, bool on) {
  build({background, background, knobOn, knobOff, knobOff}, on, true);
}

void MySwitch::setItem(const std::string& backgroundOn, const std::string& backgroundOff, const std::string& knobOn,
                       const std::string& knobOff, bool on) {
  build({backgroundOn, backgroundOff, knobOn, knobOff, ""}, on, false);
}

// Gives the x at which the knob's centre sits so that its edge meets the switch's edge: a knob 40
// wide in a switch 100 wide rests at 20 or 80.
float MySwitch::end(bool right) const {
  float half = knob_ ? knob_->getContentSize().width / 2 : 0;
  return right ? getContentSize().width - half : half;
}

void MySwitch::build(Frames frames, bool on, bool knobLeftWhenOn) {
  frames_ = std::move(frames);
  on_ = on;
  // The old sprites go first, so that an item can be set again without leaving two knobs.
  if (background_) removeChild(background_);
  if (knob_) removeChild(knob_);
  engine::Size size = getContentSize();
  background_ = engine::Sprite::createWithSpriteFrameName(on ? frames_.backgroundOn : frames_.backgroundOff);
  if (background_) {
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);
  }
  knob_ = engine::Sprite::createWithSpriteFrameName(on ? frames_.knobOn : frames_.knobOff);
  if (knob_) {
    // With one background the knob starts at the left when on; with two, at the end of its state.
    bool right = knobLeftWhenOn ? !on : on;
    knob_->setPosition(end(right), size.height / 2);
    addChild(knob_, 1);
  }
}

void MySwitch::setOn(bool on) {
  on_ = on;
  busy_ = true;
  // With no knob to move, the pictures and the report follow at once.
  if (!knob_) return slid();
  // Stopping the running slide also drops its pending `slid`, so an interrupted slide makes no
  // report.
  knob_->stopAllActions();
  knob_->runAction(
      engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, {end(on), getContentSize().height / 2}),
                               engine::CallFunc::create(engine::Callback<void()>(this, &MySwitch::slid))));
}

void MySwitch::slid() {
  if (knob_) knob_->setSpriteFrame(on_ ? frames_.knobOn : frames_.knobOff);
  if (background_) background_->setSpriteFrame(on_ ? frames_.backgroundOn : frames_.backgroundOff);
  // Cleared before the callback, so the listener finds the switch idle.
  busy_ = false;
  onTurn_(on_ ? kTurnedOn : kTurnedOff);
  RQ_Sound::playGameEffect(GameEffect::PlainClick, 0);
}

void MySwitch::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!knob_) return;
  const std::string& frame = enabled ? frames_.knobOn : frames_.knobDisabled;
  // An empty frame name leaves the knob's picture as it is.
  if (!frame.empty()) knob_->setSpriteFrame(frame);
}

void MySwitch::onEnter() {
  // Uses the level read at creation: level 3 registers with -4.
  registerTouches(-touchLevel_ - 1, true);
  Layer::onEnter();
}

void MySwitch::onExit() {
  Layer::onExit();
  unregisterTouches();
}

bool MySwitch::ccTouchBegan(engine::Touch* touch) {
  if (!isVisible() || !kit::touchInside(*this, *touch)) return false;
  // A disabled or sliding switch still claims the touch, but does not arm a turn.
  if (enabled_ && !busy_) pressed_ = true;
  return true;
}

void MySwitch::ccTouchEnded(engine::Touch* touch) {
  if (busy_ || !kit::touchInside(*this, *touch)) return;
  if (pressed_) setOn(!on_);
  pressed_ = false;
}
