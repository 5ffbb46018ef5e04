#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// How the ZJH table draws a stake as chips, and how large it writes the amount on them.
namespace zjh {

/// 9, 8, ... 1 times 10^p for p from 8 down to 2: 63 amounts, from 900,000,000 to 100.
std::vector<int64_t> chipDenominations();

struct ChipSplit {
  std::vector<int64_t> amounts;
  std::vector<int64_t> counts;
};

/// The most chips of one denomination that a split draws.
inline constexpr int64_t kMostOfOneChip = 9;

/// The ante or a chip of the room is one chip of exactly that amount; any other stake is split into the largest
/// denominations first, and what remains below 100 is not drawn. A stake that would take more than
/// `kMostOfOneChip` of a denomination is drawn as that many of it alone.
ChipSplit splitIntoChips(int64_t amount, int64_t ante, const std::array<int, 5>& roomChips,
                         std::vector<int64_t> denominations);

/// The scale of the amount label on a thrown chip: round amounts have short texts and are drawn larger.
float chipLabelScale(int64_t amount);
/// The scale of a chip's label in the raise panel.
float raiseChipScale(int64_t amount);
/// The chip picture of an amount (1 for the room's highest level down to 5) by the room's raise levels.
int chipPicture(int64_t amount, const std::array<int, 5>& levels);

}  // namespace zjh
