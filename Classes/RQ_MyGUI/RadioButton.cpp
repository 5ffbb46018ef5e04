/*
 * Wraps one `MyButton`, found by its tag, and keeps a status beside it. `setItem` builds the
 * button, `setStatus` enables it only at status 0, and `clicked` changes the status where the type
 * asks for it and then reports it.
 */
#include "RQ_MyGUI/RadioButton.h"

#include "RQ_MyGUI/MyButton.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

RadioButton* RadioButton::create(engine::Size size) { return engine::createWith<RadioButton>(size); }

bool RadioButton::init(engine::Size size) {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(size);
  clipSize_ = size;
  return true;
}

MyButton* RadioButton::button() const { return getChildByTag<MyButton>(kButtonTag); }

void RadioButton::setItem(const std::string& normalFrame, const std::string& selectedFrame, int status) {
  removeChildByTag(kButtonTag);
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(normalFrame);
  // An unknown frame name gives a button of empty size instead of a null access.
  MyButton* made = MyButton::create(frame ? frame->getOriginalSize() : engine::Size{});
  made->setItem(normalFrame, normalFrame, selectedFrame);
  engine::Size size = getContentSize();
  made->setPosition(size.width / 2, size.height / 2);
  made->setSelector(this, &RadioButton::clicked);
  addChild(made, 0, kButtonTag);
  // Follows `addChild` because `setStatus` looks the button up among the children.
  setStatus(status);
}

void RadioButton::setStatus(int status) {
  status_ = status;
  if (MyButton* shown = button()) shown->setEnabled(status == 0);
}

void RadioButton::clicked(int) {
  // The status changes before the report, so the listener receives the new value. The button is
  // then disabled, and the owner has to call `setStatus(0)` to make it clickable again.
  if (type_ == 0) setStatus(status_ == 0 ? 1 : 0);
  onClick_(status_);
}

void RadioButton::addSpriteFrames(const std::string& plist, const std::string& picture) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture);
}
