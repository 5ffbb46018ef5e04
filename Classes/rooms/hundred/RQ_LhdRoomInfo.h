#pragma once

#include <deque>
#include <vector>

#include "rooms/hundred/HundredTable.h"

/// The lists of the dragon-tiger room and its dialogs: the shared table, the desk trend of the strip, the full trend
/// of the trend window and the seats paid in the last settlement. Results are 0 dragon, 1 tiger, 2 tie, oldest first.
/// Kept for the process and emptied by `init` at every room entry; main thread only.
class RQ_LhdRoomInfo : public hundred::HundredTable {
 public:
  static constexpr std::size_t kTrendUnitLimit = 12;

  static RQ_LhdRoomInfo* getInstance();

  void init();
  void recordAllKillMsg(MSGDATA message) { recordMessage(std::move(message)); }
  void removeMySelf(int ownUid) { removeQueued(ownUid); }
  /// The strip's dots: the first results of the desk trend, as many as it has dots.
  std::vector<int> stripValues() const;
  /// Trend units as the bull room keeps them; nothing of this room fills them.
  void recordAllKillTrend(AllKillTrendUnit unit) { hundred::appendBounded(trendUnits_, unit, kTrendUnitLimit); }
  const std::deque<AllKillTrendUnit>& getAllKillTrend() const { return trendUnits_; }
  void cleanAllKillTrend() { trendUnits_.clear(); }

  int tabIndex = 1;               // the chat window's last tab
  std::vector<int> deskTrend;     // "newcardtypes"
  std::vector<int> trend;         // "trendCardlist"
  std::vector<int> winningSeats;  // the crowd always last

 private:
  std::deque<AllKillTrendUnit> trendUnits_;
};
