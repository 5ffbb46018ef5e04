#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;

/// Takes one touch at a time. `onBegan` claims the touch by returning true; a claimer then gets its moves and its
/// end. A swallowing claimer keeps the touch from the handlers after it. A listener with an owner is served only
/// while the owner and all its ancestors are visible, and not at all once the owner is gone.
class TouchListener : public Ref {
 public:
  static TouchListener* create();

  std::function<bool(Touch*)> onBegan;
  std::function<void(Touch*)> onMoved;
  std::function<void(Touch*)> onEnded;
  std::function<void(Touch*)> onCancelled;
  /// The mouse wheel at a point; return true to take it (a list under the pointer).
  std::function<bool(Vec2 location, float dy)> onScroll;

  /// Lower values are served first; takes effect at the next touch.
  void setPriority(int priority) { priority_ = priority; }
  int getPriority() const { return priority_; }
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  void setOwner(Node* owner);
  Node* getOwner() const { return owner_.get(); }
  bool isRegistered() const { return registration_ != 0; }

 private:
  friend class TouchDispatcher;
  TouchListener() = default;

  int priority_ = 0;
  bool swallow_ = false;
  bool owned_ = false;
  WeakRef<Node> owner_;
  uint64_t registration_ = 0;
  std::vector<int> claimed_;
};

}  // namespace engine
