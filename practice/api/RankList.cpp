#include <algorithm>
#include <string>
#include <vector>

#include "practice/accounts/Bots.h"
#include "practice/api/Actions.h"
#include "practice/api/Reply.h"

namespace practice::actions {
namespace {

constexpr int kRankRows = 10;

std::string winRate(const Account& account) {
  return account.games == 0 ? std::string("0%") : std::to_string(int64_t{account.wins} * 100 / account.games) + "%";
}

/// One row: what the board ranks by is `amount`; the player card shows `money`, the gold he holds, and his games.
Json::Value rankRow(const Account& account, int rank, int64_t amount) {
  Json::Value row(Json::objectValue);
  row["no"] = rank;
  row["uid"] = account.uid;
  row["name"] = account.name;
  row["amount"] = Json::Int64(amount);
  row["money"] = Json::Int64(account.money);
  row["sex"] = account.sex;
  row["vlevel"] = account.vipLevel;
  row["avatar"] = account.avatar;
  row["avatar_1"] = "";
  row["ps"] = account.signature;
  row["total_board"] = account.games;
  row["win_rate"] = winRate(account);
  return row;
}

int64_t wealth(const Account& account) { return account.money + account.bank; }

/// The richest accounts and the hall's regulars together, most gold first.
std::vector<Account> goldBoard(const AccountStore& accounts) {
  std::vector<Account> board = accounts.richest(kRankRows);
  board.insert(board.end(), bots().begin(), bots().end());
  std::sort(board.begin(), board.end(), [](const Account& a, const Account& b) {
    return wealth(a) != wealth(b) ? wealth(a) > wealth(b) : a.uid < b.uid;
  });
  board.resize(std::min(board.size(), static_cast<size_t>(kRankRows)));
  return board;
}

}  // namespace

/// The boards of every rank type: gold (gold and bank, also as `r1_list`, with the hall's regulars), recharge (yuan
/// paid, also the rank hall's `r2_list`) and profit (`yingli_list`, `r3_list`: the regulars' week, since the rooms
/// keep no record of what players win), and the winners boards of the bull, dragon-tiger and red-black rooms. Ranks
/// count from 1.
Json::Value rankList(const Call&, Services& services) {
  Json::Value gold(Json::arrayValue);
  int rank = 0;
  for (const Account& account : goldBoard(services.accounts)) gold.append(rankRow(account, ++rank, wealth(account)));
  Json::Value recharge(Json::arrayValue);
  rank = 0;
  for (const auto& [uid, paid] : services.ledger.topBuyers(kRankRows)) {
    if (auto account = services.accounts.find(uid)) recharge.append(rankRow(*account, ++rank, paid));
  }
  std::vector<Account> regulars(bots().begin(), bots().end());
  std::sort(regulars.begin(), regulars.end(),
            [](const Account& a, const Account& b) { return botProfit(a.uid) > botProfit(b.uid); });
  Json::Value profit(Json::arrayValue);
  rank = 0;
  for (const Account& regular : regulars) profit.append(rankRow(regular, ++rank, botProfit(regular.uid)));
  // The hundred-player rooms' winners boards: today the regulars by their week's profit, yesterday by the games they
  // won, each with a seventh of it.
  std::vector<Account> yesterday(regulars.begin(), regulars.end());
  std::stable_sort(yesterday.begin(), yesterday.end(),
                   [](const Account& a, const Account& b) { return a.wins > b.wins; });
  Json::Value yesterdayRows(Json::arrayValue);
  rank = 0;
  for (const Account& regular : yesterday) {
    if (rank == kRankRows) break;
    yesterdayRows.append(rankRow(regular, ++rank, botProfit(regular.uid) / 7));
  }
  Json::Value data(Json::objectValue);
  data["brnn_jinri_list"] = profit;
  data["brnn_zuori_list"] = yesterdayRows;
  data["lhd_jinri_list"] = profit;  // the dragon-tiger room's
  data["lhd_zuori_list"] = yesterdayRows;
  data["r8_list"] = profit;  // the red-black room's: today, then yesterday
  data["r7_list"] = yesterdayRows;
  data["caifu_list"] = gold;
  data["r1_list"] = gold;
  data["r2_list"] = recharge;
  data["yingli_list"] = profit;
  data["r3_list"] = profit;
  return ok(data);
}

}  // namespace practice::actions
