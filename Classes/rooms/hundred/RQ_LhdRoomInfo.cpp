/*
 * Holds the room's result lists in one instance made on first use; `stripValues` caps its copy at
 * the shorter of list and `trendLimit`, so an empty trend gives an empty strip.
 */
#include "rooms/hundred/RQ_LhdRoomInfo.h"

#include <algorithm>

RQ_LhdRoomInfo* RQ_LhdRoomInfo::getInstance() {
  static RQ_LhdRoomInfo info;
  return &info;
}

void RQ_LhdRoomInfo::init() {
  clear();
  tabIndex = 1;
  trendUnits_.clear();
  deskTrend.clear();
  trend.clear();
  winningSeats.clear();
}

std::vector<int> RQ_LhdRoomInfo::stripValues() const {
  const auto shown = std::min(deskTrend.size(), hundred::kDragonTiger.trendLimit);
  return {deskTrend.begin(), deskTrend.begin() + static_cast<std::ptrdiff_t>(shown)};
}
