/*
 * Checks the lottery's rule functions on plain values, with no window, server or clock. They turn
 * amounts and seconds into text, lay the draw history out over two pages, decide which controls
 * are open, and keep indices inside their lists. The rows sit mostly at the edges where one form
 * or answer changes to the next.
 */
#include <gtest/gtest.h>

#include "sidegames/lottery/LotteryRules.h"

namespace lottery {
namespace {

TEST(LotteryTexts, ChipsAreWrittenPlainThenInTenThousandsThenInHundredMillions) {
  // 99'999 is the last amount written plain. Above it a whole multiple has no decimals and the
  // others have two: 155'000 / 10'000 gives 15.50, and 123'456'789 / 100'000'000 gives 1.23.
  const std::pair<int64_t, const char*> rows[] = {
      {1'000, "1000"},      {99'999, "99999"},    {100'000, "10万"},       {150'000, "15万"},
      {155'000, "15.50万"}, {100'000'000, "1亿"}, {123'456'789, "1.23亿"},
  };
  for (const auto& [amount, text] : rows) EXPECT_EQ(chipText(amount), text) << amount;
}

TEST(LotteryTexts, TheJackpotShowsItsLowestElevenDigits) {
  EXPECT_EQ(jackpotText(0), "00000000000");
  EXPECT_EQ(jackpotText(1'234), "00000001234");
  // Of these fifteen digits the leading 1234 is dropped, while shorter amounts are filled up with
  // zeros.
  EXPECT_EQ(jackpotText(123'456'789'012'345), "56789012345");
  EXPECT_TRUE(digitsFromUnits(-5).empty());
  EXPECT_EQ(digitsFromUnits(1'234), (std::vector<int>{4, 3, 2, 1}));
}

TEST(LotteryTexts, TheCountdownInMinutesAndSecondsAndTheSettlement) {
  // 125 is 2 * 60 + 5. Zero gives the settlement text instead of 00x00.
  EXPECT_EQ(countdownText(125), "02x05");
  EXPECT_EQ(countdownText(59), "00x59");
  EXPECT_EQ(countdownText(600), "10x00");
  EXPECT_EQ(countdownText(0), "结算中");
}

TEST(LotteryHistory, NineOnTheFirstPageAndAtMostEightOnTheSecond) {
  // Pages count from 0 and slots from 1, so index 8 is slot 9 of page 0 and index 9 opens page 1.
  // Twenty-five draws are cut to 9 + 8 = 17.
  std::deque<int> twelve(12, 5);
  std::vector<HistorySlot> slots = historySlots(twelve);
  ASSERT_EQ(slots.size(), 12u);
  EXPECT_EQ(slots[8].page, 0);
  EXPECT_EQ(slots[8].slot, 9);
  EXPECT_EQ(slots[9].page, 1);
  EXPECT_EQ(slots[9].slot, 1);
  EXPECT_EQ(historySlots(std::deque<int>(25, 6)).size(), 17u);
  EXPECT_TRUE(historySlots({}).empty());
}

TEST(LotteryControls, WhatTheRoundAndTheLastBetsAllow) {
  // Repeating needs the repeated sum and the minimum bet money together, here 5'000 + 5'000. So
  // 10'000 is just enough, and 9'999 closes the repeat but leaves chips and auto-follow open.
  const ControlInputs betting{
      .state = 1, .hasLastBets = true, .money = 20'000, .repeatSum = 5'000, .minBetMoney = 5'000};
  struct Row {
    const char* what;
    ControlInputs in;
    ControlStates on;
  } rows[] = {
      {"settling", {.state = 0, .hasLastBets = true, .money = 1'000'000}, {false, false, false}},
      {"no last bets", {.state = 1, .money = 1'000'000}, {false, true, false}},
      {"all open", betting, {true, true, true}},
      {"money just covers it",
       {.state = 1, .hasLastBets = true, .money = 10'000, .repeatSum = 5'000, .minBetMoney = 5'000},
       {true, true, true}},
      {"money short",
       {.state = 1, .hasLastBets = true, .money = 9'999, .repeatSum = 5'000, .minBetMoney = 5'000},
       {true, true, false}},
      {"auto-follow runs",
       {.state = 1, .hasLastBets = true, .autoFollowRounds = 3, .money = 1'000'000},
       {false, false, false}},
      {"repeated", {.state = 1, .hasLastBets = true, .repeatDone = 1, .money = 1'000'000}, {true, true, false}},
      {"bet placed", {.state = 1, .hasLastBets = true, .betPlaced = true, .money = 1'000'000}, {true, true, false}},
  };
  for (const Row& r : rows) {
    const ControlStates on = controlsFor(r.in);
    EXPECT_EQ(on.autoFollow, r.on.autoFollow) << r.what;
    EXPECT_EQ(on.chips, r.on.chips) << r.what;
    EXPECT_EQ(on.repeat, r.on.repeat) << r.what;
  }
}

TEST(LotteryControls, IndicesWrapAndStayInsideTheirLists) {
  // (4 + 1) wraps to 0 in a list of five, and a step back from 0 lands on the last index. A list
  // of length zero gives 0.
  EXPECT_EQ(wrapIndex(4, 1, 5), 0);
  EXPECT_EQ(wrapIndex(0, -1, 3), 2);
  EXPECT_EQ(wrapIndex(7, 1, 0), 0);
  // Index 3 is past the end and yields the fallback, the last argument.
  EXPECT_EQ(elementOr({5, 10, 20}, 3, 5), 5);
  EXPECT_EQ(elementOr({5, 10, 20}, 1, 5), 10);
}

}  // namespace
}  // namespace lottery
