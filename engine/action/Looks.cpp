/*
 * Actions that change a node's scale, rotation, opacity, colour or shown percentage over time.
 * Most read the node's present value when they start, and each update works from that start value
 * and the progress, not from the last update's result, so rounding does not build up. The fades in
 * and out and ProgressFromTo use fixed ends instead. The variants that go to a value and those
 * that go by an amount differ in how the change is worked out at the start.
 */
#include "engine/action/Looks.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionTargets.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
uint8_t between(uint8_t from, uint8_t to, float progress) {
  const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
  // Eased progress can pass 1, and the clamp keeps the result in a byte: from 0 to 255 at 1.088
  // gives 277, held at 255, where a bare cast would wrap to 21.
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

uint8_t shifted(uint8_t from, int16_t by, float progress) {
  const long value = std::lround(static_cast<float>(from) + static_cast<float>(by) * progress);
  return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}
}  // namespace

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* scale = new ScaleTo;
  scale->initWithDuration(duration);
  scale->endX_ = scaleX;
  scale->endY_ = scaleY;
  return autoreleased(scale);
}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float progress) { target_->setScale(startX_ + deltaX_ * progress, startY_ + deltaY_ * progress); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  auto* scale = new ScaleBy;
  scale->initWithDuration(duration);
  scale->endX_ = scaleX;
  scale->endY_ = scaleY;
  return autoreleased(scale);
}

ScaleBy* ScaleBy::reverse() const {
  // The reverse uses the inverse factor, so 1.5 becomes 2/3. A factor of 0 has no inverse and
  // stays 0.
  return create(getDuration(), endX_ != 0 ? 1 / endX_ : 0, endY_ != 0 ? 1 / endY_ : 0);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // endX_ and endY_ are factors here, so the deltas set by ScaleTo are replaced: from scale 2 with
  // factor 1.5 the delta is 1, ending at 3. The base start must run first because it reads startX_
  // and startY_.
  deltaX_ = startX_ * endX_ - startX_;
  deltaY_ = startY_ * endY_ - startY_;
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* rotate = new RotateBy;
  rotate->initWithDuration(duration);
  rotate->delta_ = degrees;
  return autoreleased(rotate);
}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float progress) { target_->setRotation(start_ + delta_ * progress); }

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* rotate = new RotateTo;
  rotate->initWithDuration(duration);
  rotate->end_ = degrees;
  return autoreleased(rotate);
}

void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // Whole turns are taken off the start, then the change is moved by one turn if it exceeds half a
  // turn. From 350 to 10 degrees the delta is -340, which becomes 20, so the node turns forward
  // and ends at 370.
  start_ = std::fmod(start_, 360.f);
  delta_ = end_ - start_;
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* fade = new FadeTo;
  fade->initWithDuration(duration);
  fade->end_ = opacity;
  return autoreleased(fade);
}

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float progress) { target_->setOpacity(between(start_, end_, progress)); }

FadeIn* FadeIn::create(float duration) {
  auto* fade = new FadeIn;
  fade->initWithDuration(duration);
  return autoreleased(fade);
}

IntervalAction* FadeIn::reverse() const { return FadeOut::create(getDuration()); }
// The present opacity plays no part: a half-visible node jumps to the start of the fade on the
// first update.
void FadeIn::update(float progress) { target_->setOpacity(between(0, 255, progress)); }

FadeOut* FadeOut::create(float duration) {
  auto* fade = new FadeOut;
  fade->initWithDuration(duration);
  return autoreleased(fade);
}

IntervalAction* FadeOut::reverse() const { return FadeIn::create(getDuration()); }
void FadeOut::update(float progress) { target_->setOpacity(between(255, 0, progress)); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  auto* tint = new TintTo;
  tint->initWithDuration(duration);
  tint->end_ = {red, green, blue};
  return autoreleased(tint);
}

void TintTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float progress) {
  target_->setColor(
      {between(start_.r, end_.r, progress), between(start_.g, end_.g, progress), between(start_.b, end_.b, progress)});
}

TintBy* TintBy::create(float duration, int16_t red, int16_t green, int16_t blue) {
  auto* tint = new TintBy;
  tint->initWithDuration(duration);
  tint->red_ = red;
  tint->green_ = green;
  tint->blue_ = blue;
  return autoreleased(tint);
}

// The start colour is read anew on each start, so running the action again shifts the colour
// further.
void TintBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getColor();
}

void TintBy::update(float progress) {
  target_->setColor(
      {shifted(start_.r, red_, progress), shifted(start_.g, green_, progress), shifted(start_.b, blue_, progress)});
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  auto* progress = new ProgressFromTo;
  progress->initWithDuration(duration);
  progress->from_ = from;
  progress->to_ = to;
  return autoreleased(progress);
}

void ProgressFromTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Null for a node that holds no percentage; the action then only takes its time.
  holder_ = dynamic_cast<PercentageHolder*>(target);
}

void ProgressFromTo::update(float progress) {
  if (holder_) holder_->setPercentage(from_ + (to_ - from_) * progress);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
  auto* progress = new ProgressTo;
  progress->initWithDuration(duration);
  progress->end_ = percentage;
  return autoreleased(progress);
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  // Reads holder_, so it must come after the base start that sets it. This overwrites from_ on
  // each start, and a repeat begins at the percentage shown then.
  from_ = holder_ ? holder_->getPercentage() : 0;
  to_ = end_;
}

}  // namespace engine
