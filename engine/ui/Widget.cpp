/*
 * Copies, searches and draws the elements of a widget tree, and turns touches into press looks and
 * listener calls. A touch handler stores the position, sets the bright style and then calls fire,
 * which runs the bound listener; changes of size or press state reach derived types through
 * virtual hooks. Opacity, colour and flips are stored on the widget first and then pushed to its
 * renderers, which are not children and have to be told. The size follows the picture until a
 * caller sets one, and the sizing_ flag tells the two cases apart.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"

namespace engine {

Widget::Widget() = default;

Widget* Widget::create() { return createWith<Widget>(); }

bool Widget::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

// The virtual createCloneInstance supplies the object, so a derived type has to override it or its
// copies come out as plain widgets. The shared properties go in first, so copyOwnProperties can
// build on them or overrule them.
Widget* Widget::clone() const {
  Widget* copy = createCloneInstance();
  copy->copyProperties(this);
  copy->copyOwnProperties(this);
  copy->copyClonedWidgetChildren(this);
  return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copyOwnProperties(const Widget*) {}

void Widget::copyClonedWidgetChildren(const Widget* source) {
  for (Node* child : source->getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) addChild(widget->clone(), widget->getLocalZOrder());
  }
}

void Widget::copyProperties(const Widget* source) {
  setName(source->getName());
  setTag(source->getTag());
  setAnchorPoint(source->getAnchorPoint());
  ignoreAnchorPointForPosition(source->isIgnoreAnchorPointForPosition());
  // An adapted size is not copied: going through setContentSize would mark the copy as custom and
  // stop it from following its own picture.
  if (source->customSize_) setContentSize(source->getContentSize());
  setPosition(source->getPosition());
  setScale(source->getScaleX(), source->getScaleY());
  setRotation(source->getRotation());
  setVisible(source->isVisible());
  setLocalZOrder(source->getLocalZOrder());
  touchEnabled_ = source->touchEnabled_;
  touchListener_ = source->touchListener_;
  setEnabled(source->enabled_);
  setBright(source->bright_);
  setFlippedX(source->flipX_);
  setFlippedY(source->flipY_);
  setOpacity(source->getOpacity());
  setColor(source->getColor());
}

Widget* Widget::getChildByName(std::string_view name) const {
  for (Node* child : getChildren()) {
    if (child->getName() == name) {
      // A plain node with the same name does not end the search; a later widget can still match.
      if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
    }
  }
  return nullptr;
}

Widget* Widget::getChildByTag(int tag) const { return Node::getChildByTag<Widget>(tag); }

std::vector<Widget*> Widget::getChildWidgets() const {
  std::vector<Widget*> widgets;
  for (Node* child : getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) widgets.push_back(widget);
  }
  return widgets;
}

void Widget::addNode(Node* node, int z, int tag) {
  // A node that already has a parent stays where it is, and its tag is left alone.
  if (!node || node->getParent()) return;
  if (tag != kNoTag) node->setTag(tag);
  Node::addChild(node, z);
  nodes_.push_back(node);
}

Node* Widget::getNodeByTag(int tag) const {
  for (Node* node : nodes_) {
    if (node->getTag() == tag) return node;
  }
  return nullptr;
}

void Widget::removeNode(Node* node) {
  if (std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end()) removeChild(node);
}

// An unknown tag gives null, which addNode never lets into nodes_, so nothing is removed.
void Widget::removeNodeByTag(int tag) { removeNode(getNodeByTag(tag)); }

void Widget::removeAllNodes() {
  // removeChild erases from nodes_, so the loop has to walk a copy.
  std::vector<Node*> nodes = nodes_;
  for (Node* node : nodes) removeChild(node);
}

void Widget::removeChild(Node* child, bool cleanup) {
  // nodes_ holds raw pointers, so the entry goes before the base class lets go of the child.
  std::erase(nodes_, child);
  Node::removeChild(child, cleanup);
}

void Widget::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Set directly and not through setBrightStyle, so that the hook below runs once for both
  // changes.
  if (!enabled) brightStyle_ = BrightStyle::Normal;
  onPressStateChanged();
}

void Widget::setBright(bool bright) {
  if (bright == bright_) return;
  bright_ = bright;
  onPressStateChanged();
}

void Widget::setBrightStyle(BrightStyle style) {
  // Moves inside the box ask for the same style again and again; the hook runs only on a real
  // change.
  if (style == brightStyle_) return;
  brightStyle_ = style;
  onPressStateChanged();
}

bool Widget::hitTest(Vec2 world) const {
  const Vec2 local = getParent() ? getParent()->convertToNodeSpace(world) : world;
  return getBoundingBox().contains(local);
}

void Widget::fire(TouchEventType type) {
  if (!touchListener_) return;
  // The listener may remove this widget or bind a new listener; both stay valid until it returns.
  RefPtr<Widget> keep(this);
  TouchCallback listener = touchListener_;
  listener(this, type);
}

void Widget::onTouchBegan(Vec2 world) {
  // The move position starts at the touch point, so it can be read before the first move.
  // Positions are stored for a disabled widget too.
  touchBegan_ = touchMoved_ = world;
  if (!enabled_) return;
  setBrightStyle(BrightStyle::Highlight);
  fire(TouchEventType::Began);
}

void Widget::onTouchMoved(Vec2 world) {
  touchMoved_ = world;
  if (!enabled_) return;
  setBrightStyle(hitTest(world) ? BrightStyle::Highlight : BrightStyle::Normal);
  fire(TouchEventType::Moved);
}

void Widget::onTouchEnded(Vec2 world) {
  touchEnded_ = world;
  if (!enabled_) return;
  setBrightStyle(BrightStyle::Normal);
  // Lifting the finger outside the box reports Canceled, so sliding off a button avoids its Ended
  // action. The call to fire stays last because the listener may remove the widget.
  fire(hitTest(world) ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Vec2 world) {
  touchEnded_ = world;
  if (!enabled_) return;
  setBrightStyle(BrightStyle::Normal);
  fire(TouchEventType::Canceled);
}

bool Widget::interceptTouch(TouchEventType, Widget*, Vec2) { return false; }

void Widget::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  for (auto& renderer : renderers_) applyLooks(renderer.get());
  onLooksChanged();
}

void Widget::setColor(Color3B color) {
  Node::setColor(color);
  for (auto& renderer : renderers_) applyLooks(renderer.get());
  onLooksChanged();
}

void Widget::setFlippedX(bool flipped) {
  flipX_ = flipped;
  for (auto& renderer : renderers_) applyLooks(renderer.get());
}

void Widget::setFlippedY(bool flipped) {
  flipY_ = flipped;
  for (auto& renderer : renderers_) applyLooks(renderer.get());
}

void Widget::setContentSize(Size size) {
  // While sizing_ is false the call counts as coming from outside, and nothing clears customSize_
  // afterwards. For example, adaptSizeTo 80x40 leaves it false, setContentSize 100x50 sets it, and
  // a later adaptSizeTo 60x60 is ignored.
  if (!sizing_) customSize_ = true;
  Node::setContentSize(size);
  onSizeChanged();
}

void Widget::adaptSizeTo(Size pictureSize) {
  if (customSize_) return;
  sizing_ = true;
  setContentSize(pictureSize);
  sizing_ = false;
}

void Widget::addRenderer(Node* node) {
  if (!node) return;
  renderers_.emplace_back(node);
  // A renderer added late takes on the current looks at once, without waiting for the next setter.
  applyLooks(node);
  markChanged();
}

void Widget::removeRenderer(Node* node) {
  std::erase_if(renderers_, [&](const RefPtr<Node>& r) { return r.get() == node; });
  markChanged();
}

void Widget::applyLooks(Node* renderer) const {
  renderer->setOpacity(getOpacity());
  renderer->setColor(getColor());
  // Other renderers, such as labels, take opacity and colour but are not flipped.
  if (auto* sprite = dynamic_cast<Sprite*>(renderer)) {
    sprite->setFlippedX(flipX_);
    sprite->setFlippedY(flipY_);
  }
}

void Widget::draw(Renderer& renderer, const Affine& transform) {
  for (auto& node : renderers_) node->visit(renderer, transform);
}

namespace detail {
namespace {
Widget* search(Node* node, std::string_view name, bool (*accept)(Widget*)) {
  auto* widget = dynamic_cast<Widget*>(node);
  // A widget with the right name that accept turns down does not stop the search, which goes on
  // into its children.
  if (widget && widget->getName() == name && (!accept || accept(widget))) return widget;
  for (Node* child : node->getChildren()) {
    if (Widget* found = search(child, name, accept)) return found;
  }
  return nullptr;
}
}  // namespace

Widget* seekWidget(Node* root, std::string_view name, bool (*accept)(Widget*), bool record) {
  if (!root) return nullptr;
  Widget* found = search(root, name, accept);
  // The record joins both names: a miss for "close" under a root named "shop" is stored as
  // "shop/close". A null root returns earlier and records nothing.
  if (!found && record) Missing::record(Missing::Kind::Widget, root->getName() + "/" + std::string(name));
  return found;
}
}  // namespace detail

Widget* seekWidgetByName(Node* root, std::string_view name) { return detail::seekWidget(root, name, nullptr, true); }

Widget* findWidgetByName(Node* root, std::string_view name) { return detail::seekWidget(root, name, nullptr, false); }

Widget* seekWidgetByTag(Node* root, int tag) {
  if (!root) return nullptr;
  auto* widget = dynamic_cast<Widget*>(root);
  if (widget && widget->getTag() == tag) return widget;
  for (Node* child : root->getChildren()) {
    if (Widget* found = seekWidgetByTag(child, tag)) return found;
  }
  return nullptr;
}

}  // namespace engine
