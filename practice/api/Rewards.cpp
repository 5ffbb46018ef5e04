// Online rewards, the money tree, and the betting rewards of the rooms.
#include <array>
#include <string>
#include <string_view>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"

namespace practice::actions {
namespace {

struct BetTier {
  int64_t bet;
  int64_t gift;
};

using Tiers = std::array<BetTier, 4>;

// The four tiers of a room's betting reward: gold bet in all, and the gold its gift gives.
constexpr Tiers kBetTiers = {{
    {100'000, 1'000},
    {1'000'000, 10'000},
    {10'000'000, 50'000},
    {100'000'000, 200'000},
}};
// The red-black room spreads its tiers along the bar by their amounts, so they lie further apart.
constexpr Tiers kRedBlackTiers = {{
    {2'000'000, 8'000},
    {10'000'000, 30'000},
    {25'000'000, 80'000},
    {50'000'000, 150'000},
}};

/// The room a betting-reward action belongs to: its name up to "RewardInfo", "RewardGet" or "RewardLog"
/// less a final "Bet" ("BetRewardInfo" is the hundred-player bull's, "LhdRewardGet" the dragon-tiger's).
std::string roomOf(std::string_view action) {
  size_t end = action.rfind("Reward");
  std::string room(action.substr(0, end));
  if (room == "Bet") return "Brnn";
  if (room.ends_with("Bet")) room.resize(room.size() - 3);
  return room;
}

/// The counters that the rooms keep per player: gold bet, and the tiers already claimed.
std::string betCounter(const Call& call) { return "bets." + roomOf(call.request.field("action")); }
std::string claimCounter(const Call& call) { return "bet_tiers_claimed." + roomOf(call.request.field("action")); }
const Tiers& tiersOf(const Call& call) {
  return roomOf(call.request.field("action")) == "Rb" ? kRedBlackTiers : kBetTiers;
}

}  // namespace

Json::Value onlineReward(const Call&, Services&) { return refused("暂无在线奖励"); }

Json::Value moneyTreeInfo(const Call&, Services&) { return refused("摇钱树暂未开放"); }
Json::Value moneyTreeReward(const Call&, Services&) { return refused("摇钱树暂未开放"); }

/// The four tiers with what is reached and claimed, and the gold bet so far in this room.
Json::Value betRewardInfo(const Call& call, Services& services) {
  int64_t bet = services.accounts.counter(call.uid, betCounter(call));
  int64_t claimed = services.accounts.counter(call.uid, claimCounter(call));
  const Tiers& tiers = tiersOf(call);
  Json::Value data(Json::objectValue);
  data["curr_bet_num"] = Json::Int64(bet);
  data["has_get"] = 0;
  for (size_t tier = 0; tier < tiers.size(); ++tier) {
    Json::Value entry(Json::objectValue);
    int state = static_cast<int64_t>(tier) < claimed ? 2 : bet >= tiers[tier].bet ? 1 : 0;
    entry["bet_num"] = Json::Int64(tiers[tier].bet);
    entry["is_get"] = state;
    entry["tips"] =
        "累计下注" + std::to_string(tiers[tier].bet) + "金币，奖励" + std::to_string(tiers[tier].gift) + "金币";
    if (state == 1) data["has_get"] = 1;
    data["bet_config"].append(entry);
  }
  return ok(data);
}

/// Claims every tier reached and not yet claimed.
Json::Value betRewardGet(const Call& call, Services& services) {
  int64_t bet = services.accounts.counter(call.uid, betCounter(call));
  int64_t claimed = services.accounts.counter(call.uid, claimCounter(call));
  const Tiers& tiers = tiersOf(call);
  int64_t gift = 0;
  int64_t reached = claimed;
  while (reached < static_cast<int64_t>(tiers.size()) && bet >= tiers[reached].bet) gift += tiers[reached++].gift;
  if (gift == 0) return refused("还没有可以领取的奖励，继续下注吧");
  services.accounts.addToCounter(call.uid, claimCounter(call), reached - claimed);
  services.wallet.credit(call.uid, gift);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(services.wallet.gold(call.uid));
  return reply(Ret::Ok, "领取成功，获得" + std::to_string(gift) + "金币", data);
}

/// Past claims; the log tab that would show them is not opened by the client.
Json::Value betRewardLog(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  // The red-black room reads its log as "logs", the others as "list".
  data["list"] = Json::Value(Json::arrayValue);
  data["logs"] = Json::Value(Json::arrayValue);
  return ok(data);
}

}  // namespace practice::actions
