#pragma once

#include <json/value.h>

/// The charge offers of the hall and the rooms. What the login needs of it stands here: telling which pay points
/// of the login reply the player's VIP level has already settled.
class RQ_ChargeManager {
 public:
  /// Made on first use and kept for the process.
  static RQ_ChargeManager* getInstance();

  /// Marks, in the login reply of its result slot, the pay points that the VIP level has settled.
  void dealCharge();
};

namespace pay {

/// Sets "status" 1 on the entries of `payPoints` (an array of {id, status}) that the VIP level settles: id 13 from
/// level 1 and id 14 from level 4. Anything but an array is left alone.
void settleVipPayPoints(Json::Value& payPoints, int vipLevel);

}  // namespace pay
