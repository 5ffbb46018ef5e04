#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// The table's own labels over "table_layout": the clock, the room kind, single bet, pot and round, the ready
/// marks, the friend room's number and the blind-mode notice.
class RQ_ZjhRoomTable : public engine::Node {
 public:
  static RQ_ZjhRoomTable* create(engine::Widget* layout);
  bool init(engine::Widget* layout);

  void changeRoomTypeView(int venue);
  void updateCurTime();
  void updateDanZhu(int64_t amount);
  void updateTotalZhu(int64_t amount);
  void updateCurRound(int round);
  void changePlayerReadyState(int pos, bool ready);
  void resetAllReady();
  void showRoomId(int id);
  void showMenPaiTip(int rounds);

 private:
  engine::Widget* layout_ = nullptr;
  engine::Widget* time_ = nullptr;
};
