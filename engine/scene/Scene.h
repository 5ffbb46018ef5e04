#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is shown: the size of the design resolution, positioned by its lower left corner.
class Scene : public Node {
 public:
  static Scene* create();
  virtual bool init();
};

class Touch;

/// A full-window node whose position, like a scene's, names its lower left corner unless told otherwise.
class Layer : public Node {
 public:
  static Layer* create();
  virtual bool init();

  /// Serves the layer's own ccTouch functions at the priority while it is in the scene; called again, it
  /// replaces the earlier registration (which puts the layer on top of its priority).
  void registerTouches(int priority, bool swallow);
  void unregisterTouches();
  /// Returns true to claim the touch; by default a layer claims nothing.
  virtual bool ccTouchBegan(Touch*) { return false; }
  virtual void ccTouchMoved(Touch*) {}
  virtual void ccTouchEnded(Touch*) {}
  virtual void ccTouchCancelled(Touch*) {}

 private:
  TouchListener* ownTouches_ = nullptr;  // kept by the node's listeners
};

}  // namespace engine
