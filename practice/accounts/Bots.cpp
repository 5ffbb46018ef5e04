#include "practice/accounts/Bots.h"

#include <algorithm>
#include <vector>

namespace practice {
namespace {

constexpr int kMale = 1;
constexpr int kFemale = 2;

struct Regular {
  const char* name;
  int sex;
  const char* avatar;  // one of the pictures every client has
  int vipLevel;
  int64_t gold;
  const char* signature;
};

// Most gold first; the last two have less than a new account starts with.
constexpr Regular kRegulars[] = {
    {"清风", kFemale, "mm_1.png", 8, 240'000'000, "牌桌上见真章"},
    {"老周", kMale, "gg_3.png", 7, 98'600'000, "稳字当头"},
    {"小满", kFemale, "mm_2.png", 6, 51'200'000, "今天也要赢"},
    {"阿杰", kMale, "gg_2.png", 5, 33'000'000, "梭哈是一种智慧"},
    {"山海", kMale, "gg_1.png", 5, 18'750'000, "看牌抢庄，从不手软"},
    {"云朵", kFemale, "mm_3.png", 4, 6'420'000, "随缘"},
    {"大刘", kMale, "gg_1.png", 3, 2'860'000, "百人场常客"},
    {"阿香", kFemale, "mm_1.png", 2, 880'000, "慢慢来"},
    {"石头", kMale, "gg_2.png", 1, 86'000, "小本经营"},
    {"糖糖", kFemale, "mm_2.png", 0, 52'000, "新手请多关照"},
};
constexpr int kFirstBotUid = 10'001;

std::vector<Account> makeBots() {
  std::vector<Account> made;
  int uid = kFirstBotUid;
  for (const Regular& regular : kRegulars) {
    Account bot;
    bot.uid = uid++;
    bot.user = "bot" + std::to_string(bot.uid);
    bot.name = regular.name;
    bot.sex = regular.sex;
    bot.avatar = regular.avatar;
    bot.vipLevel = regular.vipLevel;
    bot.money = regular.gold;
    bot.signature = regular.signature;
    made.push_back(bot);
  }
  return made;
}

}  // namespace

std::span<const Account> bots() {
  static const std::vector<Account> kBots = makeBots();
  return kBots;
}

std::optional<Account> findBot(int uid) {
  std::span<const Account> all = bots();
  auto found = std::find_if(all.begin(), all.end(), [uid](const Account& bot) { return bot.uid == uid; });
  if (found == all.end()) return std::nullopt;
  return *found;
}

}  // namespace practice
