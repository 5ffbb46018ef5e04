/*
 * Keeps the rounds' results newest first in one shared instance and hands out a single area's
 * flags in playing order.
 */
#include "rooms/hundred/RQ_AllKillRoomInfo.h"

RQ_AllKillRoomInfo* RQ_AllKillRoomInfo::getInstance() {
  static RQ_AllKillRoomInfo info;
  return &info;
}

void RQ_AllKillRoomInfo::init() {
  clear();
  trend_.clear();
}

void RQ_AllKillRoomInfo::recordAllKillTrend(AllKillTrendUnit unit) {
  // Newest first: past the limit come the oldest rounds, which are left out.
  if (trend_.size() < hundred::kBull.trendLimit) trend_.push_back(unit);
}

std::vector<int> RQ_AllKillRoomInfo::beadValues(int area) const {
  std::vector<int> values;
  // Checked before area is used as an index; no area, no values.
  if (!hundred::isArea(hundred::kBull, area)) return values;
  // Stored flags 1, 0, 0 come out as 0, 0, 1.
  for (auto round = trend_.rbegin(); round != trend_.rend(); ++round) {
    values.push_back(round->flags[static_cast<std::size_t>(area)]);
  }
  return values;
}
