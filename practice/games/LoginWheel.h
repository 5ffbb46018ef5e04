#pragma once

#include <array>
#include <cstdint>

#include "practice/accounts/AccountStore.h"
#include "practice/base/Clock.h"

namespace practice {

/// The ten prizes of the daily login wheel. `type` is the prize's id, also the number of its picture on the wheel;
/// the weights make small prizes common and the big one rare.
struct WheelPrize {
  int type;
  int64_t gold;
  const char* name;
  int weight;
};

inline constexpr std::array<WheelPrize, 10> kWheelPrizes = {{
    {1, 500, "500金币", 20},
    {2, 1'000, "1000金币", 20},
    {3, 2'000, "2000金币", 15},
    {4, 3'000, "3000金币", 12},
    {5, 5'000, "5000金币", 10},
    {6, 8'000, "8000金币", 8},
    {7, 10'000, "1万金币", 7},
    {8, 20'000, "2万金币", 4},
    {9, 50'000, "5万金币", 3},
    {10, 100'000, "10万金币", 1},
}};

/// Today's prize of the player: the same all day, whenever he logs in, so that the wheel shows what the claim pays.
const WheelPrize& wheelPrize(int uid, Time now);
/// Whether he took today's prize already.
bool wheelTaken(const AccountStore& accounts, int uid, Time now);
void markWheelTaken(AccountStore& accounts, int uid, Time now);

}  // namespace practice
