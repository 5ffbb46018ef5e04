#include <gtest/gtest.h>

#include <set>

#include "practice/games/hundred/RedBlackRound.h"

namespace practice::hundred::red_black {
namespace {

// Cards: the rank in the low four bits (A = 1), the suit in the high four.
constexpr int D = 0x00, C = 0x10, H = 0x20, S = 0x30;

TEST(RedBlackRound, TheStrongerHandWinsItsColourAndTheLuckyAreaPaysByTheWinnersKind) {
  struct Case {
    const char* what;
    Hand red, black;
    int winner;  // -1 a tie
    int code;    // of the winning hand in the result lists
    int lucky;   // its multiple on the lucky area, 0 none
  };
  const Case cases[] = {
      {"three of a kind beats a straight flush", {D | 2, C | 2, H | 2}, {S | 12, S | 13, S | 1}, kRed, 20, 10},
      {"a straight flush beats a flush", {H | 3, H | 9, H | 12}, {C | 5, C | 6, C | 7}, kBlack, 21, 5},
      {"a flush beats a straight", {D | 2, D | 7, D | 11}, {S | 8, H | 9, C | 10}, kRed, 22, 3},
      {"A-2-3 is the lowest straight but beats a pair", {S | 13, H | 13, C | 5}, {D | 1, C | 2, H | 3}, kBlack, 23, 2},
      {"a pair of nines is lucky", {S | 9, H | 9, C | 4}, {D | 13, C | 10, H | 3}, kRed, 9, 1},
      {"a pair of eights is not", {S | 8, H | 8, C | 4}, {D | 13, C | 10, H | 3}, kRed, 8, 0},
      {"a pair of aces beats a pair of kings", {S | 13, H | 13, C | 12}, {D | 1, C | 1, H | 2}, kBlack, 1, 1},
      {"within a pair the odd card decides", {S | 5, H | 5, C | 12}, {D | 5, C | 5, H | 11}, kRed, 5, 0},
      {"the ace counts high in a high card", {S | 1, H | 4, C | 6}, {D | 13, C | 12, H | 10}, kRed, 30, 0},
      {"suits never decide: equal high cards tie", {S | 13, H | 9, C | 4}, {D | 13, C | 9, H | 4}, -1, 30, 0},
      {"equal pairs of tens tie, and are lucky", {S | 10, H | 10, C | 4}, {D | 10, C | 10, D | 4}, -1, 10, 1},
  };
  for (const Case& c : cases) {
    const Result result = settleDealt({}, c.red, c.black);
    EXPECT_EQ(result.winner, c.winner) << c.what;
    EXPECT_EQ(result.colour, c.winner == -1 ? kTieColour : c.winner) << c.what;
    EXPECT_EQ(result.code, c.code) << c.what;
    EXPECT_EQ(result.luckyMultiple, c.lucky) << c.what;
  }
}

TEST(RedBlackRound, ATieHandsBothColoursBackAndTheRakeIsTakenOnlyFromAWin) {
  struct Case {
    const char* what;
    Hand red, black;
    int64_t net;  // of 1,000 on red, 300 on black and 100 on the lucky strike
  };
  const Hand nines{S | 9, H | 9, C | 4};
  const Hand highKing{D | 13, C | 10, H | 3};
  const Case cases[] = {
      {"red wins with a lucky pair", nines, highKing, (1'000 - 300 + 100) * 95 / 100},
      {"black wins with it: no rake on a loss", highKing, nines, -1'000 + 300 + 100},
      {"a plain tie loses only the lucky bet", {S | 13, H | 9, C | 4}, {D | 13, C | 9, H | 4}, -100},
      {"a lucky tie pays the lucky bet", {S | 10, H | 10, C | 4}, {D | 10, C | 10, D | 4}, 100 * 95 / 100},
  };
  for (const Case& c : cases) {
    const Result result = settleDealt({{42, {1'000, 300, 100}}}, c.red, c.black);
    EXPECT_EQ(result.payouts.at(42).net, c.net) << c.what;
  }
}

TEST(RedBlackRound, AFifthOfTheRakeGoesToTheJackpotAndADealUsesSixCardsOfOneDeck) {
  const Result result =
      settleDealt({{1, {2'000, 0, 0}}, {2, {0, 500, 0}}}, {S | 1, H | 1, C | 1}, {D | 2, C | 3, H | 5});
  EXPECT_EQ(result.payouts.at(1).net, 1'900);
  EXPECT_EQ(result.payouts.at(2).net, -500);
  EXPECT_EQ(result.jackpotAdded, 20);

  Round round;
  round.bet(7, kLucky, 100);
  round.bet(7, kLucky, 50);
  EXPECT_EQ(round.areaTotal(kLucky), 150);
  std::mt19937_64 random(3);
  const Result dealt = round.settle(random);
  std::set<int> cards(dealt.red.begin(), dealt.red.end());
  cards.insert(dealt.black.begin(), dealt.black.end());
  EXPECT_EQ(cards.size(), 6u);
  EXPECT_EQ(dealt.payouts.at(7).net, dealt.luckyMultiple > 0 ? 150 * dealt.luckyMultiple * 95 / 100 : -150);
}

}  // namespace
}  // namespace practice::hundred::red_black
