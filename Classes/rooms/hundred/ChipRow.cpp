#include "rooms/hundred/ChipRow.h"

namespace hundred {
namespace {

constexpr int64_t kLargeChipsFrom = 50'000'000;

bool affordable(const ChipRow& row, int i, int64_t gold, int64_t multiplier) {
  return gold >= row.chips[static_cast<std::size_t>(i)] * multiplier;
}

}  // namespace

ChipRefresh refreshChips(ChipRow& row, int64_t gold, int64_t multiplier, bool repeatSwitch) {
  ChipRefresh refresh;
  const int count = static_cast<int>(row.chips.size());
  if (count == 0) return refresh;
  if (!row.userChose) {
    row.selected = 0;
    for (int i = count - 1; i > 0; --i) {
      if (affordable(row, i, gold, multiplier)) {
        row.selected = i;
        break;
      }
    }
    refresh.reported.push_back(row.selected);
  }
  for (int i = 0; i < count; ++i) refresh.enabled += affordable(row, i, gold, multiplier) ? 1 : 0;
  for (int i = refresh.enabled; i < count; ++i) {
    // A chip the user chose and can no longer afford steps down, as long as he has the smallest chip at all.
    if (i == 0 || i != row.selected || gold < row.chips[0]) continue;
    row.userChose = false;
    for (int lower = i - 1; lower >= 0; --lower) {
      if (!affordable(row, lower, gold, multiplier)) continue;
      row.selected = lower;
      refresh.reported.push_back(lower);
      break;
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
