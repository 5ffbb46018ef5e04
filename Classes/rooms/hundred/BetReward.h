#pragma once

#include <algorithm>
#include <cstdint>

namespace hundred {

/// How far the bet reward bar is filled, in whole percent of the top tier: never past 100, and 0 while the top tier
/// is not set.
inline int rewardPercent(int64_t betSoFar, int64_t topTier) {
  if (topTier <= 0 || betSoFar <= 0) return 0;
  return static_cast<int>(std::min(100.0, static_cast<double>(betSoFar) * 100.0 / static_cast<double>(topTier)));
}

}  // namespace hundred
