#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::add(Ref* target, std::string key, Callback<void(float)> callback, float interval, unsigned repeat,
                    float delay) {
  schedule(
      target, std::move(key), [callback](float dt) { callback(dt); }, interval, repeat, delay);
}

void Scheduler::schedule(Ref* target, std::string key, std::function<void(float)> function, float interval,
                         unsigned repeat, float delay) {
  interval = std::max(0.f, interval);
  if (int index = find(target, key); index >= 0) {
    entries_[index].interval = interval;
    return;
  }
  unsigned runs = repeat == kForever ? kForever : repeat + 1;
  add(Entry{target, target, std::move(key), std::move(function), interval, runs, delay > 0 ? delay : interval});
}

void Scheduler::after(Ref* target, float seconds, std::function<void()> work) {
  add(Entry{target, target, {}, [work = std::move(work)](float) { work(); }, 0, 1, std::max(0.f, seconds)});
}

void Scheduler::add(Entry entry) {
  entry.fresh = updating_;
  entries_.push_back(std::move(entry));
}

int Scheduler::find(const Ref* target, const std::string& key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.removed && e.targetAddress == target && e.key == key && e.target.get()) return static_cast<int>(i);
  }
  return -1;
}

void Scheduler::remove(const Ref* target, const std::string& key) {
  if (int index = find(target, key); index >= 0) entries_[index].removed = true;
}

void Scheduler::unschedule(const Ref* target, const std::string& key) { remove(target, key); }

void Scheduler::unscheduleAll(const Ref* target) {
  for (Entry& e : entries_) {
    if (e.targetAddress == target) e.removed = true;
  }
}

void Scheduler::pause(const Ref* target) { paused_.insert(target); }

void Scheduler::resume(const Ref* target) { paused_.erase(target); }

bool Scheduler::isPaused(const Ref* target) const { return paused_.contains(target); }

void Scheduler::update(float dt) {
  updating_ = true;
  // Entries added by callbacks land behind `count` and wait for the next update.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) fire(i, dt);
  updating_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.target.get(); });
  for (Entry& e : entries_) e.fresh = false;
  // A target that is gone can no longer be resumed; forget it so that a new object at its address starts afresh.
  if (!paused_.empty()) {
    std::unordered_set<const Ref*> scheduled;
    for (const Entry& e : entries_) scheduled.insert(e.targetAddress);
    std::erase_if(paused_, [&scheduled](const Ref* t) { return !scheduled.contains(t); });
  }
}

void Scheduler::fire(std::size_t index, float dt) {
  auto usable = [this, index] {
    const Entry& e = entries_[index];
    return !e.removed && !e.fresh && e.target.get() && !isPaused(e.targetAddress);
  };
  if (!usable()) return;
  entries_[index].untilNext -= dt;
  // A long frame may owe an entry several runs; each callback may change the table, so look again every time.
  while (usable() && entries_[index].untilNext <= 1e-4) {
    Entry& e = entries_[index];
    const float interval = e.interval;
    if (e.runsLeft != kForever && --e.runsLeft == 0) e.removed = true;
    const float elapsed = interval > 0 ? interval : dt;
    e.untilNext += interval > 0 ? interval : 1e9;
    auto call = e.call;  // the table may grow and move while this runs
    RefPtr<Ref> keep(e.target.get());
    call(elapsed);
    if (interval <= 0) {
      if (!entries_[index].removed) entries_[index].untilNext = 0;
      break;
    }
  }
}

}  // namespace engine
