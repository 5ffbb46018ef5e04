#pragma once

#include "engine/scene/Scene.h"

namespace app {

/// The first scene until the login screen exists: the night background, the game's name and a line that says the
/// game is reaching its server. It offers nothing to tap, since there is nothing behind it yet.
class StartScene : public engine::Scene {
 public:
  static StartScene* create();
  /// The line under the name.
  static constexpr const char* kConnecting = "正在连接服务器...";
  static constexpr const char* kBackground = "Common/night_bg.jpg";

  bool init() override;
};

}  // namespace app
