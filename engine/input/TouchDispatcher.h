#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

/// Hands touches to listeners: the lowest priority value first and, at equal priority, the one registered last
/// (the topmost) first. Listeners may be added and removed inside their callbacks: a removed one hears nothing
/// more, an added one waits for the next touch.
class TouchDispatcher {
 public:
  /// Registers the listener; one already registered keeps its place.
  void add(TouchListener* listener);
  void remove(TouchListener* listener);
  void removeAll();
  std::size_t size() const { return listeners_.size(); }

  // What the window reports, in design points.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id);
  /// Offers the wheel to listeners that accept scrolling, in touch order; true when one took it.
  bool dispatchScroll(Vec2 location, float dy);

 private:
  struct Entry {
    RefPtr<TouchListener> listener;
    uint64_t registration;
  };
  enum class Phase { Moved, Ended, Cancelled };

  std::vector<Entry> inOrder() const;
  /// The owner, kept alive for the call, or null when the listener is not to be served now.
  bool servable(const Entry& entry, RefPtr<Node>& owner);
  void follow(int id, Vec2 location, Phase phase);

  std::vector<RefPtr<TouchListener>> listeners_;
  std::map<int, RefPtr<Touch>> touches_;
  uint64_t nextRegistration_ = 1;
};

}  // namespace engine
