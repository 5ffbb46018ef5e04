#pragma once

#include <cstdint>
#include <string>

namespace practice {

/// One player as the accounts file keeps him. Money is gold; `diamonds` are what the client calls rmb.
struct Account {
  int uid = 0;
  std::string user;
  std::string name;
  int sex = 1;
  std::string avatar;
  std::string signature;
  std::string phone;
  int64_t money = 0;
  int64_t bank = 0;
  int64_t diamonds = 0;
  int vipLevel = 0;
  int vipExp = 0;
  int exp = 0;
  int games = 0;
  int wins = 0;
  /// Days on which the player logged in, one after another, and the day of the last login (China time).
  int loginDays = 0;
  int lastLoginDay = 0;
  /// Relief grants taken on `reliefDay`; a new day starts again at none.
  int reliefDay = 0;
  int reliefTaken = 0;
  bool guest = false;
};

}  // namespace practice
