/*
 * Shows a percentage by narrowing one picture. Loading, resizing and each setter of direction or
 * percentage end in cut, which works out the visible part from the current fields. A 9-slice is
 * resized, while a plain sprite gets a narrower texture rectangle.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

namespace engine {

LoadingBar* LoadingBar::create() { return createWith<LoadingBar>(); }

LoadingBar* LoadingBar::create(std::string_view name, float percent) {
  LoadingBar* bar = create();
  bar->loadTexture(name);
  bar->setPercent(percent);
  return bar;
}

bool LoadingBar::loadTexture(std::string_view name, ImageSource source) {
  // The old node has to be detached before load, which drops the picture's reference to it.
  if (picture_.node()) removeRenderer(picture_.node());
  const bool found = picture_.load(name, source, sliced_, insets_);
  // Remembered because cut overwrites the sprite's own rectangle; cutting from that one would
  // shrink the picture further on each call.
  if (auto* sprite = dynamic_cast<Sprite*>(picture_.node())) fullRect_ = sprite->getTextureRect();
  if (picture_.node()) {
    addRenderer(picture_.node());
    if (!sliced_) adaptSizeTo(picture_.size());
  }
  cut();
  return found;
}

void LoadingBar::setScale9Enabled(bool enabled) {
  if (enabled == sliced_) return;
  sliced_ = enabled;
  // The two modes use different node types, so switching means loading the same name again.
  loadTexture(picture_.name(), picture_.source());
}

void LoadingBar::setCapInsets(const Rect& insets) {
  insets_ = insets;
  if (sliced_) loadTexture(picture_.name(), picture_.source());
}

void LoadingBar::setDirection(Direction direction) {
  direction_ = direction;
  cut();
}

void LoadingBar::setPercent(float percent) {
  percent_ = std::clamp(percent, 0.f, 100.f);
  cut();
}

void LoadingBar::cut() {
  const Size box = getContentSize();
  const bool fromRight = direction_ == Direction::RightToLeft;
  const float share = percent_ / 100;
  Node* node = picture_.node();
  // The full picture spans the box when sliced, else it keeps its own size, centred.
  const Size full = sliced_ || !node ? box : picture_.size();
  const float left = (box.width - full.width) / 2, bottom = (box.height - full.height) / 2;
  const float width = full.width * share;
  // Set before the check for a node, so the shown part is known even without a picture. A sliced
  // bar 200 wide at 25 percent from the right gives a width of 50 starting at 150.
  shown_ = Rect(fromRight ? left + full.width - width : left, bottom, width, full.height);
  if (!node) return;
  // Anchoring at the edge the bar fills from keeps that edge still while the width changes.
  node->setAnchorPoint({fromRight ? 1.f : 0.f, 0.5f});
  node->setPosition(fromRight ? left + full.width : left, box.height / 2);
  if (auto* slice = dynamic_cast<NineSlice*>(node)) {
    slice->setPreferredSize({width, full.height});
    slice->setVisible(width > 0);
  } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
    Rect cut = fullRect_;
    cut.size.width = fullRect_.size.width * share;
    // From the right, the cut keeps the right end of the texture: a rectangle at 10, 100 wide, at
    // 25 percent becomes 25 wide at 85.
    if (fromRight) cut.origin.x += fullRect_.size.width - cut.size.width;
    sprite->setTextureRect(cut);
  }
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const LoadingBar*>(source);
  sliced_ = from->sliced_;
  insets_ = from->insets_;
  direction_ = from->direction_;
  percent_ = from->percent_;
  // Comes last, since loading reads the slicing fields and its cut reads the direction and
  // percentage.
  loadTexture(from->picture_.name(), from->picture_.source());
}

}  // namespace engine
