/*
 * Routes touches and wheel turns from the input system to the widgets under them. A touch that
 * begins on an interactive widget creates a claim, which ties the touch id to that widget; later
 * events go to the claimed widget wherever the finger is. The widget's ancestors are offered each
 * event first, and during a move one of them can take the claim over. Callbacks may change the
 * tree or the claims, so the handlers hold references to the layer and the target while they run.
 */
#include "engine/ui/WidgetLayer.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

namespace {
/// The topmost widget at the point in drawing order: children above the node, the node, children below it.
Widget* topmost(Node* node, Vec2 world, bool touchableOnly) {
  // An invisible node hides its whole subtree, and a clipping widget does the same for points
  // outside its box.
  if (!node->isVisible()) return nullptr;
  auto* widget = dynamic_cast<Widget*>(node);
  if (widget && widget->clipsChildren() && !widget->hitTest(world)) return nullptr;
  const auto& children = node->getChildren();
  auto it = children.rbegin();
  // The walk runs backwards through the children and relies on their being sorted by z order. Both
  // loops share the iterator: with children at z -1, 0 and 2, the order is 2, 0, the node itself,
  // then -1.
  for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) {
    if (Widget* found = topmost(*it, world, touchableOnly)) return found;
  }
  if (widget && (!touchableOnly || widget->isTouchEnabled()) && widget->hitTest(world)) return widget;
  for (; it != children.rend(); ++it) {
    if (Widget* found = topmost(*it, world, touchableOnly)) return found;
  }
  return nullptr;
}
}  // namespace

WidgetLayer::WidgetLayer() = default;

WidgetLayer::~WidgetLayer() = default;

WidgetLayer* WidgetLayer::create(int level, bool targeted, bool swallow) {
  return createWith<WidgetLayer>(level, targeted, swallow);
}

bool WidgetLayer::init(int level, bool targeted, bool swallow) {
  if (!Layer::init()) return false;
  // Level 0 gives priority -1 and level 3 gives -4, so a targeted layer stays below the default of
  // 0 for levels from 0 up.
  priority_ = targeted ? -level - 1 : kDefaultPriority;
  swallow_ = targeted && swallow;
  // Bound to the layer, the handler is registered while the layer is in the scene.
  listener_ = TouchListener::create();
  listener_->setPriority(priority_);
  listener_->setSwallowTouches(swallow_);
  listener_->onBegan = [this](Touch* touch) { return began(*touch); };
  listener_->onMoved = [this](Touch* touch) { moved(*touch); };
  listener_->onEnded = [this](Touch* touch) { ended(*touch, false); };
  listener_->onCancelled = [this](Touch* touch) { ended(*touch, true); };
  listener_->onScroll = [this](Vec2 world, float delta) { return scrolled(world, delta); };
  addTouchListener(listener_.get());
  return true;
}

void WidgetLayer::addWidget(Widget* widget) { addChild(widget); }

void WidgetLayer::removeWidget(Widget* widget) { removeChild(widget); }

Widget* WidgetLayer::getRootWidget() const {
  for (Node* child : getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
  }
  return nullptr;
}

Widget* WidgetLayer::widgetAt(Vec2 world) const {
  // topmost checks visibility only from the layer's children downwards, so the layer and its
  // ancestors are checked here.
  if (!isVisibleInTree()) return nullptr;
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Widget* found = topmost(*it, world, true)) return found;
  }
  return nullptr;
}

void WidgetLayer::onExit() {
  // Later events of these touches find no claim and are ignored, and the references to the targets
  // are released.
  claims_.clear();
  Layer::onExit();
}

// The pointer leads into claims_ and is good only until that vector changes, so callers copy the
// target out before they run callbacks.
WidgetLayer::Claim* WidgetLayer::claimOf(int touch) {
  for (Claim& claim : claims_) {
    if (claim.touch == touch) return &claim;
  }
  return nullptr;
}

std::vector<Widget*> WidgetLayer::ancestorsOf(Widget* widget) const {
  std::vector<Widget*> ancestors;
  // The nearest ancestor comes first, so an inner container gets its offer before an outer one.
  for (Node* node = widget->getParent(); node && node != this; node = node->getParent()) {
    if (auto* ancestor = dynamic_cast<Widget*>(node)) ancestors.push_back(ancestor);
  }
  return ancestors;
}

bool WidgetLayer::began(const Touch& touch) {
  RefPtr<Widget> target(widgetAt(touch.getLocation()));
  if (!target) return false;
  // A claim left over under the same touch id would be found first by claimOf, so it is dropped.
  std::erase_if(claims_, [&](const Claim& c) { return c.touch == touch.getId(); });
  claims_.push_back({touch.getId(), target});
  RefPtr<WidgetLayer> keep(this);
  for (Widget* ancestor : ancestorsOf(target.get())) {
    // The result is not used at this stage: ancestors may note where the touch began, but a
    // takeover happens only on a move.
    ancestor->interceptTouch(Widget::TouchEventType::Began, target.get(), touch.getLocation());
  }
  target->onTouchBegan(touch.getLocation());
  return true;
}

void WidgetLayer::moved(const Touch& touch) {
  Claim* claim = claimOf(touch.getId());
  if (!claim) return;
  RefPtr<WidgetLayer> keep(this);
  RefPtr<Widget> target = claim->target;
  for (Widget* ancestor : ancestorsOf(target.get())) {
    if (ancestor->interceptTouch(Widget::TouchEventType::Moved, target.get(), touch.getLocation())) {
      // A scrolling container takes the drag over: the widget under the finger hears that its touch is gone.
      RefPtr<Widget> taker(ancestor);
      // The claim is looked up again because interceptTouch may have changed claims_. It passes to
      // the taker before the cancel goes out, and the next move reaches the taker's own
      // onTouchMoved.
      if (Claim* again = claimOf(touch.getId())) again->target = taker;
      target->onTouchCancelled(touch.getLocation());
      return;
    }
  }
  target->onTouchMoved(touch.getLocation());
}

void WidgetLayer::ended(const Touch& touch, bool cancelled) {
  Claim* claim = claimOf(touch.getId());
  if (!claim) return;
  RefPtr<WidgetLayer> keep(this);
  RefPtr<Widget> target = claim->target;
  // The claim goes before the callbacks, so the touch is already finished when they run; target
  // keeps the widget alive.
  std::erase_if(claims_, [&](const Claim& c) { return c.touch == touch.getId(); });
  const auto type = cancelled ? Widget::TouchEventType::Canceled : Widget::TouchEventType::Ended;
  for (Widget* ancestor : ancestorsOf(target.get())) ancestor->interceptTouch(type, target.get(), touch.getLocation());
  if (cancelled) {
    target->onTouchCancelled(touch.getLocation());
  } else {
    target->onTouchEnded(touch.getLocation());
  }
}

bool WidgetLayer::scrolled(Vec2 world, float delta) {
  if (!isVisibleInTree()) return false;
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Widgets that are not touch enabled count here too. From the hit the wheel is offered upwards
    // until a widget uses it, for example from a label to the list around it; if none does, the
    // next child beneath is tried.
    for (Node* node = topmost(*it, world, false); node && node != this; node = node->getParent()) {
      auto* widget = dynamic_cast<Widget*>(node);
      if (widget && widget->scrollWheel(delta)) return true;
    }
  }
  return false;
}

}  // namespace engine
