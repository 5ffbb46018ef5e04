#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class Widget;
}

/// The banner that announces the round's best winner in the hundred-player rooms: it drops in from above the
/// window with his avatar, name, VIP badge and gold, stays for 2.5 s, goes back up and removes itself. It takes no
/// touches.
class RQ_BetWinPlayerTip : public engine::Layer {
 public:
  static constexpr int kTag = 2273;
  static constexpr int kLayoutTag = 100;
  static constexpr const char* kLayout = "zjh_comm/best_win_player_tip_1.json";
  static constexpr engine::Vec2 kAway{640, 800};
  static constexpr engine::Vec2 kShown{640, 456};
  static constexpr float kAvatarSize = 70;

  /// A new banner on the running scene, also when one shows already.
  static RQ_BetWinPlayerTip* start(int sex, std::string name, long long gold, int vipLevel, std::string avatarName,
                                   int uid);

  using engine::Layer::init;
  bool init(int sex, const std::string& name, long long gold, int vipLevel, const std::string& avatarName, int uid);
  engine::Widget* root() const { return root_; }

 private:
  engine::Widget* root_ = nullptr;  // kept by its widget layer
};
