#pragma once

#include "hall/lobby/HallBase.h"

namespace engine {
class Scene;
}

/// The review-mode hall: the player's head, four footer buttons and the NiuNiu room page, nothing else. The
/// model opens it in place of the normal hall while the build's review switch is on.
class RQ_GameSHHall : public lobby::HallBase {
 public:
  static RQ_GameSHHall* create();
  /// A hall whose set-up is still to run, in parts (`setUpSomeAhead`, `finishSetUp`).
  static RQ_GameSHHall* createToSetUp();
  /// A new scene holding a new hall with tag 100000: the one made ahead for it, if any (`makeHallAhead`).
  static engine::Scene* scene();

 protected:
  RQ_GameSHHall() : HallBase(lobby::kReviewHall) {}
};
