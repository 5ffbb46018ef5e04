#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// The raise panel over "raise_root": the room's five chips slide in from the right edge, those not above the single
/// bet greyed out; the chosen chip's amount goes to the room.
class RQ_ZjhRoomRaise : public engine::Node {
 public:
  static RQ_ZjhRoomRaise* create(engine::Widget* layout);
  bool init(engine::Widget* layout);
  void setSelector(engine::Callback<void(int64_t)> selector) { selector_ = std::move(selector); }

  void showRaise(int64_t c1, int64_t c2, int64_t c3, int64_t c4, int64_t c5, int64_t currentBet);
  static float getChouMaScale(int64_t amount);
  void touchRaiseBtnEvent(engine::Widget* sender);
  void touchRaiseBgEvent();
  void closeRaise();

 private:
  engine::Widget* layout_ = nullptr;
  engine::Widget* panel_ = nullptr;  // "raise_bg"
  std::array<engine::Widget*, 5> chips_{};
  std::array<int64_t, 5> values_{};
  engine::Callback<void(int64_t)> selector_;
};
