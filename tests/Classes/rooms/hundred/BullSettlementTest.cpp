/*
 * Builds show-cards and game-end messages by hand, passes them to planSettlement and checks the
 * plan that comes back, with no room, server or clock involved. The helpers hand, shownCards and
 * gameEnd produce the JSON, and timeline flattens the planned steps into one string, so a whole
 * schedule is compared at once. The first test covers which steps appear and when; the others look
 * at hands and losing areas, the jackpot, and a round whose cards never arrived.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "rooms/hundred/BullSettlement.h"

namespace hundred::bull {
namespace {

// The flag is 0 for a winning hand and 1 otherwise, so a hand that won exactly 0 carries the flag
// of a loser.
Json::Value hand(int seat, int64_t won) {
  Json::Value info;
  info["seatid"] = seat;
  info["flag"] = won > 0 ? 0 : 1;
  info["fanbei"] = 2;
  info["cardtype"] = 3;
  info["winmoney"] = Json::Int64(won);
  for (int card : {1, 2, 3, 4, 5}) info["cards"].append(card);
  return info;
}

/// The show-cards message of a round whose four areas won or lost these amounts.
Json::Value shownCards(std::vector<int64_t> areas) {
  Json::Value message;
  message["bankercardinfos"] = hand(0, 0);
  for (int area = 0; area < static_cast<int>(areas.size()); ++area)
    message["cardinfos"].append(hand(area, areas[area]));
  return message;
}

// With no seat wins the loop appends nothing, so seatbetinfos is absent from the message instead
// of being an empty array.
Json::Value gameEnd(std::vector<std::pair<int, int64_t>> seatWins, int64_t ownWin = 0) {
  Json::Value message;
  message["res"] = 0;
  message["winmoney"] = Json::Int64(ownWin);
  for (auto [seat, won] : seatWins) {
    Json::Value entry;
    entry["seatid"] = seat;
    entry["winmoney"] = Json::Int64(won);
    message["seatbetinfos"].append(entry);
  }
  return message;
}

// The names are indexed by the value of EndStep, so their order must follow the enum. The hand
// turns are left out because they come at the same five times whether or not cards arrived, and
// would only lengthen the expected strings.
std::string timeline(const SettlementPlan& plan) {
  static const char* names[] = {"hand", "burst", "to banker", "to areas", "to seats", "jackpot", "best", "clear"};
  std::string text;
  for (const TimedStep& step : plan.steps) {
    if (step.step == EndStep::TurnHand) continue;
    char line[48];
    std::snprintf(line, sizeof line, "%s %.1f; ", names[static_cast<int>(step.step)], step.at);
    text += line;
  }
  return text;
}

// A step that does not apply leaves no gap: the later ones move forward. With winners at the seats
// the clear comes at 12.6; when nobody wins, the flight to the seats drops out and it comes at
// 11.2.
TEST(BullSettlement, OnlyTheStepsThatApplyTakeTime) {
  struct Case {
    const char* what;
    std::vector<int64_t> areas;
    std::vector<std::pair<int, int64_t>> seats;
    std::string steps;
  };
  // Areas of mixed sign start with the coins to the banker at 7.5, while four areas of one sign
  // start with the burst and push the next step to 8.7. In the third row seat 8 reports a win of
  // 100, yet no coins go to the seats because no area won. In the last row a seat entry with a win
  // of 0 does not count as a winner.
  const Case cases[] = {
      {"two lose, two win, seats win",
       {-100, -50, 200, 300},
       {{2, 400}, {8, 100}},
       "to banker 7.5; to areas 8.7; to seats 9.7; best 12.6; clear 12.6; "},
      {"the banker pays all",
       {10, 20, 30, 40},
       {{8, 100}},
       "burst 7.5; to areas 8.7; to seats 9.7; best 12.6; clear 12.6; "},
      {"the banker takes all; the crowd gets nothing",
       {-10, -20, -30, -40},
       {{8, 100}},
       "burst 7.5; to banker 8.7; best 11.4; clear 11.4; "},
      {"nobody wins", {-10, 20, -30, 40}, {{3, 0}}, "to banker 7.5; to areas 8.7; best 11.2; clear 11.2; "},
  };
  for (const Case& c : cases) {
    const SettlementPlan plan = planSettlement(shownCards(c.areas), gameEnd(c.seats), {});
    EXPECT_EQ(timeline(plan), c.steps) << c.what;
  }
}

// Area 3 won 0 and so has the flag of a loser, but it is missing from losingAreas: the sign of the
// amount decides there, not the flag.
TEST(BullSettlement, HandsTurnOneBySecondAndLosingAreasPayTheBanker) {
  const SettlementPlan plan = planSettlement(shownCards({-100, 50, -1, 0}), gameEnd({{2, 400}}), {});
  ASSERT_EQ(plan.hands.size(), 5u);
  // The banker's hand comes first, so area n is found at hands[n + 1]; hands[2] below is area 1,
  // which won 50.
  EXPECT_EQ(plan.hands[0].seat, kBankerHand);
  EXPECT_EQ(plan.hands[0].result, -1);
  EXPECT_EQ(plan.hands[2].result, 1);
  EXPECT_EQ(plan.hands[2].multiplier, 2);
  EXPECT_EQ(plan.losingAreas, (std::vector<int>{0, 2}));
  // The five turns fall at 1.5, 2.5, 3.5, 4.5 and 5.5 and must be the first five steps of the
  // plan.
  for (int turn = 0; turn < 5; ++turn) EXPECT_DOUBLE_EQ(plan.steps[turn].at, 1.5 + turn);
  // The float starts at 9.7, the same moment as the flight of coins to the seats.
  EXPECT_EQ(plan.floats, (std::vector<SeatFloat>{{9.7, 2, 400}}));
}

TEST(BullSettlement, TheJackpotTakesItsShareAndPaysItsWinners) {
  Json::Value end = gameEnd({{0, 300}}, 300);
  end["jackpotadd"] = 50;
  Json::Value reward;
  reward["id"] = 0;
  reward["rewardmoney"] = 1'000;
  end["seatrewardinfo"].append(reward);
  const SettlementPlan plan = planSettlement(shownCards({-10, 20, -30, 40}), end, {.onRichSeat = false});
  EXPECT_EQ(plan.coinTargets, (std::vector<int>{kJackpotTarget, 0, 10}))
      << "the user without a rich seat gets his coins at seat 10";
  EXPECT_EQ(plan.jackpotTargets, (std::vector<int>{0}));
  EXPECT_EQ(timeline(plan), "to banker 7.5; to areas 8.7; to seats 9.7; jackpot 11.1; best 14.6; clear 14.6; ");
  EXPECT_EQ(plan.ownWin, 300);
  EXPECT_TRUE(plan.floats.size() == 1 && plan.floats[0].seat == 0) << "only rich seats float their win";
}

// A null show-cards message stands for the cards a late user never received; the plan must still
// be built without them.
TEST(BullSettlement, ARoundJoinedLateStillReopensBetting) {
  Json::Value end = gameEnd({{12, 500}, {-3, 500}});
  // A res other than 0 makes the plan report an own win of 0, even though winmoney says 900.
  end["res"] = 3;
  end["winmoney"] = 900;
  const SettlementPlan plan = planSettlement(Json::Value(), end, {});
  EXPECT_TRUE(plan.hands.empty());
  EXPECT_EQ(std::count_if(plan.steps.begin(), plan.steps.end(), [](auto& s) { return s.step == EndStep::TurnHand; }), 5)
      << "the fifth turn reopens betting whatever arrived";
  EXPECT_FALSE(plan.seatFlight) << "seats outside the table are skipped";
  EXPECT_EQ(plan.ownWin, 0) << "no toast for a round the user had no part in";
}

}  // namespace
}  // namespace hundred::bull
