#include "RQ_MyGUI/MyButton.h"

#include <cmath>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/HitTest.h"
#include "RQ_MyGUI/base/Level.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr engine::Vec2 kLabelLift{0, 3};
constexpr engine::Vec2 kTaggedLift{0, 5};
constexpr uint8_t kDimmed = 150;
constexpr int kTextSize = 30;
constexpr const char* kTextFont = "Aial";
}  // namespace

MyButton* MyButton::create(engine::Size size) { return engine::createWith<MyButton>(size); }

bool MyButton::init(engine::Size size) {
  if (!Layer::init()) return false;
  setContentSize(size);
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  touchLevel_ = Level::getInstance()->getLevel();
  return true;
}

engine::Vec2 MyButton::centre(engine::Vec2 offset) const {
  engine::Size size = getContentSize();
  return {size.width / 2 + offset.x, size.height / 2 + offset.y};
}

void MyButton::setItem(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  normal_ = normal;
  pressedFrame_ = pressed;
  disabled_ = disabled;
  removeChildByTag(kPictureTag);
  engine::Node* picture = nullptr;
  if (sliced_) {
    auto* slice = engine::NineSlice::createWithSpriteFrameName(normal);
    if (slice) slice->setPreferredSize(slicedSize_);
    picture = slice;
  } else {
    picture = engine::Sprite::createWithSpriteFrameName(normal);
  }
  if (!picture) return;
  if (pressedScale_ > 0) picture->setScale(pressedScale_);
  picture->setAnchorPoint({0.5f, 0.5f});
  picture->setPosition(centre());
  addChild(picture, 0, kPictureTag);
}

void MyButton::updateItem(const std::string& frame) {
  normal_ = frame;
  show(frame);
}

void MyButton::show(const std::string& frame) {
  engine::Node* shown = picture();
  // A 9-slice keeps its size when its frame changes.
  if (auto* slice = dynamic_cast<engine::NineSlice*>(shown)) {
    slice->setSpriteFrame(frame);
  } else if (auto* sprite = dynamic_cast<engine::Sprite*>(shown)) {
    sprite->setSpriteFrame(frame);
  }
}

void MyButton::setMyScale(float scale) {
  pressedScale_ = scale;
  if (engine::Node* shown = picture()) shown->setScale(scale);
}

void MyButton::registerTouchLevel() { registerTouches(-touchLevel_ - 1, click_); }

void MyButton::onEnter() {
  registerTouchLevel();
  Layer::onEnter();
}

void MyButton::onExit() {
  Layer::onExit();
  unregisterTouches();
}

void MyButton::retarget(engine::Ref* target) {
  if (target_.get() == target) return;
  // One target: the slots of another one go with it.
  target_ = target;
  onInt_.reset();
  onPlain_.reset();
  onText_.reset();
}

bool MyButton::ccTouchBegan(engine::Touch* touch) {
  if (!kit::touchInside(*this, *touch) || !isVisible()) return false;
  if (!enabled_) return true;
  began_ = touch->getLocation();
  if (frameLimit_ != 0 && frameTop_ != 0 && began_.y > static_cast<float>(frameTop_)) return false;
  if (engine::Node* shown = picture()) {
    show(pressedFrame_);
    if (!noScale_) shown->setScale(pressedScale_ > 0 ? pressedScale_ + 0.1f : kPressedGrowth);
  }
  pressed_ = true;
  return true;
}

void MyButton::ccTouchMoved(engine::Touch* touch) {
  if (!enabled_ || !isVisible()) return;
  engine::Vec2 at = touch->getLocation();
  if (!click_) {
    float dx = std::trunc(at.x - began_.x), dy = std::trunc(at.y - began_.y);
    if (std::abs(dx) > kMoveSlack || std::abs(dy) > kMoveSlack) {
      show(normal_);
      pressed_ = false;
      return;
    }
  }
  if (kit::touchInside(*this, *touch)) {
    if (!pressed_) show(pressedFrame_);
    pressed_ = true;
  } else {
    show(normal_);
    pressed_ = false;
  }
}

void MyButton::restoreScale() {
  engine::Node* shown = picture();
  if (!shown) return;
  if (!noScale_) shown->setScale(1);
  if (pressedScale_ > 0) shown->setScale(pressedScale_);
}

void MyButton::ccTouchEnded(engine::Touch* touch) {
  if (!enabled_ || !isVisible()) return;
  restoreScale();
  if (!kit::touchInside(*this, *touch)) return;
  show(normal_);
  if (!pressed_) return;
  if (clickSound != -1) kit::playClick();
  // The owner may remove the button here; it lives to the end of the frame.
  report();
  pressed_ = false;
}

void MyButton::report() {
  if (!target_.get()) return;
  if (onInt_) {
    onInt_(getTag());
  } else if (onPlain_) {
    onPlain_();
  } else if (onText_) {
    onText_(tagName_);
  }
}

void MyButton::setEnabled(bool enabled) {
  show(enabled ? normal_ : disabled_);
  enabled_ = enabled;
}

void MyButton::setEnabledDisFrame(const std::string& frame) {
  show(frame);
  enabled_ = false;
}

void MyButton::setEnabledColor(engine::Color3B) {
  show(normal_);
  if (engine::Node* shown = picture()) shown->setOpacity(kDimmed);
}

engine::Node* MyButton::filePicture(const std::string& path, int tag, engine::Vec2 offset) {
  if (auto* existing = getChildByTag<engine::Sprite>(tag)) {
    existing->setTexture(path);
    return existing;
  }
  auto* sprite = engine::Sprite::create(path);
  if (!sprite) return nullptr;
  sprite->setPosition(centre(offset));
  addChild(sprite, 0, tag);
  return sprite;
}

void MyButton::setItemTextByAbsoPath(const std::string& path) { filePicture(path, kLabelTag, kLabelLift); }

void MyButton::setItemTextByAbsoPath(const std::string& path, float scale) {
  bool fresh = getChildByTag(kLabelTag) == nullptr;
  engine::Node* sprite = filePicture(path, kLabelTag, kLabelLift);
  if (sprite && fresh) sprite->setScale(scale);
}

void MyButton::setItemTextByAbsoPath(const std::string& path, int tag) { filePicture(path, tag, kTaggedLift); }

void MyButton::setItemTextByAbsoPath(const std::string& path, engine::Vec2 offset) {
  removeChildByTag(kOffsetPictureTag);
  filePicture(path, kOffsetPictureTag, offset);
}

void MyButton::setItemTextByAbsoPathAndOpacity(const std::string& path, uint8_t opacity) {
  if (engine::Node* sprite = filePicture(path, kLabelTag, kLabelLift)) sprite->setOpacity(opacity);
}

void MyButton::setItemTextOpacity(uint8_t opacity) {
  if (engine::Node* sprite = getChildByTag(kLabelTag)) sprite->setOpacity(opacity);
}

void MyButton::setItemText(const std::string& frame) {
  auto* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return;
  sprite->setPosition(centre());
  addChild(sprite);
}

void MyButton::setItemTextByJiuGongIcon(bool fromFile, const std::string& name, engine::Vec2, float width,
                                        float height) {
  if (auto* existing = getChildByTag<engine::NineSlice>(kIconTag)) {
    if (fromFile) {
      existing->setTexture(name);
    } else {
      existing->setSpriteFrame(name);
    }
    return;
  }
  auto* slice = fromFile ? engine::NineSlice::create(name) : engine::NineSlice::createWithSpriteFrameName(name);
  if (!slice) return;
  slice->setPreferredSize({width, height});
  slice->setPosition(centre());
  addChild(slice, 0, kIconTag);
}

void MyButton::setItemByText(const std::string& text) { addText(text, kTextSize, kLabelLift); }

void MyButton::setItemByText(const std::string& text, int size) { addText(text, size, {}); }

void MyButton::setItemByText(const std::string& text, int size, engine::Vec2 offset) { addText(text, size, offset); }

void MyButton::addText(const std::string& text, int size, engine::Vec2 offset) {
  if (text.empty()) return;
  auto* label = engine::Label::createWithSystemFont(text, kTextFont, static_cast<float>(size));
  label->setPosition(centre(offset));
  addChild(label);
}
