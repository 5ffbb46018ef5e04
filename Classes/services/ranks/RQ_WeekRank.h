#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
}

/// A compact list of the rank hall's gold board: rank, avatar in its frame with the VIP badge, name and gold; a
/// frame opens the player's card. Nothing in the build builds it.
class RQ_WeekRank : public engine::Layer {
 public:
  enum Tag : int { kLoadingTag = 109, kLoadingTextTag = 111 };

  static RQ_WeekRank* create();
  bool init() override;
  void update(float dt) override;

  void touchHeadEvent(int entryIndex);
  /// A copy of the sprite cut to the shape of the signed-in mark.
  static engine::Sprite* maskedSprite(engine::Sprite* sprite);

 private:
  void buildList();
};
