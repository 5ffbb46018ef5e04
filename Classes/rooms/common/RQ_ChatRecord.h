#pragma once

#include "engine/scene/Scene.h"

/// A plain overlay of the room's recent chat lines, oldest on top, as the model held them when it was opened. It
/// takes no touches and does not refresh itself.
class RQ_ChatRecord : public engine::Layer {
 public:
  static constexpr int kTag = 10000;

  /// The overlay on the running scene, or a new one; the arguments play no part.
  static RQ_ChatRecord* startRoomChat(int, int);
  static void stopRoomChat();

  static RQ_ChatRecord* create();
  bool init() override;
  void onEnter() override { engine::Layer::onEnter(); }
  void onExit() override { engine::Layer::onExit(); }
};
