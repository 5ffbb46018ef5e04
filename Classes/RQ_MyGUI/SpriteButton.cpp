/*
 * Turns a sprite into a button by means of its own touch listener. The factories load the picture
 * and call `setUp`, which ties the listener to `began`, `moved`, `ended` and `letGo`; `onEnter`
 * then sets the priority. A constant `Kind` row holds what differs between the button classes, so
 * the touch code is shared. `pressed_` tracks the dark look only, while the tap is judged from
 * `began_` and the end point.
 */
#include "RQ_MyGUI/SpriteButton.h"

#include <cmath>

#include "RQ_MyGUI/base/HitTest.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/sound/RQ_Sound.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace {

constexpr engine::Color3B kPressedTint{100, 100, 100};

constexpr SpriteButton::Kind kButton2{.underTheLevel = false,
                                      .priority = -2,
                                      .swallows = false,
                                      .visibleToPress = false,
                                      .visibleToReport = true,
                                      .effect = 0};
constexpr SpriteButton::Kind kCommanButton{.underTheLevel = true,
                                           .priority = 0,
                                           .swallows = true,
                                           .visibleToPress = true,
                                           .visibleToReport = false,
                                           .effect = GameEffect::PlainClick};

// The picture is loaded before the listener is made, and a failure at any step gives null.
template <class T>
T* withFile(std::string_view file, const SpriteButton::Kind& kind) {
  T* button = engine::createWith<T>();
  return button && button->setTexture(file) && button->setUp(kind) ? button : nullptr;
}

template <class T>
T* withFrame(std::string_view frame, const SpriteButton::Kind& kind) {
  T* button = engine::createWith<T>();
  return button && button->setSpriteFrame(frame) && button->setUp(kind) ? button : nullptr;
}

}  // namespace

bool isTap(engine::Vec2 began, engine::Vec2 ended) {
  // Fractions are dropped before comparing, so 20.9 points still count as a tap and 21 do not.
  return std::abs(std::trunc(ended.x - began.x)) <= SpriteButton::kTapSlack &&
         std::abs(std::trunc(ended.y - began.y)) <= SpriteButton::kTapSlack;
}

bool SpriteButton::setUp(const Kind& kind) {
  // Only the address is kept, so the row has to outlive the button; the constants above do.
  kind_ = &kind;
  listener_ = engine::TouchListener::create();
  listener_->setSwallowTouches(kind.swallows);
  listener_->onBegan = [this](engine::Touch* touch) { return began(touch); };
  listener_->onMoved = [this](engine::Touch* touch) { moved(touch); };
  listener_->onEnded = [this](engine::Touch* touch) { ended(touch); };
  listener_->onCancelled = [this](engine::Touch*) { letGo(); };
  addTouchListener(listener_);
  return true;
}

void SpriteButton::onEnter() {
  // The level is read at each entry, so a later change of level does not move a button already in
  // the scene. At level 3 the priority is -4. `setUp` must have run by now, as both pointers are
  // used.
  listener_->setPriority(kind_->underTheLevel ? -Level::getInstance()->getLevel() - 1 : kind_->priority);
  Sprite::onEnter();
}

void SpriteButton::letGo() {
  // The test leaves a colour set from outside alone when the button is not pressed.
  if (pressed_) setColor(engine::Color3B::kWhite);
  pressed_ = false;
}

bool SpriteButton::began(engine::Touch* touch) {
  began_ = touch->getLocation();
  // Returning false declines the touch. A hidden button of a kind without `visibleToPress` still
  // accepts the press here.
  if (!kit::touchInside(*this, *touch) || (kind_->visibleToPress && !isVisible())) return false;
  setColor(kPressedTint);
  pressed_ = true;
  return true;
}

void SpriteButton::moved(engine::Touch* touch) {
  // Leaving the button ends the dark look for the rest of the touch. The touch can still count as
  // a tap if it ends back inside, since `ended` does not ask for `pressed_`.
  if (pressed_ && !kit::touchInside(*this, *touch)) letGo();
}

void SpriteButton::ended(engine::Touch* touch) {
  // Runs before the checks, so the colour comes back even when nothing is reported, and
  // `isPressed` is already false inside the callback.
  letGo();
  if (!isTap(began_, touch->getLocation()) || !kit::touchInside(*this, *touch)) return;
  if (kind_->visibleToReport && !isVisible()) return;
  // The owner may remove the button here; it lives to the end of the frame.
  onTap_(getTag());
  // Reads `kind_` after the callback, so the button must not be destroyed during it.
  if (kind_->effect != 0) RQ_Sound::playGameEffect(kind_->effect, 0);
}

Button2* Button2::create(std::string_view file) { return withFile<Button2>(file, kButton2); }
Button2* Button2::createWithSpriteFrameName(std::string_view frame) { return withFrame<Button2>(frame, kButton2); }
CommanButton* CommanButton::create(std::string_view file) { return withFile<CommanButton>(file, kCommanButton); }
CommanButton* CommanButton::createWithSpriteFrameName(std::string_view frame) {
  return withFrame<CommanButton>(frame, kCommanButton);
}
