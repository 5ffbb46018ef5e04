/*
 * Checks the rules of a dragon-tiger round without a room: who wins, what each bettor nets, and
 * what the banker and the jackpot gain or lose. settleDealt takes the stakes by user id, in the
 * order dragon, tiger, tie, then the two cards and an optional jackpot, so the expected sums are
 * exact. Only the last test collects bets in a Round and lets it deal its own cards.
 */
#include <gtest/gtest.h>

#include "practice/games/hundred/DragonTigerRound.h"

namespace practice::hundred::dragon_tiger {
namespace {

// The suit sits above the four bits of the rank; spades are 0x30 here but 0 in the bull hands.
constexpr int kSpades = 0x30;

TEST(DragonTigerRound, TheHigherRankWinsAndATieRefundsHalfTheSides) {
  struct Case {
    const char* what;
    int dragon, tiger;
    Area winner;
    int64_t net;  // of 1,000 on the dragon, 200 on the tiger and 100 on the tie
  };
  // The 5% rake falls on a net win only: the king's round nets 700 and pays 665, while the tiger's
  // loses 900 with nothing added. In the tie half of the 1,200 on the sides is lost, so 800 leaves
  // 200 and pays 190.
  const Case cases[] = {
      {"the dragon's king beats the tiger's queen", 13, kSpades | 12, kDragon, (1'000 - 200 - 100) * 95 / 100},
      {"the suit does not count", 0x20 | 1, 2, kTiger, 200 - 1'000 - 100},
      {"equal ranks tie", 7, kSpades | 7, kTie, (800 - 500 - 100) * 95 / 100},
  };
  for (const Case& c : cases) {
    const Result result = settleDealt({{42, {1'000, 200, 100}}}, c.dragon, c.tiger);
    EXPECT_EQ(result.winner, c.winner) << c.what;
    EXPECT_EQ(result.payouts.at(42).net, c.net) << c.what;
  }
}

TEST(DragonTigerRound, TheBankerTakesWhatTheBettorsLoseAndTheJackpotAPartOfTheRake) {
  // The rake comes out of the winner's 2,000 and not from the banker, so the area results add up
  // to exactly what he loses.
  const Result result = settleDealt({{1, {2'000, 0, 0}}, {2, {0, 500, 0}}}, 9, 3);
  EXPECT_EQ(result.bankerNet, -1'500);
  EXPECT_EQ(result.areaNet, (std::array<int64_t, kAreas>{2'000, -500, 0}));
  EXPECT_EQ(result.payouts.at(1).net, 1'900);
  EXPECT_EQ(result.jackpotAdded, 20) << "a fifth of the 100 of rake";
}

TEST(DragonTigerRound, ATieOfAcesKingsOrQueensSharesTheJackpotAmongTheTiesBettors) {
  struct Case {
    const char* what;
    int rank;
    int hand;
    int64_t pool;  // of a jackpot of 100,000
  };
  const Case cases[] = {
      {"aces", 1, kAces, 30'000},
      {"kings", 13, kLeopard, 20'000},
      {"queens", 12, kStraightFlush, 10'000},
      {"a tie of sevens pays nothing more", 7, kNoJackpotHand, 0},
  };
  for (const Case& c : cases) {
    // Users 1 and 2 hold 300 and 100 of the 400 on the tie, so the 30,000 for aces splits into
    // 22,500 and 7,500.
    const Result result =
        settleDealt({{1, {0, 0, 300}}, {2, {0, 0, 100}}, {3, {500, 0, 0}}}, c.rank, kSpades | c.rank, 100'000);
    EXPECT_EQ(result.jackpotHand, c.hand) << c.what;
    EXPECT_EQ(result.payouts.at(1).reward, c.pool * 3 / 4) << c.what << ": by the stakes on the tie";
    EXPECT_EQ(result.payouts.at(2).reward, c.pool / 4) << c.what;
    EXPECT_EQ(result.payouts.at(3).reward, 0) << c.what << ": the sides take no share";
    EXPECT_EQ(result.jackpotPaid, c.pool) << c.what;
  }
  EXPECT_EQ(settleDealt({{1, {0, 0, 300}}}, 1, 13, 100'000).jackpotPaid, 0) << "an ace and a king are no tie";
}

TEST(DragonTigerRound, TheBankersRiskIsTheWorstOfTheThreeResults) {
  Round round;
  round.bet(1, kDragon, 1'000);
  round.bet(2, kTiger, 300);
  // A dragon win costs the banker 1,000 - 300 = 700; a tiger win or a tie earns him gold.
  EXPECT_EQ(round.bankerRisk(), 700);
  // The extra stakes count for this call only: the next check finds just the 200 really bet on the
  // tie, which cost 1,600 less the 650 kept from the sides.
  EXPECT_EQ(round.bankerRisk({0, 0, 100}), 600) << "a tie bet lowers what the dragon costs him";
  round.bet(3, kTie, 200);
  EXPECT_EQ(round.bankerRisk(), 1'600 - 650);
  EXPECT_EQ(round.betsOf(9), Bets{});
  std::mt19937_64 random(7);
  const Result dealt = round.settle(random);
  EXPECT_NE(dealt.dragonCard, dealt.tigerCard) << "two cards of one deck";
}

}  // namespace
}  // namespace practice::hundred::dragon_tiger
