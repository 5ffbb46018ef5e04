#include "core/model/ModelRecords.h"

ModelRecords::ModelRecords() {
  for (int seat : {0, 1}) pplSeats[seat] = std::make_unique<RQ_PlayerModel>();
}
