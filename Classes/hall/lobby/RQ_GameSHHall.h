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
  static engine::Scene* scene();

 protected:
  RQ_GameSHHall() : HallBase(lobby::kReviewHall) {}
};
