#pragma once

#include <climits>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

/// Timers on objects. A keyed entry is one per (target, function): scheduling it again sets its interval instead of
/// adding a second. An entry with repeat n runs n + 1 times; delay 0 means the next frame. Entries of a paused target
/// wait; entries of a target that is gone are dropped. A callback may unschedule or reschedule anything, itself
/// included.
class Scheduler {
 public:
  static constexpr unsigned kForever = UINT_MAX;

  template <class T, class B>
  void schedule(T* target, void (B::*function)(float), float interval = 0, unsigned repeat = kForever,
                float delay = 0) {
    add(target, methodKey(function), Callback<void(float)>(target, function), interval, repeat, delay);
  }
  template <class T, class B>
  void scheduleOnce(T* target, void (B::*function)(float), float delay) {
    schedule(target, function, 0, 0, delay);
  }
  template <class T, class B>
  void unschedule(T* target, void (B::*function)(float)) {
    remove(target, methodKey(function));
  }
  template <class T, class B>
  bool isScheduled(const T* target, void (B::*function)(float)) const {
    return find(target, methodKey(function)) >= 0;
  }

  /// Keyed by a name rather than a member function, for callables.
  void schedule(Ref* target, std::string key, std::function<void(float)> function, float interval = 0,
                unsigned repeat = kForever, float delay = 0);
  void unschedule(const Ref* target, const std::string& key);

  /// Runs `work` once after `seconds`, unkeyed: the same step may be pending several times at once.
  void after(Ref* target, float seconds, std::function<void()> work);

  void unscheduleAll(const Ref* target);
  void pause(const Ref* target);
  void resume(const Ref* target);
  bool isPaused(const Ref* target) const;

  /// Advances every entry by `dt` seconds, in the order they were scheduled.
  void update(float dt);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    WeakRef<Ref> target;
    const Ref* targetAddress;
    std::string key;  // empty for unkeyed one-shots
    std::function<void(float)> call;
    float interval;
    unsigned runsLeft;  // kForever for endless
    double untilNext;
    bool removed = false;
    bool fresh = true;  // added during this update: starts with the next one
  };

  void add(Ref* target, std::string key, Callback<void(float)> callback, float interval, unsigned repeat, float delay);
  void add(Entry entry);
  void remove(const Ref* target, const std::string& key);
  int find(const Ref* target, const std::string& key) const;
  void fire(std::size_t index, float dt);

  std::vector<Entry> entries_;
  std::unordered_set<const Ref*> paused_;
  bool updating_ = false;
};

}  // namespace engine
