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
  hundred::appendBounded(trend_, unit, hundred::kBull.trendLimit);
}
