/*
 * Holds the chip arithmetic: which chips make up an amount, how large a label is drawn and which
 * picture fits. The functions keep no state, so each result depends on the arguments alone.
 */
#include "rooms/zjh/ZjhChips.h"

#include <algorithm>
#include <cmath>

namespace zjh {

std::vector<int64_t> chipDenominations() {
  std::vector<int64_t> denominations;
  for (int power = 2; power <= 8; ++power) {
    const auto base = static_cast<int64_t>(std::pow(10.0, power));
    for (int times = 9; times >= 1; --times) denominations.push_back(times * base);
  }
  return denominations;
}

// A stake equal to the ante or a room chip stays one chip. Others are split greedily from the
// largest: 12,300 gives 10,000, 2,000 and 300, one of each.
ChipSplit splitIntoChips(int64_t amount, int64_t ante, const std::array<int, 5>& roomChips,
                         std::vector<int64_t> denominations) {
  ChipSplit split;
  if (amount <= 0) return split;
  if (amount == ante || std::find(roomChips.begin(), roomChips.end(), amount) != roomChips.end()) {
    split.amounts.push_back(amount);
    split.counts.push_back(1);
    return split;
  }
  std::sort(denominations.begin(), denominations.end(), std::greater<>());
  int64_t rest = amount;
  for (int64_t denomination : denominations) {
    if (denomination <= 0) continue;
    const int64_t count = rest / denomination;
    if (count <= 0) continue;
    split.amounts.push_back(denomination);
    if (count > kMostOfOneChip) {
      // A stake beyond any the table holds: a stack of the largest chip, not one sprite for every 900,000,000.
      split.counts.push_back(kMostOfOneChip);
      break;
    }
    split.counts.push_back(count);
    rest -= denomination * count;
  }
  return split;
}

float chipLabelScale(int64_t amount) {
  struct Band {
    int64_t below;
    int64_t round;  // 0: the same scale for every amount of the band
    float roundScale;
    float otherScale;
  };
  static constexpr Band kBands[] = {
      {1'000, 0, 1.3f, 1.3f},
      {10'000, 0, 1.1f, 1.1f},
      {100'000, 10'000, 1.3f, 0.9f},
      {1'000'000, 100'000, 1.1f, 0.7f},
      {10'000'000, 1'000'000, 0.8f, 0.6f},
      {100'000'000, 10'000'000, 0.8f, 0.6f},
  };
  // The first band above the amount decides: 50,000 is a multiple of 10,000 and gets 1.3, while
  // 55,000 gets 0.9.
  for (const Band& band : kBands) {
    if (amount >= band.below) continue;
    return band.round == 0 || amount % band.round == 0 ? band.roundScale : band.otherScale;
  }
  return amount % 10'000'000 == 0 ? 1.1f : 0.7f;
}

float raiseChipScale(int64_t amount) {
  if (amount < 10'000) return 1.0f;
  if (amount <= 1'000'000) return 0.9f;
  if (amount <= 100'000'000) return 0.8f;
  return 1.0f;
}

// Levels must ascend, as the search starts from the highest. With levels 100 to 500 in hundreds,
// 350 reaches level 2 and gives picture 3.
int chipPicture(int64_t amount, const std::array<int, 5>& levels) {
  for (int level = 4; level >= 1; --level) {
    if (amount >= levels[level]) return 5 - level;
  }
  return 5;
}

}  // namespace zjh
