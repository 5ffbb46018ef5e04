/*
 * Filters venues by label, gold and open status; quickEntryPick walks the caller's order and
 * returns the first match.
 */
#include "core/model/VenueChoice.h"

namespace {

constexpr int kNoBound = -1;

}  // namespace

std::vector<int> venueIds(engine::JsonView list, std::optional<int> label) {
  std::vector<int> ids;
  for (unsigned i = 0; i < list.size(); ++i) {
    engine::JsonView entry = list[static_cast<int>(i)];
    if (label && entry["label"].asInt() != *label) continue;
    ids.push_back(entry["id"].asInt());
  }
  return ids;
}

bool affordable(const RQ_RoomModel& venue, int64_t money) {
  return money >= venue.minMoney && (venue.maxMoney == kNoBound || money <= venue.maxMoney);
}

std::optional<int> quickEntryPick(const std::vector<int>& venues, const VenueLookUp& lookUp, int64_t money) {
  // With 5,000 gold, a first venue suggesting at most 3,000 loses to a later one without a
  // suggested limit, but wins on the second pass if no other fits.
  for (bool withSuggestedLimit : {true, false}) {
    for (int id : venues) {
      const RQ_RoomModel* venue = lookUp(id);
      if (!venue || venue->status != kVenueOpen || !affordable(*venue, money)) continue;
      if (withSuggestedLimit && venue->suggestLimit != kNoBound && venue->suggestLimit < money) continue;
      return id;
    }
  }
  return std::nullopt;
}
