#pragma once

#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Runs every node's actions once a frame, in the order they were started.
class ActionManager {
 public:
  void add(Action* action, Node* target, bool paused);
  void remove(Action* action);
  void removeAll(const Node* target);
  /// Drops the target's actions without stopping them, for a target that is being destroyed: stopping may call
  /// back into it.
  void forget(const Node* target);
  void removeByTag(int tag, const Node* target);
  Action* getByTag(int tag, const Node* target) const;
  std::size_t count(const Node* target) const;
  void pause(const Node* target);
  void resume(const Node* target);

  void update(float dt);

 private:
  struct Running {
    RefPtr<Action> action;
    Node* target;
    bool paused;
    bool removed = false;
  };
  /// Marks an entry removed, once; it leaves the list at the end of the next update.
  void drop(Running& r);
  bool hasActions(const Node* target) const { return live_.contains(target); }

  std::vector<Running> running_;
  /// How many entries not removed each target has, so that a node without actions costs no look through the list:
  /// a table of coins stops them one by one.
  std::unordered_map<const Node*, std::size_t> live_;
};

}  // namespace engine
