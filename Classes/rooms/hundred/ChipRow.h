#pragma once

#include <cstdint>
#include <vector>

/// The user's chip buttons: which chips his gold allows, and which one is selected. Until the user taps a chip
/// himself the highest affordable one is chosen for him. How a room judges a chip is its `ChipRule`.
namespace hundred {

struct ChipRule {
  bool timesMultiple = true;  // a chip needs its value times the table's multiple, or its plain value
  bool stepsDown = true;      // a chosen chip the gold no longer allows gives way to the next lower one he can afford
};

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

bool affordable(const ChipRow& row, int index, int64_t gold, int64_t multiplier, ChipRule rule = {});
/// The chip chosen for the user: the highest affordable one above chip 0, else chip 0.
int bestChip(const ChipRow& row, int64_t gold, int64_t multiplier, ChipRule rule = {});
/// Where a selection at `from` (1 and up) that the gold no longer covers moves: the highest affordable chip below
/// it, or -1 when there is none.
int lowerChip(const ChipRow& row, int from, int64_t gold, int64_t multiplier, ChipRule rule = {});
ChipRefresh refreshChips(ChipRow& row, int64_t gold, int64_t multiplier, bool repeatSwitch, ChipRule rule = {});
/// The chips shown before the table names its own.
std::vector<int64_t> startingChips(int64_t gold);

}  // namespace hundred
