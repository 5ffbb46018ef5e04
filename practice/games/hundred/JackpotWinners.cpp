/*
 * Keeps the latest jackpot payments in a deque, newest at the front. Seeded entries carry negative
 * offsets in seconds until open turns them into clock times; record then puts new winners in
 * front. The room has to call seed, then open, then record: open shifts every entry in the list,
 * so one recorded earlier would have the time added twice.
 */
#include "practice/games/hundred/JackpotWinners.h"

#include <chrono>

#include "practice/games/hundred/HundredProtocol.h"

namespace practice::hundred {

void JackpotWinners::seed(std::mt19937_64& random, const std::vector<int>& uids, std::span<const int> hands,
                          int (*percentOf)(int), int64_t jackpot) {
  if (uids.empty() || hands.empty()) return;
  std::uniform_int_distribution<std::size_t> who(0, uids.size() - 1);
  std::uniform_int_distribution<std::size_t> which(0, hands.size() - 1);
  std::uniform_int_distribution<int64_t> permille(50, 1'000);  // the winner's part of the area's stakes
  std::uniform_int_distribution<int64_t> gap(20 * 60, 150 * 60);
  int64_t before = 0;
  for (int n = 0; n < kEarlier; ++n) {
    before += gap(random);
    const int hand = hands[which(random)];
    const int64_t pool = jackpot * percentOf(hand) / 100;
    // Since `before` grows with each pass, push_back leaves the oldest entry last. A jackpot of
    // 1'000'000, a hand at 10 percent and a draw of 50 give 100'000, then 5'000.
    winners_.push_back({uids[who(random)], pool * permille(random) / 1'000, hand, -before});
  }
}

void JackpotWinners::open(Time now) {
  if (opened_) return;
  opened_ = true;
  for (Winner& winner : winners_) winner.time += protocol::seconds(now);
}

void JackpotWinners::record(const std::map<int, Payout>& payouts, const std::function<int(int uid)>& handOf, Time now) {
  // Winners of one round share a time and end up with the highest uid first.
  for (const auto& [uid, payout] : payouts) {
    if (payout.reward > 0) add({uid, payout.reward, handOf(uid), protocol::seconds(now)});
  }
}

void JackpotWinners::add(Winner winner) {
  winners_.push_front(winner);
  if (winners_.size() > kKept) winners_.pop_back();
}

Json::Value JackpotWinners::list(const std::function<Json::Value(int uid)>& keysOf) const {
  Json::Value list(Json::arrayValue);
  for (const Winner& winner : winners_) {
    Json::Value entry = keysOf(winner.uid);
    entry["rewardmoney"] = Json::Int64(winner.amount);
    entry["time"] = Json::Int64(winner.time);
    entry["cardtype"] = winner.hand;
    list.append(entry);
  }
  return list;
}

}  // namespace practice::hundred
