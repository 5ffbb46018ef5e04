#pragma once

#include <map>
#include <memory>

#include "core/model/RQ_PlayerModel.h"
#include "core/model/RQ_RoomModel.h"

/// The model's tables of shared records. A record is shared, so that a screen still showing it keeps it when the
/// table is built anew: the seats by the set-up, the venues by every venue list.
struct ModelRecords {
  /// The one seat map of the rooms, seat number to the player seated there. The set-up puts new records at 0 and 1,
  /// the PPL room's (0 the player, 1 the opponent); the other rooms put their own seat records in, seats 0 to 10.
  std::map<int, std::shared_ptr<RQ_PlayerModel>> pplSeats;
  std::map<int, std::shared_ptr<RQ_RoomModel>> venues;  // by venue id

  /// The seat map as the set-up leaves it: new records at seats 0 and 1, and no others.
  void buildSeats();
};
