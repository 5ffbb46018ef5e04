#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

// A minimal dispatcher until the input piece lands.
TouchListener* TouchListener::create() { return static_cast<TouchListener*>((new TouchListener())->autorelease()); }

TouchDispatcher& TouchDispatcher::instance() {
  static TouchDispatcher dispatcher;
  return dispatcher;
}

void TouchDispatcher::add(TouchListener* listener) {
  if (!listener || contains(listener)) return;
  entries_.push_back({listener, next_++});
}

void TouchDispatcher::remove(TouchListener* listener) {
  std::erase_if(entries_, [&](const Entry& e) { return e.listener.get() == listener; });
}

bool TouchDispatcher::contains(const TouchListener* listener) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.listener.get() == listener; });
}

void TouchDispatcher::clear() {
  entries_.clear();
  active_.clear();
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::ordered() const {
  std::vector<Entry> sorted = entries_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
    return a.listener->priority != b.listener->priority ? a.listener->priority < b.listener->priority
                                                        : a.order > b.order;
  });
  std::vector<RefPtr<TouchListener>> result;
  for (auto& e : sorted) result.push_back(e.listener);
  return result;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
  Active active{{id, location, location, location}, {}};
  for (auto& listener : ordered()) {
    if (!contains(listener.get()) || !listener->onBegan) continue;
    if (listener->onBegan(active.touch)) {
      active.claimers.push_back(listener);
      if (listener->swallow) break;
    }
  }
  std::erase_if(active_, [&](const Active& a) { return a.touch.id == id; });
  active_.push_back(std::move(active));
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; });
  if (it == active_.end()) return;
  it->touch.previous = it->touch.location;
  it->touch.location = location;
  Touch touch = it->touch;
  auto claimers = it->claimers;
  for (auto& listener : claimers) {
    if (contains(listener.get()) && listener->onMoved) listener->onMoved(touch);
  }
}

void TouchDispatcher::finish(int id, Vec2 location, bool cancelled) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; });
  if (it == active_.end()) return;
  Active active = std::move(*it);
  active_.erase(it);
  active.touch.previous = active.touch.location;
  active.touch.location = location;
  for (auto& listener : active.claimers) {
    if (!contains(listener.get())) continue;
    auto& handler = cancelled ? listener->onCancelled : listener->onEnded;
    if (handler) handler(active.touch);
  }
}

void TouchDispatcher::touchEnded(int id, Vec2 location) { finish(id, location, false); }
void TouchDispatcher::touchCancelled(int id, Vec2 location) { finish(id, location, true); }

bool TouchDispatcher::scroll(Vec2 location, float delta) {
  for (auto& listener : ordered()) {
    if (contains(listener.get()) && listener->onScroll && listener->onScroll(location, delta)) return true;
  }
  return false;
}

}  // namespace engine
