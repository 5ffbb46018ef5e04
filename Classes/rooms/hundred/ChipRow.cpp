#include "rooms/hundred/ChipRow.h"

namespace hundred {
namespace {

constexpr int64_t kLargeChipsFrom = 50'000'000;

}  // namespace

bool affordable(const ChipRow& row, int i, int64_t gold, int64_t multiplier, ChipRule rule) {
  if (i < 0 || i >= static_cast<int>(row.chips.size())) return false;
  return gold >= row.chips[static_cast<std::size_t>(i)] * (rule.timesMultiple ? multiplier : 1);
}

int bestChip(const ChipRow& row, int64_t gold, int64_t multiplier, ChipRule rule) {
  for (int i = static_cast<int>(row.chips.size()) - 1; i > 0; --i) {
    if (affordable(row, i, gold, multiplier, rule)) return i;
  }
  return 0;
}

int lowerChip(const ChipRow& row, int from, int64_t gold, int64_t multiplier, ChipRule rule) {
  if (from < 1 || from >= static_cast<int>(row.chips.size())) return -1;
  for (int lower = from - 1; lower >= 0; --lower) {
    if (affordable(row, lower, gold, multiplier, rule)) return lower;
  }
  return -1;
}

ChipRefresh refreshChips(ChipRow& row, int64_t gold, int64_t multiplier, bool repeatSwitch, ChipRule rule) {
  ChipRefresh refresh;
  const int count = static_cast<int>(row.chips.size());
  if (count == 0) return refresh;
  auto covers = [&](int i) { return affordable(row, i, gold, multiplier, rule); };
  if (!row.userChose) {
    row.selected = bestChip(row, gold, multiplier, rule);
    refresh.reported.push_back(row.selected);
  }
  // The chips are ascending: they can be tapped up to the first one the gold does not cover.
  while (refresh.enabled < count && covers(refresh.enabled)) ++refresh.enabled;
  const bool stepDown = rule.stepsDown && row.selected > 0 && row.selected >= refresh.enabled && gold >= row.chips[0];
  if (stepDown) {
    // A chip the user chose and can no longer afford steps down, as long as he has the smallest chip at all.
    row.userChose = false;
    if (const int lower = lowerChip(row, row.selected, gold, multiplier, rule); lower >= 0) {
      row.selected = lower;
      refresh.reported.push_back(lower);
    }
  }
  refresh.repeatEnabled = refresh.enabled > 0 && repeatSwitch;
  return refresh;
}

std::vector<int64_t> startingChips(int64_t gold) {
  if (gold >= kLargeChipsFrom) return {1'000, 10'000, 100'000, 1'000'000, 10'000'000};
  return {100, 1'000, 10'000, 100'000, 1'000'000};
}

}  // namespace hundred
