#pragma once

#include <cstdint>
#include <vector>

/// The user's chip buttons: which chips his gold allows, and which one is selected. A chip is affordable when the
/// gold covers its value times the table's multiplier. Until the user taps a chip himself the highest affordable one
/// is chosen for him; a selected chip that his gold no longer allows gives way to the next lower one he can afford.
namespace hundred {

struct ChipRow {
  std::vector<int64_t> chips;  // ascending
  int selected = 0;
  bool userChose = false;
};

struct ChipRefresh {
  int enabled = 0;             // chips 0 to enabled - 1 can be tapped
  bool repeatEnabled = false;  // the repeat button
  std::vector<int> reported;   // chip indices chosen for the user, in order; the room's bet follows the last
};

ChipRefresh refreshChips(ChipRow& row, int64_t gold, int64_t multiplier, bool repeatSwitch);
/// The chips shown before the table names its own.
std::vector<int64_t> startingChips(int64_t gold);

}  // namespace hundred
