#pragma once

#include <array>
#include <deque>
#include <vector>

#include "rooms/hundred/HundredTable.h"

/// The lists of the hundred-player bull room and its dialogs: the shared table and the trend of past rounds, newest
/// first as the server sends them. Kept for the process and emptied by `init` at every room entry; main thread only.
class RQ_AllKillRoomInfo : public hundred::HundredTable {
 public:
  static RQ_AllKillRoomInfo* getInstance();

  void init();
  const std::deque<AllKillTrendUnit>& getAllKillTrend() const { return trend_; }
  void cleanAllKillTrend() { trend_.clear(); }
  void recordAllKillTrend(AllKillTrendUnit unit);
  void recordAllKillMsg(MSGDATA message) { recordMessage(std::move(message)); }
  void removeMySelf(int ownUid) { removeQueued(ownUid); }
  /// One area's results for its bead plate, oldest first: the server sends the newest round first.
  std::vector<int> beadValues(int area) const;

 private:
  std::deque<AllKillTrendUnit> trend_;
};
