/*
 * Sets up the window-sized root and layer nodes, and connects a layer's ccTouch functions to a
 * touch listener.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/input/TouchListener.h"

namespace engine {

Scene* Scene::create() { return createWith<Scene>(); }

bool Scene::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

Layer* Layer::create() { return createWith<Layer>(); }

bool Layer::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

void Layer::registerTouches(int priority, bool swallow) {
  // Without this, the earlier listener would stay bound beside the new one and `ownTouches_` would
  // lose track of it.
  unregisterTouches();
  TouchListener* listener = TouchListener::create();
  listener->setPriority(priority);
  listener->setSwallowTouches(swallow);
  // The dispatcher keeps the layer alive through each call and serves nothing once it is gone.
  listener->onBegan = [this](Touch* touch) { return ccTouchBegan(touch); };
  // The calls are virtual, so a subclass's overrides are reached.
  listener->onMoved = [this](Touch* touch) { ccTouchMoved(touch); };
  listener->onEnded = [this](Touch* touch) { ccTouchEnded(touch); };
  listener->onCancelled = [this](Touch* touch) { ccTouchCancelled(touch); };
  addTouchListener(listener);
  // A plain pointer: the reference that keeps the listener alive is the one held in the node's
  // list.
  ownTouches_ = listener;
}

void Layer::unregisterTouches() {
  if (!ownTouches_) return;
  removeTouchListener(ownTouches_);
  // Cleared because the removal may have dropped the last reference.
  ownTouches_ = nullptr;
}

}  // namespace engine
