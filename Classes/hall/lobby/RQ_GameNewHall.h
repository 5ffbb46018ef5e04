#pragma once

#include "hall/lobby/HallBase.h"

namespace engine {
class Scene;
}

/// The normal game hall: the game choice with its rank strip, and a room page per game.
class RQ_GameNewHall : public lobby::HallBase {
 public:
  /// Null when the layout cannot be read.
  static RQ_GameNewHall* create();
  /// A hall whose set-up is still to run, in parts (`setUpSomeAhead`, `finishSetUp`).
  static RQ_GameNewHall* createToSetUp();
  /// A new scene holding a new hall with tag 100000: the one made ahead for it, if any (`makeHallAhead`).
  static engine::Scene* scene();

 protected:
  RQ_GameNewHall() : HallBase(lobby::kNormalHall) {}
};
