#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "rooms/common/SeatEffects.h"

/// The room's short-lived effects over the seats on "tip_root": the operation tips as players act, chat bubbles,
/// bouncing faces and the magic expressions that fly from one head to another. It reports nothing.
class RQ_ZjhRoomTip : public engine::Node {
 public:
  static RQ_ZjhRoomTip* create(engine::Widget* layout);
  bool init(engine::Widget* layout);
  /// The seats' head places, positions 0 to 5, filled by the room right after `init`.
  std::vector<engine::Vec2>& headPlaces() { return effects_->heads; }

  void showHint(int pos, int type);
  void showTalk(int pos, const std::string& text);
  void showChat(int pos, engine::Vec2 point, int side, const std::string& text);
  void showFace(int pos, int face);
  void showBigFace(int from, int to, int type);
  void resetOperateTip() {}
  void changeOperateTipState(int, int, int) {}

 private:
  engine::Widget* layout_ = nullptr;
  std::optional<rooms::SeatEffects> effects_;
  std::vector<engine::Vec2> tipPlaces_;
};
