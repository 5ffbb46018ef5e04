/*
 * Follows each finger from its press to its end or cancellation. A press is offered through
 * onBegan, listeners that accept it get the finger's id in claimed_, and follow later serves only
 * those. Each pass walks a sorted snapshot from inOrder, whose strong references and registration
 * numbers let callbacks add, remove or re-add listeners without upsetting the loop.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

void TouchDispatcher::add(TouchListener* listener) {
  if (!listener || listener->isRegistered()) return;
  // The number marks this registration and orders equal priorities; 0 means unregistered, which is
  // why counting starts at 1.
  listener->registration_ = nextRegistration_++;
  listener->claimed_.clear();
  listeners_.emplace_back(listener);
}

void TouchDispatcher::remove(TouchListener* listener) {
  if (!listener || !listener->isRegistered()) return;
  // Reset before the erase, which may drop the last reference; a snapshot that still holds the
  // listener sees the number differ and skips it.
  listener->registration_ = 0;
  listener->claimed_.clear();
  std::erase_if(listeners_, [listener](const RefPtr<TouchListener>& l) { return l.get() == listener; });
}

void TouchDispatcher::removeAll() {
  while (!listeners_.empty()) remove(listeners_.back().get());
  // Touches under way are forgotten without onCancelled, and later reports for their ids stop at
  // the lookup in follow.
  touches_.clear();
}

std::vector<TouchDispatcher::Entry> TouchDispatcher::inOrder() const {
  std::vector<Entry> entries;
  for (const auto& listener : listeners_) entries.push_back({listener, listener->registration_});
  // Priorities 0, 0 and -1 registered as 1, 2 and 3 are served in the order 3, 2, 1.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.listener->priority_ != b.listener->priority_) return a.listener->priority_ < b.listener->priority_;
    return a.registration > b.registration;
  });
  return entries;
}

bool TouchDispatcher::servable(const Entry& entry, RefPtr<Node>& owner) {
  TouchListener* listener = entry.listener.get();
  // Removed, or removed and added again, since this touch began: that is a listener for later touches.
  if (listener->registration_ != entry.registration) return false;
  if (!listener->owned_) return true;
  owner = listener->owner_.get();
  // owned_ tells an owner that has died from one never set; only a dead owner retires the
  // listener.
  if (!owner) {
    remove(listener);
    return false;
  }
  return true;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
  // A finger that went down twice without coming up lost its end somewhere; the old touch is over.
  if (touches_.count(id)) touchCancelled(id);
  RefPtr<Touch> touch(Touch::create(id, location));
  touches_[id] = touch;
  for (const Entry& entry : inOrder()) {
    RefPtr<Node> owner;
    if (!servable(entry, owner)) continue;
    TouchListener* listener = entry.listener.get();
    if (owner && !owner->isVisibleInTree()) continue;
    if (!listener->onBegan) continue;
    auto began = listener->onBegan;  // the callback may replace itself
    if (!began(touch.get())) continue;
    // The callback may have removed or re-registered the listener, and a new registration must not
    // inherit this finger.
    if (listener->registration_ == entry.registration) listener->claimed_.push_back(id);
    if (listener->swallow_) break;
  }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) { follow(id, location, Phase::Moved); }
void TouchDispatcher::touchEnded(int id, Vec2 location) { follow(id, location, Phase::Ended); }

void TouchDispatcher::touchCancelled(int id) {
  auto it = touches_.find(id);
  if (it != touches_.end()) follow(id, it->second->getLocation(), Phase::Cancelled);
}

void TouchDispatcher::follow(int id, Vec2 location, Phase phase) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  RefPtr<Touch> touch = it->second;
  if (phase != Phase::Cancelled) touch->moveTo(location);
  // Taken out before any callback runs, so a press with the same id made inside one starts a new
  // touch; the local reference keeps this one alive.
  if (phase != Phase::Moved) touches_.erase(it);
  for (const Entry& entry : inOrder()) {
    RefPtr<Node> owner;
    if (!servable(entry, owner)) continue;
    TouchListener* listener = entry.listener.get();
    auto claim = std::find(listener->claimed_.begin(), listener->claimed_.end(), id);
    if (claim == listener->claimed_.end()) continue;
    // The claim goes before the callback, which may itself change claimed_ and invalidate the
    // iterator.
    if (phase != Phase::Moved) listener->claimed_.erase(claim);
    auto call = phase == Phase::Moved   ? listener->onMoved
                : phase == Phase::Ended ? listener->onEnded
                                        : listener->onCancelled;
    if (call) call(touch.get());
  }
}

bool TouchDispatcher::dispatchScroll(Vec2 location, float dy) {
  for (const Entry& entry : inOrder()) {
    RefPtr<Node> owner;
    if (!servable(entry, owner)) continue;
    if (owner && !owner->isVisibleInTree()) continue;
    auto scroll = entry.listener->onScroll;
    if (scroll && scroll(location, dy)) return true;
  }
  return false;
}

}  // namespace engine
