#pragma once

#include <cstdint>
#include <deque>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "rooms/hundred/RQ_AllKillChat.h"

/// The red-black room's info panel on the layout's "info_root": the phase and its countdown, the areas' totals and
/// the user's stakes, the five lucky multiples lit by the last lucky result, and the table's result strip. It only
/// shows what the room hands it.
class RQ_PkRoomInfo : public engine::Node {
 public:
  static RQ_PkRoomInfo* create(engine::Widget* layout) { return engine::createWith<RQ_PkRoomInfo>(layout); }
  bool init(engine::Widget* layout);

  /// "下注时间:09" and the like; a countdown of 0 hides the phase's background.
  void updateGameStateInfo(int state, int countdown);
  void updateTotalXiaZhu(int area, int64_t amount);
  /// The user's stake on an area, or "点击下注" while he has none.
  void updateSingleXiaZhu(int area, int64_t amount);
  void updateLuckBeiShu(int trips, int straightFlush, int flush, int straight, int pair);
  /// Lights the lucky line of a hand kind 1-5 when its flag says it won (0), dims it otherwise.
  void updateLuckBeiWinEffect(int type, int flag);
  void resetXiaZhuInfo();
  /// The strip's colour cells and type cells from the room data, oldest first.
  void updateTableTrendColor();
  void updateTableTrendCardType();
  /// Both strips.
  void updateTableTrend() {
    updateTableTrendColor();
    updateTableTrendCardType();
  }

 private:
  engine::Widget* layout_ = nullptr;
};

/// The red-black room's chat strip: the player's own lines red, the crowd's white; no band is kept clear, and the
/// strip stays shown while the switch is off.
class RQ_PkRoomChat : public RQ_AllKillChat {
 public:
  static constexpr ChatStripRules kRules{
      .redSeat = 7, .whiteSeat = 6, .skipsBar = false, .hidesWhenOff = false, .showsAtStart = true, .logsLines = false};
  static RQ_PkRoomChat* create(engine::Widget* layout) { return engine::createWith<RQ_PkRoomChat>(layout, kRules); }
};
