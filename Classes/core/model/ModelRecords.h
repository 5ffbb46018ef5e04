#pragma once

#include <map>
#include <memory>

#include "core/model/RQ_PlayerModel.h"
#include "core/model/RQ_RoomModel.h"

/// The model's tables of shared records. The PPL seats live with the process and are reused through `reset`;
/// venue records are shared, so that a hall page still showing one keeps it after a new venue list.
struct ModelRecords {
  ModelRecords();

  std::map<int, std::unique_ptr<RQ_PlayerModel>> pplSeats;  // seat 0 the player, 1 the opponent
  std::map<int, std::shared_ptr<RQ_RoomModel>> venues;      // by venue id
};
