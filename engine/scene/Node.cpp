/*
 * Keeps the tree of nodes: their placing, drawing order, life in a running scene, and their ties
 * to timers, actions and input. A parent holds one reference to each child, taken in addChild and
 * given back by removeChild or the destructor. onEnter and onExit pass down the tree, connecting
 * nodes to the dispatchers and resuming or pausing their timers and actions. visit walks the same
 * tree to draw, composing transforms on the way down. Setters that alter the picture raise a
 * shared change counter.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/input/TouchListener.h"

namespace engine {

namespace {
// Shared by all nodes and only ever counted up, so that among siblings of equal z the one added or
// reordered last has the highest number.
uint64_t nextArrival = 0;
// Two equal readings through changeCount mean that no markChanged call came between them.
uint64_t changes = 0;
std::size_t live = 0;
ActionManager& actions() { return Director::getInstance()->getActionManager(); }
TouchDispatcher& touches() { return Director::getInstance()->getTouchDispatcher(); }
KeyDispatcher& keys() { return Director::getInstance()->getKeyDispatcher(); }
}  // namespace

uint64_t Node::changeCount() { return changes; }
void Node::markChanged() { ++changes; }
std::size_t Node::liveCount() { return live; }

Node* Node::create() { return static_cast<Node*>((new Node())->autorelease()); }

Node::Node() : arrival_(nextArrival++) { ++live; }

// A child may outlive its parent when others hold it, so its parent pointer is cleared before the
// reference is given back. The scheduler, action manager and dispatchers know this node by its
// address and have to forget it here. Children get no onExit from this path.
Node::~Node() {
  --live;
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  scheduler().unscheduleAll(this);
  scheduler().resume(this);
  actions().forget(this);
  for (auto& listener : touchListeners_) touches().remove(listener.get());
  keys().remove(this);
}

Scheduler& Node::scheduler() { return Director::getInstance()->getScheduler(); }

void Node::setPosition(Vec2 position) {
  if (position == position_) return;
  position_ = position;
  markChanged();
}

void Node::setContentSize(Size size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  markChanged();
}

void Node::setAnchorPoint(Vec2 anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  markChanged();
}

Vec2 Node::getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

void Node::ignoreAnchorPointForPosition(bool ignore) {
  ignoreAnchor_ = ignore;
  markChanged();
}

void Node::setScale(float x, float y) {
  if (x == scaleX_ && y == scaleY_) return;
  scaleX_ = x;
  scaleY_ = y;
  markChanged();
}

void Node::setRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  markChanged();
}

void Node::setSkewX(float degrees) {
  if (degrees == skewX_) return;
  skewX_ = degrees;
  markChanged();
}

void Node::setSkewY(float degrees) {
  if (degrees == skewY_) return;
  skewY_ = degrees;
  markChanged();
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  markChanged();
}

bool Node::isVisibleInTree() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

void Node::setOpacity(uint8_t opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  markChanged();
}

void Node::setColor(Color3B color) {
  if (color == color_) return;
  color_ = color;
  markChanged();
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z, int tag) {
  // Set before the child is added, so that its onEnter, which may run inside addChild, already
  // sees the tag.
  if (child) child->tag_ = tag;
  addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
  if (child) child->name_ = std::move(name);
  addChild(child, z);
}

// A child that already has a parent is refused, so moving a node means removing it first. When
// this node is not running, the child enters later, with this node's own onEnter.
void Node::addChild(Node* child, int z) {
  if (!child || child == this || child->parent_) return;
  child->retain();
  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = nextArrival++;
  children_.push_back(child);
  childrenSorted_ = false;
  markChanged();
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::removeChild(Node* child, bool cleanup) {
  // Looked for from the end, where removing all children one after another finds each at once.
  auto found = [this, child] {
    auto back = std::find(children_.rbegin(), children_.rend(), child);
    // The base of a reverse iterator lies one past the element it refers to: for a match on the
    // last child it is end(), and one step back gives that child.
    return back == children_.rend() ? children_.end() : std::prev(back.base());
  };
  auto it = found();
  if (it == children_.end()) return;
  // The exit calls and cleanup run while the child is still attached, so overrides can still reach
  // the parent.
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // Those calls may be overridden, and may have removed the child already.
  it = found();
  if (it == children_.end()) return;
  // The child may still be running the code that removed it: its last reference goes with the frame.
  child->parent_ = nullptr;
  children_.erase(it);
  // Gives back, with a delay, the reference that addChild took.
  child->autorelease();
  markChanged();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Asks for the last child anew each round, since an override called during removal may change the
// list.
void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) removeChild(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// The reference is to the live list: adding or removing children while walking it invalidates the
// iterators, so callers that do so need a copy.
const std::vector<Node*>& Node::getChildren() const {
  sortChildren();
  return children_;
}

void Node::sortChildren() const {
  if (childrenSorted_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    // Children given as z 0 arrival 9, z -1 arrival 12 and z 0 arrival 5 end up as -1/12, 0/5,
    // 0/9.
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
  childrenSorted_ = true;
}

// Looks at direct children only, in the list's present order, which may not be sorted yet; with
// duplicate tags the first one found wins.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    // Goes through the parent, whose list has to be sorted again.
    parent_->reorderChild(this, z);
  } else {
    z_ = z;
  }
}

void Node::reorderChild(Node* child, int z) {
  if (!child || child->parent_ != this) return;
  child->z_ = z;
  // A new arrival number even when z stays the same: the child moves behind its equals in the list
  // and is drawn over them.
  child->arrival_ = nextArrival++;
  childrenSorted_ = false;
  markChanged();
}

Affine Node::nodeToParentTransform() const {
  const Vec2 anchor = ignoreAnchor_ ? Vec2{} : getAnchorPointInPoints();
  // Negated so that positive degrees turn clockwise with y upwards: 90 takes the point (1, 0) to
  // (0, -1).
  const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
  const float c = std::cos(radians), s = std::sin(radians);
  // position * rotation * skew * scale * (-anchor)
  Affine t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, 0, 0};
  if (skewX_ != 0 || skewY_ != 0) {
    const float toRadians = std::numbers::pi_v<float> / 180;
    const Affine skew{1, std::tan(skewY_ * toRadians), std::tan(skewX_ * toRadians), 1, 0, 0};
    const Affine scale{scaleX_, 0, 0, scaleY_, 0, 0};
    const Affine rotation{c, s, -s, c, 0, 0};
    t = scale.then(skew).then(rotation);
  }
  // Moves the anchor onto the position. For a 100 x 50 node anchored at its centre, scaled by 2
  // and placed at (300, 200), the anchor (50, 25) becomes a shift of (-100, -50), so the origin
  // lands at (200, 150).
  Vec2 shifted = t.apply(Vec2{} - anchor);
  t.tx = shifted.x + position_.x;
  t.ty = shifted.y + position_.y;
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Parents are applied from the nearest outwards, and the whole chain is computed on each call,
  // as nothing is cached.
  for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
  return t;
}

// In the parent's space, from this node's own content size; children do not widen it.
Rect Node::getBoundingBox() const {
  return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
  // Set before the children enter, so that a child added during their onEnter is entered by
  // addChild at once.
  running_ = true;
  resumeSchedulerAndActions();
  // Registered before the children, so that at equal priority a child is served before its parent.
  for (auto& listener : touchListeners_) touches().add(listener.get());
  if (keypadEnabled_) keys().add(this);
  sortChildren();
  // A child's onEnter may add or remove siblings.
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    // The copied list keeps the children alive, but one may have been removed, or already entered,
    // by a sibling's onEnter; both are passed over.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  // Timers and actions are paused, not dropped, so a node removed without cleanup carries on with
  // them when it enters again.
  pauseSchedulerAndActions();
  running_ = false;
  for (auto& listener : touchListeners_) touches().remove(listener.get());
  keys().remove(this);
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

// Drops the timers and actions of the whole subtree for good, running or not.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) child->cleanup();
}

// Enters a node that has no parent to do it; one already running is left alone, so it is not
// registered twice.
void Node::runDetached() {
  if (!parent_ && !running_) onEnter();
}

void Node::addTouchListener(TouchListener* listener) {
  if (!listener) return;
  listener->setOwner(this);
  touchListeners_.emplace_back(listener);
  // Outside a running tree the listener is only kept; onEnter registers it.
  if (running_) touches().add(listener);
}

void Node::removeTouchListener(TouchListener* listener) {
  // The dispatcher lets go first, because erasing the entry below may drop the last reference to
  // the listener.
  touches().remove(listener);
  std::erase_if(touchListeners_, [listener](const RefPtr<TouchListener>& l) { return l.get() == listener; });
}

void Node::removeAllTouchListeners() {
  while (!touchListeners_.empty()) removeTouchListener(touchListeners_.back().get());
}

void Node::setKeypadEnabled(bool enabled) {
  if (enabled == keypadEnabled_) return;
  keypadEnabled_ = enabled;
  if (!running_) return;
  if (enabled) {
    keys().add(this);
  } else {
    keys().remove(this);
  }
}

// Keeps a timer set before the node has entered from counting; the resume in onEnter releases it.
void Node::holdTimersUntilEntry() {
  if (!running_) scheduler().pause(this);
}

void Node::scheduleUpdate() { schedule(&Node::update); }
void Node::unscheduleUpdate() { unschedule(&Node::update); }
void Node::update(float) {}
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAll(this); }

void Node::after(float seconds, std::function<void()> work) {
  scheduler().after(this, seconds, std::move(work));
  holdTimersUntilEntry();
}

void Node::pauseSchedulerAndActions() {
  scheduler().pause(this);
  actions().pause(this);
}

void Node::resumeSchedulerAndActions() {
  scheduler().resume(this);
  actions().resume(this);
}

Action* Node::runAction(Action* action) {
  // The last argument tells the manager that the node has not entered yet, so that the action
  // waits for the resume in onEnter.
  actions().add(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actions().removeAll(this); }
void Node::stopAction(Action* action) { actions().remove(action); }
void Node::stopActionByTag(int tag) { actions().removeByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return actions().count(this); }

// An invisible node hides its whole subtree. Sorting first puts negative z at the front, so with
// children at -1, 0 and 2 the order is -1, this node's own drawing, 0, 2.
void Node::visit(Renderer& renderer, const Affine& parentTransform) {
  if (!visible_) return;
  const Affine transform = nodeToParentTransform().then(parentTransform);
  sortChildren();
  // Drawing never changes the tree, so the children are walked in place.
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, transform);
  draw(renderer, transform);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform);
}

void Node::draw(Renderer&, const Affine&) {}

}  // namespace engine
