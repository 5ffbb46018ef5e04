#include <algorithm>
#include <string>
#include <vector>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"

namespace practice::actions {
namespace {

constexpr int kRankRows = 10;

/// One row of a board before it is ranked.
struct Standing {
  int uid = 0;
  std::string name;
  int sex = 1;
  int vipLevel = 0;
  std::string avatar;
  std::string signature;
  int64_t amount = 0;  // what the board ranks by
  int64_t gold = 0;    // what the player card shows
  int games = 0;
  int wins = 0;
};

/// The hall's regulars, who fill the boards up to ten rows while few people play here. Their ids lie below the
/// first account's, so that none is taken for a player; their pictures are the client's own.
struct Regular {
  int uid;
  const char* name;
  int sex;
  int vipLevel;
  const char* avatar;
  const char* signature;
  int64_t gold;
  int64_t paid;  // yuan
  int64_t profit;
  int games;
  int wins;
};

constexpr Regular kRegulars[] = {
    {90'001, "清风", 2, 6, "mm_1.png", "风轻云淡，牌来就跟", 240'000'000, 3'280, 18'600'000, 5'412, 2'391},
    {90'002, "老周", 1, 5, "gg_3.png", "稳字当头", 98'600'000, 1'460, 9'850'000, 3'870, 1'702},
    {90'003, "小满", 2, 4, "mm_2.png", "每天一局，快乐加倍", 51'200'000, 980, 6'120'000, 2'106, 947},
    {90'004, "阿杰", 1, 3, "gg_2.png", "豹子来了挡都挡不住", 33'000'000, 520, 4'480'000, 1'733, 812},
    {90'005, "山海", 1, 3, "gg_1.png", "山高水长，后会有期", 18'750'000, 300, 2'960'000, 1'290, 566},
    {90'006, "若曦", 2, 2, "mm_3.png", "只看不说", 9'880'000, 128, 1'750'000, 864, 391},
    {90'007, "大刘", 1, 1, "gg_1.png", "", 6'420'000, 68, 920'000, 655, 287},
    {90'008, "糖糖", 2, 1, "mm_1.png", "今天也要赢", 3'150'000, 30, 430'000, 412, 190},
    {90'009, "铁柱", 1, 0, "gg_2.png", "", 1'860'000, 0, 210'000, 301, 128},
    {90'010, "晚晴", 2, 0, "mm_2.png", "慢慢来", 920'000, 0, 86'000, 176, 80},
};

Standing standingOf(const Account& account, int64_t amount) {
  return {account.uid, account.name,     account.sex,   account.vipLevel, account.avatar,
          account.signature, amount, account.money, account.games, account.wins};
}

Standing standingOf(const Regular& regular, int64_t amount) {
  return {regular.uid, regular.name, regular.sex, regular.vipLevel, regular.avatar, regular.signature,
          amount,      regular.gold, regular.games, regular.wins};
}

std::string winRate(int wins, int games) {
  return games == 0 ? std::string("0%") : std::to_string(int64_t{wins} * 100 / games) + "%";
}

/// The ten best, ranked from 1; equal amounts keep the players before the regulars.
Json::Value ranked(std::vector<Standing> standings) {
  std::stable_sort(standings.begin(), standings.end(),
                   [](const Standing& a, const Standing& b) { return a.amount > b.amount; });
  if (standings.size() > kRankRows) standings.resize(kRankRows);
  Json::Value board(Json::arrayValue);
  int rank = 0;
  for (const Standing& standing : standings) {
    Json::Value row(Json::objectValue);
    row["no"] = ++rank;
    row["uid"] = standing.uid;
    row["name"] = standing.name;
    row["amount"] = Json::Int64(standing.amount);
    row["money"] = Json::Int64(standing.gold);
    row["sex"] = standing.sex;
    row["vlevel"] = standing.vipLevel;
    row["avatar"] = standing.avatar;
    row["avatar_1"] = "";
    row["ps"] = standing.signature;
    row["total_board"] = standing.games;
    row["win_rate"] = winRate(standing.wins, standing.games);
    board.append(row);
  }
  return board;
}

}  // namespace

/// The boards of every rank type, ten rows each {no from 1, uid, name, amount, money, sex, vlevel, avatar,
/// avatar_1, ps, total_board, win_rate}: gold (gold and bank, also as `r1_list`), recharge (yuan paid, also the
/// rank hall's `r2_list`) and profit (`yingli_list`, `r3_list`), where the players stand with the hall's regulars
/// until the rooms record what players win. `money` is the player's gold on every board.
Json::Value rankList(const Call&, Services& services) {
  std::vector<Standing> gold, recharge, profit;
  for (const Account& account : services.accounts.richest(kRankRows)) {
    gold.push_back(standingOf(account, account.money + account.bank));
  }
  for (const auto& [uid, paid] : services.ledger.topBuyers(kRankRows)) {
    if (auto account = services.accounts.find(uid)) recharge.push_back(standingOf(*account, paid));
  }
  for (const Regular& regular : kRegulars) {
    gold.push_back(standingOf(regular, regular.gold));
    if (regular.paid > 0) recharge.push_back(standingOf(regular, regular.paid));
    profit.push_back(standingOf(regular, regular.profit));
  }
  Json::Value data(Json::objectValue);
  data["caifu_list"] = ranked(gold);
  data["r1_list"] = data["caifu_list"];
  data["r2_list"] = ranked(recharge);
  data["yingli_list"] = ranked(profit);
  data["r3_list"] = data["yingli_list"];
  return ok(data);
}

}  // namespace practice::actions
