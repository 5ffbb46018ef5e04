#include "core/model/RQ_RoomModel.h"

RQ_RoomModel::RQ_RoomModel() { reset(); }

void RQ_RoomModel::reset() {
  name.clear();
  baseMoney = 0;
  minMoney = 0;
  maxMoney = 0;
  ip.clear();
  ips.clear();
  port = 0;
  vid = 0;
  status = kVenueOpen;
  kind = 0;
}
