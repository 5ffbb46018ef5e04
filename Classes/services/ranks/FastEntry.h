#pragma once

#include <optional>
#include <vector>

class RQ_RoomModel;

/// The rank window's quick way into a game: the first venue of a game kind that suits the player's gold.
namespace ranks {

/// The venue ids of a game kind (2 ZJH, 3 PinPinLe, 4 PaoDeKuai, 5 NiuNiu) from the venue reply in its slot, in
/// its order, and the room type that the table loader takes for them; none for any other kind.
struct EntryList {
  std::vector<int> venues;
  int roomType = 0;
};
std::optional<EntryList> entryListOf(int kind);

/// The first open venue whose bounds and suggested limit take `gold`; without one, the first whose bounds alone
/// do. `find` gives a venue by id, or null.
template <class Find>
std::optional<int> suitableVenue(const std::vector<int>& venues, long long gold, Find find);

/// Enters the suitable venue of the kind, or offers a charge when there is none.
void fastEnterGame(int kind);

template <class Find>
std::optional<int> suitableVenue(const std::vector<int>& venues, long long gold, Find find) {
  constexpr int kOpen = 1;
  auto within = [gold](const auto& venue) {
    return venue.status == kOpen && venue.minMoney <= gold && (venue.maxMoney == -1 || venue.maxMoney >= gold);
  };
  for (int id : venues) {
    const auto* venue = find(id);
    if (venue && within(*venue) && (venue->suggestLimit == -1 || venue->suggestLimit >= gold)) return id;
  }
  for (int id : venues) {
    const auto* venue = find(id);
    if (venue && within(*venue)) return id;
  }
  return std::nullopt;
}

}  // namespace ranks
