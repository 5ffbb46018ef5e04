/*
 * Builds a bar of buttons and keeps everything on it as children found again by tag: the debug
 * tint under 222, each button under its own tag, its marker 100 above that, text pictures from
 * 1200 up. A button's click arrives in `clicked`, which moves the selection through `setCur` and
 * then tells the owner; calling `setCur` directly moves it silently. The tags share one number
 * space, so a tab's tag must keep clear of the other ranges.
 */
#include "RQ_MyGUI/Tab.h"

#include "RQ_MyGUI/MyButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {
constexpr engine::Color4B kDebugTint{255, 0, 0, 128};
}

Tab* Tab::create(engine::Size size) { return engine::createWith<Tab>(size); }

bool Tab::init(engine::Size size) {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(size);
  // Added before `setClipSize`, which finds the tint by its tag to resize it.
  auto* tint = engine::LayerColor::create(kDebugTint, size.width, size.height);
  tint->setVisible(false);
  addChild(tint, 0, kDebugTag);
  setClipSize(size);
  return true;
}

void Tab::setClipSize(engine::Size size) {
  clipSize_ = size;
  if (auto* tint = getChildByTag<engine::LayerColor>(kDebugTag)) tint->setContentSize(size);
}

void Tab::showDebug(bool show) {
  if (engine::Node* tint = getChildByTag(kDebugTag)) tint->setVisible(show);
}

void Tab::addItem(const std::string& normal, const std::string& pressed, const std::string& selected,
                  engine::Vec2 point, int tag) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(normal);
  MyButton* button = MyButton::create(frame ? frame->getOriginalSize() : engine::Size{});
  button->setItem(normal, pressed, selected);
  button->setMyISScale(true);
  button->setTag(tag);
  button->setPosition(point);
  button->setSelector(this, &Tab::clicked);
  addChild(button);
}

MyButton* Tab::getItem(int tag) const { return getChildByTag<MyButton>(tag); }

// Either child may be absent, so a tab without a marker still switches. For tab 3 the marker is
// child 103.
void Tab::mark(int tag, bool selected) {
  if (MyButton* button = getItem(tag)) button->setEnabled(!selected);
  if (engine::Node* marker = getChildByTag(tag + kMarkerOffset)) marker->setVisible(selected);
}

void Tab::setCur(int tag) {
  // Add buttons and markers before selecting: `mark` reaches only children that exist, and a
  // repeat call with the same tag stops here without marking again.
  if (tag == current_) return;
  if (current_ != -1) mark(current_, false);
  current_ = tag;
  mark(current_, true);
}

void Tab::clicked(int tag) {
  if (!isVisible() || tag == current_) return;
  setCur(tag);
  // Called after the selection has moved, so a handler that reads `getCur` sees the new tag.
  onSelect_(tag);
}

engine::Node* Tab::addPicture(const std::string& path, engine::Vec2 point, int tag) {
  engine::Sprite* picture = engine::Sprite::create(path);
  if (!picture) return nullptr;
  picture->setPosition(point);
  addChild(picture, 0, tag);
  return picture;
}

void Tab::updateItemTextByAbsoPath(const std::string& path, int index) {
  // Index 2 changes the picture tagged 1202; index 0 is the one added without an index.
  if (auto* picture = getChildByTag<engine::Sprite>(index + kTextTag)) picture->setTexture(path);
}

void Tab::setItemIconByAbsoPath(const std::string& path, engine::Vec2 point, int tag) {
  if (engine::Node* picture = addPicture(path, point, tag)) picture->setVisible(false);
}

void Tab::addSpriteFrames(const std::string& plist, const std::string& picture) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture);
}
