/*
 * Keeps the running actions of all nodes in one list and steps them once per update. Since a step
 * may call back into the manager, removal only marks an entry through drop, and update erases the
 * marked ones after its pass. live_ counts the unmarked entries per target and must change
 * together with the marks, because the lookups by target trust it to skip the list.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::add(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  running_.push_back({action, target, paused});
  // Listed and counted before the start, so code called from startWithTarget already finds the
  // action.
  ++live_[target];
  action->startWithTarget(target);
}

void ActionManager::drop(Running& r) {
  // A second drop of the same entry must not lower the count again. At 0 the key is erased, since
  // hasActions only asks whether it exists.
  if (r.removed) return;
  r.removed = true;
  auto it = live_.find(r.target);
  if (it != live_.end() && --it->second == 0) live_.erase(it);
}

void ActionManager::remove(Action* action) {
  for (Running& r : running_) {
    if (r.action.get() == action && !r.removed) {
      drop(r);
      action->stop();
    }
  }
}

void ActionManager::removeAll(const Node* target) {
  if (!hasActions(target)) return;
  for (Running& r : running_) {
    if (r.target == target && !r.removed) {
      drop(r);
      r.action->stop();
    }
  }
}

void ActionManager::forget(const Node* target) {
  if (!hasActions(target)) return;
  for (Running& r : running_) {
    if (r.target == target) drop(r);
  }
}

// Removes only the earliest started match; others with the same tag keep running.
void ActionManager::removeByTag(int tag, const Node* target) {
  if (!hasActions(target)) return;
  for (Running& r : running_) {
    if (r.target == target && !r.removed && r.action->getTag() == tag) {
      drop(r);
      r.action->stop();
      return;
    }
  }
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
  if (!hasActions(target)) return nullptr;
  for (const Running& r : running_) {
    if (r.target == target && !r.removed && r.action->getTag() == tag) return r.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::count(const Node* target) const {
  if (!hasActions(target)) return 0;
  return std::count_if(running_.begin(), running_.end(),
                       [target](const Running& r) { return r.target == target && !r.removed; });
}

// A removed entry never runs again, so a target without actions has nothing to pause or resume.
void ActionManager::pause(const Node* target) {
  if (!hasActions(target)) return;
  for (Running& r : running_) {
    if (r.target == target) r.paused = true;
  }
}

void ActionManager::resume(const Node* target) {
  if (!hasActions(target)) return;
  for (Running& r : running_) {
    if (r.target == target) r.paused = false;
  }
}

void ActionManager::update(float dt) {
  // Actions started during this pass wait for the next; each step may start, stop or remove anything.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (running_[i].removed || running_[i].paused) continue;
    // These references keep the action and its node alive if the step removes either.
    RefPtr<Action> action = running_[i].action;
    RefPtr<Node> target(running_[i].target);
    action->step(dt);
    // Looked up again by index, because an action added during the step may have moved the list's
    // storage.
    Running& r = running_[i];
    if (!r.removed && action->isDone()) {
      drop(r);
      action->stop();
    }
  }
  std::erase_if(running_, [](const Running& r) { return r.removed; });
}

}  // namespace engine
