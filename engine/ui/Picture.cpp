/*
 * Loads a widget's picture as either a sprite or a 9-slice, and picks which of three state
 * pictures is visible. Name and source outlast a failed load, so the same picture can be asked for
 * again. The widget attaches and detaches the node itself.
 */
#include "engine/ui/Picture.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

namespace engine {

bool Picture::load(std::string_view name, ImageSource source, bool sliced, const Rect& insets) {
  name_ = name;
  source_ = source;
  // Dropped first, so a failed load leaves no stale picture.
  node_ = RefPtr<Node>();
  if (name.empty()) return true;
  if (sliced) {
    node_ = source == ImageSource::Frame ? static_cast<Node*>(NineSlice::createWithSpriteFrameName(name, insets))
                                         : NineSlice::create(name, insets);
  } else {
    node_ = source == ImageSource::Frame ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
  }
  return static_cast<bool>(node_);
}

Size Picture::size() const {
  // fit changes a slice's preferred size, so its own size has to come from the original.
  if (auto* slice = dynamic_cast<NineSlice*>(node_.get())) return slice->getOriginalSize();
  return node_ ? node_->getContentSize() : Size{};
}

void Picture::fit(Size box) const {
  if (!node_) return;
  node_->setAnchorPoint({0.5f, 0.5f});
  node_->setPosition(box.width / 2, box.height / 2);
  if (auto* slice = dynamic_cast<NineSlice*>(node_.get())) slice->setPreferredSize(box);
}

Node* StatePictures::shown(State state) const {
  return pictures_[state].node() ? pictures_[state].node() : pictures_[kNormal].node();
}

void StatePictures::show(State state) const {
  Node* chosen = shown(state);
  for (const Picture& picture : pictures_) {
    // Compares nodes, not states, so the normal picture stays visible when it stands in for a
    // missing one.
    if (picture.node()) picture.node()->setVisible(picture.node() == chosen);
  }
}

}  // namespace engine
