#include "rooms/hundred/TableReadings.h"

#include <algorithm>

namespace hundred {

std::vector<int64_t> chipTable(engine::JsonView values, int chips) {
  std::vector<int64_t> table(static_cast<std::size_t>(chips), 0);
  for (int i = 0; i < chips; ++i) table[static_cast<std::size_t>(i)] = values[i].asInt64();
  return table;
}

int64_t stakeUnit(engine::JsonView value) { return std::max<int64_t>(1, value.asInt64()); }

int seatFace(int expressionId) {
  // The paid faces of the player card arrive under their shop ids; the seat shows them by their place.
  switch (expressionId) {
    case 22: return 0;
    case 29: return 1;
    case 23: return 2;
    case 31: return 4;
    default: return expressionId - 1;
  }
}

}  // namespace hundred
