#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace hundred {

/// How far the bet reward bar is filled, in whole percent of the top tier: never past 100, and 0 while the top tier
/// is not set.
inline int rewardPercent(int64_t betSoFar, int64_t topTier) {
  if (topTier <= 0 || betSoFar <= 0) return 0;
  return static_cast<int>(std::min(100.0, static_cast<double>(betSoFar) * 100.0 / static_cast<double>(topTier)));
}

/// The red-black reward bar's width; the markers spread over it from its centre.
inline constexpr float kRewardBarWidth = 772;

/// Where the markers of the first three tiers go, from the bar's centre: each at its share of the top tier, the
/// first a little to the right. All at the left end while the top tier is not set.
inline std::array<float, 3> rewardMarkers(const std::array<int64_t, 4>& tiers, float width) {
  constexpr float kFirstNudge = 10;
  std::array<float, 3> xs{};
  const int64_t top = tiers[3];
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double share = top > 0 ? static_cast<double>(tiers[i]) / static_cast<double>(top) : 0.0;
    xs[i] = static_cast<float>(share * width) - width / 2 + (i == 0 ? kFirstNudge : 0);
  }
  return xs;
}

}  // namespace hundred
