#pragma once

#include <array>
#include <cstdint>

#include "practice/base/HouseRules.h"

namespace practice {

/// One VIP level: the experience it takes (one a yuan paid), what the level is shown to cost, what the bank holds
/// for it and the share of a red packet that its sender pays on top as the hall's fee.
struct VipLevel {
  int experience;
  const char* paid;
  int64_t bankCapacity;  // kUnlimited: no bound
  const char* bankText;
  int transferFeePercent;
};

inline constexpr int64_t kUnlimited = -1;

/// Levels 1 to 10; below level 1 the bank holds nothing and no red packet can be sent.
inline constexpr std::array<VipLevel, rules::kMaxVip> kVipLevels = {{
    {60, "6元", 500'000, "50万", 5},
    {300, "30元", 1'000'000, "100万", 5},
    {1'000, "100元", 3'000'000, "300万", 5},
    {3'000, "300元", 5'000'000, "500万", 4},
    {6'000, "600元", 10'000'000, "1000万", 4},
    {10'000, "1000元", 20'000'000, "2000万", 4},
    {20'000, "2000元", 50'000'000, "5000万", 3},
    {50'000, "5000元", 100'000'000, "1亿", 3},
    {100'000, "1万元", 500'000'000, "5亿", 2},
    {200'000, "2万元", kUnlimited, "不限", 2},
}};

/// The level's row; null below level 1 and above the top.
inline const VipLevel* vipLevel(int level) {
  return level >= 1 && level <= rules::kMaxVip ? &kVipLevels[level - 1] : nullptr;
}

/// What the bank may hold at the level.
inline int64_t bankCapacity(int level) {
  const VipLevel* row = vipLevel(level);
  return row ? row->bankCapacity : 0;
}

/// The hall's fee on a red packet of `amount` sent at the level.
inline int64_t transferFee(int level, int64_t amount) {
  const VipLevel* row = vipLevel(level);
  return row ? amount / 100 * row->transferFeePercent + amount % 100 * row->transferFeePercent / 100 : 0;
}

}  // namespace practice
