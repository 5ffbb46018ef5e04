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
  /// A new scene holding a new hall with tag 100000.
  static engine::Scene* scene();

 protected:
  RQ_GameNewHall() : HallBase(lobby::kNormalHall) {}
};
