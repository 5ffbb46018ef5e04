#pragma once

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
  std::vector<Running> running_;
};

}  // namespace engine
