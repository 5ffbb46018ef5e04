#pragma once

#include <cstdint>
#include <string>

/// One player as the lottery shows him: the last big winner, or a row of the reward record.
struct LotteryPlayerInfo {
  int uid = 0;
  std::string name;
  std::string avatar;
  int vipLevel = 0;   // 0: no VIP
  int64_t money = 0;  // the amount won
  int sex = 0;        // 1 male
  std::string time;   // when he won, as the server wrote it; reward rows only
};
