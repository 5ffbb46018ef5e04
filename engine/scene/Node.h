#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Action;
class Renderer;
class TouchListener;

/// An element of the scene graph. Children are drawn by z, then in the order they were added; those below z 0
/// before the node itself. Position is in the parent's space; the anchor is the point of the node's own box that
/// stands at the position (lower left by default). Invisibility hides the whole subtree; opacity and colour are the
/// node's own and do not reach its children.
class Node : public Ref {
 public:
  static Node* create();

  // Place and shape.
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  virtual void setContentSize(Size size);
  Size getContentSize() const { return contentSize_; }
  void setAnchorPoint(Vec2 anchor);
  Vec2 getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const;
  /// When set, the position names the lower left corner whatever the anchor (as layers do).
  void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y);
  void setScaleX(float x) { setScale(x, scaleY_); }
  void setScaleY(float y) { setScale(scaleX_, y); }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  /// Degrees, clockwise.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  /// Degrees: x leans the vertical edges, y the horizontal ones.
  void setSkewX(float degrees);
  void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  // Looks.
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  /// Visible, and so are all its ancestors: what decides whether its touch listeners are served.
  bool isVisibleInTree() const;
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(Color3B color);
  Color3B getColor() const { return color_; }

  // Identity.
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }
  static constexpr int kNoTag = -1;

  // The tree.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int z);
  virtual void addChild(Node* child, int z, int tag);
  virtual void addChild(Node* child, int z, std::string name);
  /// Removes the child; with `cleanup` its actions and timers end as well. The child lives on until the end of the
  /// frame, so the code that removes it may go on using it.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(std::string_view name, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
  Node* getParent() const { return parent_; }
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  /// The first child with the tag, of any kind.
  Node* getChildByTag(int tag) const;
  /// The first child with the tag that is a T: tags repeat across kinds of node.
  template <class T>
  T* getChildByTag(int tag) const {
    for (Node* child : children_) {
      if (child->tag_ == tag) {
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
      }
    }
    return nullptr;
  }
  Node* getChildByName(std::string_view name) const;
  void setLocalZOrder(int z);
  void setZOrder(int z) { setLocalZOrder(z); }
  int getLocalZOrder() const { return z_; }
  int getZOrder() const { return z_; }
  /// Moves the child among its siblings.
  void reorderChild(Node* child, int z);

  // Space.
  /// From this node's own space to its parent's.
  Affine nodeToParentTransform() const;
  /// From this node's own space to the scene's; valid before the node is in a scene.
  Affine nodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 point) const { return nodeToWorldTransform().apply(point); }
  Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }
  Vec2 convertToWorldSpaceAR(Vec2 point) const { return convertToWorldSpace(point + getAnchorPointInPoints()); }
  Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
  /// The node's box in its parent's space.
  Rect getBoundingBox() const;

  // Life in the scene.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  /// Ends the actions and timers of this node and its subtree.
  virtual void cleanup();
  /// For a node that lives in no scene, as singletons do: its timers and actions run from now on and go on
  /// across changes of scene.
  void runDetached();

  // Timers: they start when the node enters the scene, wait while it is out of it, and end with it.
  template <class T>
  void schedule(void (T::*function)(float), float interval = 0, unsigned repeat = Scheduler::kForever,
                float delay = 0) {
    scheduler().schedule(static_cast<T*>(this), function, interval, repeat, delay);
    holdTimersUntilEntry();
  }
  template <class T>
  void scheduleOnce(void (T::*function)(float), float delay) {
    schedule(function, 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*function)(float)) {
    scheduler().unschedule(static_cast<T*>(this), function);
  }
  template <class T>
  bool isScheduled(void (T::*function)(float)) const {
    return scheduler().isScheduled(static_cast<const T*>(this), function);
  }
  /// Runs `update(dt)` every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);
  void unscheduleAllCallbacks();
  void unscheduleAllSelectors() { unscheduleAllCallbacks(); }
  /// Runs `work` once after `seconds`; unkeyed, so the same work may be pending several times.
  void after(float seconds, std::function<void()> work);
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // Actions.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // Input.
  /// Binds a listener to this node: it is registered while the node is in the scene, and the node is its owner.
  void addTouchListener(TouchListener* listener);
  void removeTouchListener(TouchListener* listener);
  void removeAllTouchListeners();
  /// While enabled and in the scene, the node may get the back key: only the topmost such node does.
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}

  /// Free for the owner's use; the node never reads it.
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  /// Draws the subtree: children below z 0, the node itself, then the rest.
  virtual void visit(Renderer& renderer, const Affine& parentTransform);
  /// Draws the node alone, in world space.
  virtual void draw(Renderer& renderer, const Affine& transform);

  /// Counts changes that can alter a frame, so that an unchanged scene is not drawn again.
  static uint64_t changeCount();
  static void markChanged();
  /// Nodes that exist now, in the scene or not: what grows when screens leak.
  static std::size_t liveCount();

 protected:
  Node();
  ~Node() override;
  static Scheduler& scheduler();
  void holdTimersUntilEntry();
  void sortChildren() const;

 private:
  Vec2 position_;
  Size contentSize_;
  Vec2 anchor_;
  bool ignoreAnchor_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  float skewX_ = 0, skewY_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  int tag_ = kNoTag;
  std::string name_;
  int z_ = 0;
  uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;
  mutable bool childrenSorted_ = true;
  bool running_ = false;
  bool keypadEnabled_ = false;
  std::vector<RefPtr<TouchListener>> touchListeners_;
  void* userData_ = nullptr;
};

/// Creates a T with `init(args...)`, autoreleased; null when `init` fails.
template <class T, class... Args>
T* createWith(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
