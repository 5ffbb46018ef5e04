/*
 * Checks the list of jackpot winners that both hundred-player rooms show. Payouts of really
 * settled rounds go in through record, which keeps those with a reward, and list turns the entries
 * into JSON, asking a callback for the name and uid. Seeded winners have to be dated by open
 * before their times mean anything.
 */
#include <gtest/gtest.h>

#include "practice/games/hundred/BullRound.h"
#include "practice/games/hundred/DragonTigerRound.h"
#include "practice/games/hundred/JackpotWinners.h"

namespace practice::hundred {
namespace {

using namespace std::chrono_literals;

constexpr int kHeart = 0x10, kClub = 0x20, kDiamond = 0x30;

Json::Value keysOf(int uid) {
  Json::Value keys;
  keys["uid"] = uid;
  keys["name"] = "玩家" + std::to_string(uid);
  return keys;
}

// Both rooms settle a round and hand its payouts to the list, with the hand that won; the reply names the winners.
TEST(JackpotWinners, ARoundsJackpotWinnersComeFirstInTheReplyWithTheirHandAndTime) {
  const BullCards bankerBull8 = {10, 11, 12, 3, 5};
  const BullCards bull1 = {2 + kClub, 3 + kClub, 5 + kClub, 10 + kClub, 1 + kClub};
  const BullCards bomb = {9, 9 + kHeart, 9 + kClub, 9 + kDiamond, 1 + kDiamond};
  // User 9 alone bet on the bomb and takes a tenth of 10,000; user 7 loses on bull 1 and must not
  // be listed.
  const RoundResult bull =
      settleDealt({{7, {1'000, 0, 0, 0}}, {9, {0, 0, 3'000, 0}}}, bankerBull8, {bull1, bull1, bomb, bull1}, 10'000);
  // Both cards are aces, 1 and 0x31, so user 5, alone on the tie, gets 30% of 50,000, or 15,000.
  const dragon_tiger::Result dragonTiger =
      dragon_tiger::settleDealt({{5, {0, 0, 200}}, {6, {100, 0, 0}}}, 1, 0x31, 50'000);
  struct Case {
    const char* what;
    std::map<int, Payout> payouts;
    int winner;
    int64_t amount;
    int hand;
  };
  const Case cases[] = {
      {"bull's bomb", bull.payouts, 9, 1'000, kBomb},
      {"dragon-tiger's tie of aces", dragonTiger.payouts, 5, 15'000, dragon_tiger::kAces},
  };
  for (const Case& c : cases) {
    JackpotWinners winners;
    // An older winner goes in first, to show that the later round is put before him.
    winners.record(
        {{1, {.net = 0, .reward = 40}}}, [](int) { return 3; }, 1'000s);
    winners.record(
        c.payouts, [&c](int) { return c.hand; }, 2'000s);
    const Json::Value list = winners.list(keysOf);
    ASSERT_EQ(list.size(), 2u) << c.what << ": only those whom the jackpot paid";
    EXPECT_EQ(list[0]["name"].asString(), "玩家" + std::to_string(c.winner)) << c.what;
    EXPECT_EQ(list[0]["rewardmoney"].asInt64(), c.amount) << c.what;
    EXPECT_EQ(list[0]["cardtype"].asInt(), c.hand) << c.what;
    EXPECT_EQ(list[0]["time"].asInt64(), 2'000) << c.what;
    EXPECT_EQ(list[1]["uid"].asInt(), 1) << c.what << ": the earlier winner after";
  }
}

TEST(JackpotWinners, TheListKeepsTheLatestTenAndEarlierWinnersAreDatedBeforeTheOpening) {
  JackpotWinners winners;
  std::mt19937_64 random(3);
  const std::array hands{2, 3};
  winners.seed(
      random, {100, 101, 102}, hands, [](int hand) { return hand * 10; }, 10'000);
  winners.open(5'000'000s);
  // The second opening must change nothing: the check below starts from 5,000,000, and times moved
  // up to 6,000,000 could break it.
  winners.open(6'000'000s);
  ASSERT_EQ(winners.winners().size(), static_cast<std::size_t>(JackpotWinners::kEarlier));
  int64_t previous = 5'000'000;
  for (const JackpotWinners::Winner& winner : winners.winners()) {
    EXPECT_LT(winner.time, previous) << "newest first, all before the opening, which dates them once";
    previous = winner.time;
    EXPECT_GT(winner.amount, 0);
    // The share is ten times the hand in percent, so hand 2 may show at most 2,000 and hand 3 at
    // most 3,000.
    EXPECT_LE(winner.amount, 10'000 * winner.hand * 10 / 100) << "no more than the hand's share of the jackpot";
  }
  // Twelve winners, uids 0 to 11, push out the seeded ones and the first two of their own. All
  // carry the same time, so uid 11 is in front because he was recorded last.
  for (int round = 0; round < 12; ++round)
    winners.record(
        {{round, {.reward = 1}}}, [](int) { return 2; }, 7'000'000s);
  EXPECT_EQ(winners.winners().size(), JackpotWinners::kKept);
  EXPECT_EQ(winners.winners().front().uid, 11);
}

}  // namespace
}  // namespace practice::hundred
