#include <gtest/gtest.h>

#include "practice/games/hundred/DragonTigerRound.h"

namespace practice::hundred::dragon_tiger {
namespace {

constexpr int kSpades = 0x30;

TEST(DragonTigerRound, TheHigherRankWinsAndATieRefundsHalfTheSides) {
  struct Case {
    const char* what;
    int dragon, tiger;
    Area winner;
    int64_t net;  // of 1,000 on the dragon, 200 on the tiger and 100 on the tie
  };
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
  const Result result = settleDealt({{1, {2'000, 0, 0}}, {2, {0, 500, 0}}}, 9, 3);
  EXPECT_EQ(result.bankerNet, -1'500);
  EXPECT_EQ(result.areaNet, (std::array<int64_t, kAreas>{2'000, -500, 0}));
  EXPECT_EQ(result.payouts.at(1).net, 1'900);
  EXPECT_EQ(result.jackpotAdded, 20) << "a fifth of the 100 of rake";
}

TEST(DragonTigerRound, TheBankersRiskIsTheWorstOfTheThreeResults) {
  Round round;
  round.bet(1, kDragon, 1'000);
  round.bet(2, kTiger, 300);
  EXPECT_EQ(round.bankerRisk(), 700);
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
