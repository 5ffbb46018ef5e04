/*
 * Checks the rules behind a niuniu round as plain functions: inputs go in by value and a small
 * result struct or number comes out. The tests cover the settlement's timings and gold flights,
 * the banker roulette, the order and pace of opening, claims, the calculator and the charge
 * events. A RoomVariant passed to most of them selects between the classic and the crazy rules, so
 * many tables pair the two on similar input.
 */
#include <gtest/gtest.h>

#include "rooms/niuniu/NiuNiuFlow.h"
#include "rooms/niuniu/NiuNiuHands.h"

namespace niuniu {
namespace {

// An empty optional means that the step does not take place, which differs from 0.0F, a step that
// starts at once.
struct StepsCase {
  const char* what;
  const RoomVariant* variant;
  bool takingPart, anyLost, anyWon;
  std::optional<float> lossGold, winGold, winnerAnim;
  float newMoney, reset;
};

TEST(NiuNiuFlow, TheSettlementsTimedSteps) {
  // Taking part delays the first step by 2.5, while a watcher's steps start at 0. When both
  // flights happen they follow each other: losses at 2.5, wins at 3.3, the winner animation at
  // 3.6, new money at 4.1. In every row the reset comes 1.0 after the new money.
  const std::vector<StepsCase> cases{
      {"playing, some lost and some won", &kNiuNiu, true, true, true, 2.5F, 3.3F, 3.6F, 4.1F, 5.1F},
      {"watching, nobody beat the banker", &kNiuNiu, false, true, false, 0.0F, {}, 0.8F, 1.5F, 2.5F},
      {"nobody lost or won", &kNiuNiu, true, false, false, {}, {}, {}, 2.5F, 3.5F},
      {"only winners", &kNiuNiu, false, false, true, {}, 0.0F, 0.3F, 0.8F, 1.8F},
      {"crazy, playing", &kCrazyNiuNiu, true, false, false, 2.5F, {}, 3.3F, 4.0F, 5.0F},
  };
  for (const StepsCase& c : cases) {
    const SettlementSteps s = settlementSteps(*c.variant, c.takingPart, c.anyLost, c.anyWon);
    // Two steps match when both are absent or both lie within the tolerance. The presence test
    // comes first, so neither optional is dereferenced while empty.
    const auto near = [](std::optional<float> a, std::optional<float> b) {
      return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) < 1e-4F);
    };
    EXPECT_TRUE(near(s.lossGold, c.lossGold)) << c.what;
    EXPECT_TRUE(near(s.winGold, c.winGold)) << c.what;
    EXPECT_TRUE(near(s.winnerAnim, c.winnerAnim)) << c.what;
    EXPECT_NEAR(s.newMoney, c.newMoney, 1e-4F) << c.what;
    EXPECT_NEAR(s.reset, c.reset, 1e-4F) << c.what;
  }
}

TEST(NiuNiuFlow, WhoseGoldGoesWhereAtTheSettlement) {
  // Seat 2 is the banker; seat 0 (the user) won, seat 1 lost, seat 7 is no seat.
  const std::vector<SettledSeat> classic{{0, 500, 0, 300}, {1, 9, 1, -200}, {2, 8, 1, -100}, {7, 7, 0, 5}};
  // An `iswin` of 0 is a win and 1 a loss. Seat 1's gold flies to the banker and the banker pays
  // seat 0. The banker's own losing entry makes no flight, or gold would fly from seat 2 to
  // itself.
  const SettlementView view = readSettlement(kNiuNiu, classic, 2, 500);
  EXPECT_TRUE(view.ownWon);
  EXPECT_EQ(view.ownWinnings, 300);
  EXPECT_TRUE(view.anyLost && view.anyWon);
  EXPECT_EQ(view.lossFlights, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(view.winFlights, (std::vector<std::pair<int, int>>{{2, 0}}));
  EXPECT_EQ(view.winners, (std::vector<int>{0}));

  // Crazy: winners in entries 1 and 3, losers in 2 and 4; all gold flies to the seat of entry 3.
  const std::vector<SettledSeat> crazy{{0, 1, 0, 10}, {1, 2, 1, -5}, {3, 3, 0, 20}, {4, 4, 1, -25}};
  // Seat 1 is passed as the banker, yet it pays like the other loser: here winnerSeat, not the
  // banker, is the target. The last winning entry sets it, so seat 0's earlier win does not.
  const SettlementView wild = readSettlement(kCrazyNiuNiu, crazy, 1, 500);
  EXPECT_EQ(wild.winnerSeat, 3);
  EXPECT_EQ(wild.lossFlights, (std::vector<std::pair<int, int>>{{1, 3}, {4, 3}}));
  EXPECT_TRUE(wild.winFlights.empty()) << "no gold flies from a winner";
  EXPECT_EQ(wild.winners, (std::vector<int>{0, 3}));
  EXPECT_FALSE(wild.ownWon);

  // The user's entry under seat 7 is no entry of his; an `iswin` neither 0 nor 1 is no win.
  const SettlementView strange = readSettlement(kNiuNiu, {{7, 500, 0, 300}, {1, 9, 2, 40}}, 2, 500);
  EXPECT_FALSE(strange.ownEntry);
  EXPECT_EQ(strange.ownWinnings, 0);
  EXPECT_FALSE(strange.anyWon) << "a win without its gold flight would shift the timings";
  EXPECT_TRUE(strange.winFlights.empty());
}

TEST(NiuNiuFlow, RouletteAndOpening) {
  EXPECT_EQ(rouletteTicks({2}, 2), 0) << "one candidate: the banker at once";
  // Both running cases fit four laps over the candidates plus the banker's place counted from one:
  // 4 * 3 + 2 = 14 here, and 4 * 5 + 5 = 25 on the next line.
  EXPECT_EQ(rouletteTicks({0, 3, 4}, 3), 14);
  EXPECT_EQ(rouletteTicks({0, 1, 2, 3, 4}, 4), 25) << "the longest, 2.5 s";
  EXPECT_EQ(rouletteTicks({0, 1}, 3), 0) << "a banker outside the candidates is shown at once";
  EXPECT_EQ(rouletteTicks({}, 0), 0);

  // The interval rises up to four hands and drops again at five, so it cannot be derived by
  // scaling one value.
  EXPECT_FLOAT_EQ(openingInterval(1), 0.5F);
  EXPECT_FLOAT_EQ(openingInterval(2), 0.75F);
  EXPECT_FLOAT_EQ(openingInterval(4), 0.87F);
  EXPECT_FLOAT_EQ(openingInterval(5), 0.7F);
  // The classic room moves the banker's seat 3 to the end and keeps the others in order; the crazy
  // room leaves the list as given.
  EXPECT_EQ(openingOrder(kNiuNiu, {3, 0, 4}, 3), (std::vector<int>{0, 4, 3}));
  EXPECT_EQ(openingOrder(kCrazyNiuNiu, {3, 0, 4}, 3), (std::vector<int>{3, 0, 4}));
}

// Exactly one outcome is filled in each row: either a type to send with an empty toast, or no type
// and the toast that explains the refusal.
struct ClaimCase {
  const char* what;
  const RoomVariant* variant;
  bool bull;
  int serverType, liftedType, lifted;
  std::optional<int> sent;
  const char* toast;
};

TEST(NiuNiuFlow, ClaimsOfABullOrOfNone) {
  // In the classic room the server's type is judged before the lifted cards: the first row is
  // refused although its lifted type is a bull.
  const std::vector<ClaimCase> cases{
      {"no bull claimed a bull", &kNiuNiu, true, kNoBull, kBullNine, 3, {}, "当前牌型没牛哦"},
      {"the lifted cards make no bull", &kNiuNiu, true, kBullNine, kNoBull, 3, {}, "请选择正确的牛"},
      {"the lifted cards' type is sent", &kNiuNiu, true, kBullNine, kBullNine, 3, kBullNine, ""},
      {"crazy sends the server's type", &kCrazyNiuNiu, true, kBullBull, kNoBull, 3, kBullBull, ""},
      {"crazy, two lifted", &kCrazyNiuNiu, true, kBullBull, kBullBull, 2, {}, "请选择组成十或十的倍数的牌"},
      {"crazy, no bull", &kCrazyNiuNiu, true, kNoBull, kNoBull, 3, {}, "请选择组成十或十的倍数的牌"},
      {"no bull rightly", &kNiuNiu, false, kNoBull, kNoBull, 0, kNoBull, ""},
      {"no bull wrongly", &kNiuNiu, false, kBomb, kNoBull, 0, {}, "手中的牌是有牛的哦"},
  };
  for (const ClaimCase& c : cases) {
    // Denying a bull depends on the server's type alone, so the variant and the lifted fields of
    // those rows play no part.
    const Claim claim =
        c.bull ? claimBull(*c.variant, c.serverType, c.liftedType, c.lifted) : claimNoBull(c.serverType);
    EXPECT_EQ(claim.type, c.sent) << c.what;
    EXPECT_EQ(claim.toast, c.toast) << c.what;
  }
}

// The points are listed in lifting order and add up to total. The verdict stays empty as long as
// nothing is lifted.
struct CalculatorCase {
  const char* what;
  std::vector<int> hand;
  std::vector<int> lifted;
  std::vector<int> points;
  int total;
  std::optional<int> verdict;
};

TEST(NiuNiuFlow, TheCalculatorAddsTheLiftedCards) {
  // The suit sits above the low four bits, so 0x13 counts 3, and a rank of 13 counts 10: 7 + 3 +
  // 10 = 20. Two cards that make ten still get 32. The five small row looks at the whole hand, 1 +
  // 2 + 2 + 2 + 3 = 10, so its lifted total of 5 does not matter.
  const std::vector<CalculatorCase> cases{
      {"a bull", {7, 0x13, 13, 5, 4}, {1, 1, 1, 0, 0}, {7, 3, 10}, 20, 31},
      {"two cards", {7, 3, 13, 5, 4}, {1, 1, 0, 0, 0}, {7, 3}, 10, 32},
      {"no ten", {9, 8, 6, 4, 2}, {1, 1, 1, 0, 0}, {9, 8, 6}, 23, 32},
      {"five small needs no ten", {1, 2, 0x12, 0x22, 3}, {1, 1, 1, 0, 0}, {1, 2, 2}, 5, 31},
      {"nothing lifted", {7, 3, 13, 5, 4}, {0, 0, 0, 0, 0}, {}, 0, std::nullopt},
      {"flags not set yet", {7, 3, 13, 5, 4}, {}, {}, 0, std::nullopt},
  };
  for (const CalculatorCase& c : cases) {
    const Calculation got = calculate(kNiuNiu, c.hand, c.lifted);
    EXPECT_EQ(got.points, c.points) << c.what;
    EXPECT_EQ(got.total, c.total) << c.what;
    EXPECT_EQ(got.verdict, c.verdict) << c.what;
  }
}

TEST(NiuNiuFlow, ChargeEventsByVenue) {
  // Venue and variant decide together: venue 1 gives 30 here but 15 in the crazy room, where venue
  // 18 gives 30.
  EXPECT_EQ(chargeEvent(kNiuNiu, 1), 30);
  EXPECT_EQ(chargeEvent(kNiuNiu, 2), 14);
  EXPECT_EQ(chargeEvent(kNiuNiu, 18), 15);
  EXPECT_EQ(chargeEvent(kCrazyNiuNiu, 18), 30);
  EXPECT_EQ(chargeEvent(kCrazyNiuNiu, 20), 14);
  EXPECT_EQ(chargeEvent(kCrazyNiuNiu, 1), 15);
}

}  // namespace
}  // namespace niuniu
