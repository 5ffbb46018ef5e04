/*
 * Empties the seat map and gives two seats separate, new records.
 */
#include "core/model/ModelRecords.h"

void ModelRecords::buildSeats() {
  pplSeats.clear();
  for (int seat : {0, 1}) pplSeats[seat] = std::make_shared<RQ_PlayerModel>();
}
