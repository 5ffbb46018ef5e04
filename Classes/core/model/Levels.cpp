/*
 * Turns experience, money and network delay into levels, progress figures and titles by looking
 * them up in fixed tables. The experience functions all start from getLevel, so they agree on the
 * level as long as they get the same exp and levelCount. Nothing is stored between calls.
 */
#include "core/model/Levels.h"

#include <algorithm>
#include <iterator>

#include "core/util/Utils.h"

namespace core {

namespace {

// Level n is reached at the n-th value.
constexpr int kExpThresholds[] = {60,    300,   840,   1800,  3300,  5460,  8400,   12240,  17100,  23100,
                                  30360, 39000, 49140, 60900, 74400, 89760, 107100, 126540, 148200, 172200};
constexpr const char* kLevelTitles[] = {"初级屌丝", "高级屌丝", "初级赌徒", "中级赌徒", "高级赌徒",
                                        "初级赌侠", "中级赌侠", "高级赌侠", "初级赌王", "中级赌王",
                                        "高级赌王", "初级赌圣", "中级赌圣", "高级赌圣", "初级赌神",
                                        "中级赌神", "高级赌神", "人皇",     "地王",     "天神"};
constexpr int kMaxLevel = static_cast<int>(std::size(kExpThresholds));

// Money strictly above the value of level n gives level n.
constexpr long long kWealthThresholds[] = {0, 5000, 10000, 30000, 50000, 100000, 300000, 500000, 1000000, 2000000};
constexpr const char* kWealthTitles[] = {
    "乞丐", "贫苦百姓", "打杂小生", "店伙计", "货郎",   "小商贩",   "普通商贩", "投机商贩", "行商",     "暴发户",
    "富翁", "大商人",   "大老板",   "大富商", "大豪商", "天才商人", "一代巨贾", "富可敌国", "富甲天下", "财神现世"};
constexpr int kHighestWealthTitle = 9;

// The threshold of level n, 1 to 20; 0 past the table.
int threshold(int level) { return level >= 1 && level <= kMaxLevel ? kExpThresholds[level - 1] : 0; }

// Keeps a caller's count within the threshold table: 0 acts as 1, and 50 as 20.
int clampCount(int levelCount) { return std::clamp(levelCount, 1, kMaxLevel); }

}  // namespace

// Scans upwards and keeps the last threshold reached, so the table must stay ascending. With exp
// 900 the values 60, 300 and 840 are reached and 1800 is not, which gives level 3.
int getLevel(int exp, int levelCount) {
  int level = 1;
  for (int n = 1; n <= clampCount(levelCount); ++n) {
    if (threshold(n) <= exp) level = n;
  }
  return level;
}

// For exp 570 the level is 2, gained is 570 - 300 = 270 and span is 840 - 300 = 540, so the result
// is 0.5.
float getMyExpPercent(int exp, int levelCount) {
  int level = getLevel(exp, levelCount);
  if (level >= clampCount(levelCount)) return 1.0f;
  // Level 1 also covers exp below its own threshold of 60; without the floor, exp 30 would give a
  // negative share.
  int gained = std::max(exp - threshold(level), 0);
  int span = std::max(threshold(level + 1) - threshold(level), 0);
  return span > 0 ? static_cast<float>(gained) / static_cast<float>(span) : 1.0f;
}

int getCurLvExp(int exp, int levelCount) {
  int level = getLevel(exp, levelCount);
  Utils::log("the lv flag is %d", level);
  // Level 1 counts from zero, not from 60, so exp 45 gives 45.
  if (level == 1) return std::max(exp, 0);
  return std::max(exp - threshold(level), 0);
}

int getCurLvExpMax(int exp, int levelCount) {
  int level = getLevel(exp, levelCount);
  Utils::log("the exp level is %d", level);
  // The limit here is the end of the table, not levelCount: at level 10 of 10 the result is still
  // 30360 - 23100 = 7260, and only level 20 gives 0.
  if (level >= kMaxLevel) return 0;
  return threshold(level + 1) - threshold(level);
}

std::string getLevelString(int level) { return level >= 1 && level <= kMaxLevel ? kLevelTitles[level - 1] : ""; }

std::string getMyExpString(int exp, int levelCount) { return getLevelString(getLevel(exp, levelCount)); }

int getMoneyLevel(long long money) {
  int level = 0;
  for (int n = 0; n < static_cast<int>(std::size(kWealthThresholds)); ++n) {
    // The comparison is strict: 5000 gives level 1 and 5001 gives level 2.
    if (money > kWealthThresholds[n]) level = n + 1;
  }
  return level;
}

std::string getMoneyString(long long money) {
  // The level is used directly as an index, so level 0 takes the first title, and levels 9 and 10
  // share the one at index 9.
  return kWealthTitles[std::min(getMoneyLevel(money), kHighestWealthTitle)];
}

std::string getCurDelay(int netDelayMillis) {
  if (netDelayMillis < 3000) return "优";
  // Both bounds belong to the middle word: 3000 and 4999 give "良", 5000 gives "差".
  if (netDelayMillis > 4999) return "差";
  return "良";
}

}  // namespace core
