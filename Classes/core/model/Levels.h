#pragma once

#include <cstdint>
#include <string>

/// Experience and wealth levels with their titles, and the network delay's word. Plain functions of the values
/// the model holds (`exp`, `levelCount`, `netDelay`); the model calls them under the same names.
namespace core {

inline constexpr int kLevelCount = 10;  // the experience levels in use

/// The highest level up to `levelCount` whose threshold `exp` reaches; 1 below the first.
int getLevel(int exp, int levelCount = kLevelCount);
/// How far `exp` has come from its level's threshold to the next, 0 to 1; 1 at the top level.
float getMyExpPercent(int exp, int levelCount = kLevelCount);
/// Experience gained within the level (all of it at level 1), never below 0.
int getCurLvExp(int exp, int levelCount = kLevelCount);
/// Experience from the level's threshold to the next.
int getCurLvExpMax(int exp, int levelCount = kLevelCount);
/// The title of level 1 to 20, else "".
std::string getLevelString(int level);
std::string getMyExpString(int exp, int levelCount = kLevelCount);

/// 1 to 10 by the money above each threshold, 0 for none.
int getMoneyLevel(long long money);
/// The wealth title of the level, at most the ninth.
std::string getMoneyString(long long money);

/// "优" below 3 s, "差" from 5 s, "良" between.
std::string getCurDelay(int netDelayMillis);

}  // namespace core
