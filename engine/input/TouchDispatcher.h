#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// One finger, in design points with the origin at the lower left.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 start;
  Vec2 previous;
  Vec2 getLocation() const { return location; }
  Vec2 getStartLocation() const { return start; }
  Vec2 getPreviousLocation() const { return previous; }
};

/// A targeted touch handler. It claims a touch by answering true on begin, and then gets its moves and its end.
class TouchListener : public Ref {
 public:
  static TouchListener* create();
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  /// The wheel at a point; true when it was used.
  std::function<bool(Vec2, float)> onScroll;
  bool swallow = false;
  int priority = 0;

 private:
  TouchListener() = default;
};

/// Serves handlers lowest priority first, and at equal priority the later registration first. A swallowing claimer
/// keeps the touch; a claimer that does not swallow still gets move and end. Handlers may come and go meanwhile.
class TouchDispatcher {
 public:
  static TouchDispatcher& instance();
  void add(TouchListener* listener);
  void remove(TouchListener* listener);
  bool contains(const TouchListener* listener) const;

  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);
  bool scroll(Vec2 location, float delta);
  void clear();

 private:
  struct Entry {
    RefPtr<TouchListener> listener;
    uint64_t order;
  };
  struct Active {
    Touch touch;
    std::vector<RefPtr<TouchListener>> claimers;
  };
  std::vector<RefPtr<TouchListener>> ordered() const;
  void finish(int id, Vec2 location, bool cancelled);

  std::vector<Entry> entries_;
  std::vector<Active> active_;
  uint64_t next_ = 0;
};

}  // namespace engine
