/*
 * Checks how planSettlement turns a show-cards message and a game-end message into winners,
 * losers, seat money and a list of timed steps, and then how the room info cuts its trend strip
 * and resets. Small helpers build the JSON by hand, so each test changes only the fields it is
 * about, and stepsOf drops the times where just the order of steps matters. The room info is a
 * shared singleton, so its test leaves it in the state that init gives.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/DragonTigerSettlement.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"

namespace hundred::dragon_tiger {
namespace {

// A flag of 0 marks the area that won and 1 one that lost; the card goes into an array, which
// append creates on the null value.
Json::Value area(int betid, int flag, int card) {
  Json::Value info;
  info["betid"] = betid;
  info["flag"] = flag;
  info["cards"].append(card);
  return info;
}

/// The show-cards message of a round that the given area won, with the dragon's and the tiger's card.
Json::Value shownCards(int winner, int dragon = 0x1d, int tiger = 0x23) {
  Json::Value message;
  // Six cards go in although the plan must show five, so the test also proves that the surplus
  // card is cut.
  for (int card : {1, 2, 3, 4, 5, 6}) message["bankercardinfos"]["cards"].append(card);
  message["bankercardinfos"]["cardtype"] = 2;
  // With winner 1 the three flags come out as 1, 0, 1: area 1 wins, areas 0 and 2 lose.
  message["cardinfos"].append(area(0, winner == 0 ? 0 : 1, dragon));
  message["cardinfos"].append(area(1, winner == 1 ? 0 : 1, tiger));
  message["cardinfos"].append(area(2, winner == 2 ? 0 : 1, 0));
  return message;
}

Json::Value seatEntry(int seat, int64_t won, int64_t money) {
  Json::Value entry;
  entry["seatid"] = seat;
  entry["winmoney"] = Json::Int64(won);
  entry["hasmoney"] = Json::Int64(money);
  return entry;
}

std::vector<EndStep> stepsOf(const SettlementPlan& plan) {
  std::vector<EndStep> steps;
  for (const TimedStep& step : plan.steps) steps.push_back(step.step);
  return steps;
}

TEST(DragonTigerSettlement, EveryStepHasItsFixedTime) {
  Json::Value end;
  // A non-empty newcardtypes is what brings the DeskTrend step into the plan; the tests that leave
  // it out expect no such step.
  end["newcardtypes"].append(1);
  const SettlementPlan plan = planSettlement(shownCards(1), end);
  // Two steps share 7.0 seconds, and comparing vectors also fixes their order: the trend comes
  // before the losers' chips.
  const std::vector<TimedStep> expected = {{0, EndStep::ShowCards},        {3.3, EndStep::ResultSound},
                                           {7.0, EndStep::DeskTrend},      {7.0, EndStep::LosersToBanker},
                                           {8.2, EndStep::BankerToWinner}, {9.4, EndStep::CoinsToSeats},
                                           {10.0, EndStep::Money},         {10.6, EndStep::End}};
  EXPECT_EQ(plan.steps, expected);
  EXPECT_EQ(plan.winningAreas, std::vector<int>{1});
  EXPECT_EQ(plan.losingAreas, (std::vector<int>{0, 2}));
  EXPECT_EQ(plan.winner, 1);
  EXPECT_TRUE(plan.cardsShown);
  EXPECT_EQ(plan.dragonCard, 0x1d);
  EXPECT_EQ(plan.tigerCard, 0x23);
  // Stops the test here if there are no hands, since front() on an empty vector is undefined.
  ASSERT_FALSE(plan.hands.empty());
  EXPECT_EQ(plan.hands.front().area, kBankerHand);
  EXPECT_EQ(plan.hands.front().cards.size(), 5u) << "the banker shows five cards";
}

TEST(DragonTigerSettlement, AStaleOrEmptyCardsMessageStillSettlesTheMoneyAndReopens) {
  Json::Value end;
  end["res"] = 0;
  end["winmoney"] = Json::Int64(3'000);
  end["hasmoney"] = Json::Int64(90'000);
  // A null value and an object without fields must both count as no cards.
  for (const Json::Value& cards : {Json::Value(), Json::Value(Json::objectValue)}) {
    const SettlementPlan plan = planSettlement(cards, end);
    EXPECT_FALSE(plan.cardsShown);
    EXPECT_TRUE(plan.hands.empty());
    EXPECT_EQ(stepsOf(plan), (std::vector{EndStep::ShowCards, EndStep::CoinsToSeats, EndStep::Money, EndStep::End}))
        << "no sound, no trend and no chips to or from the banker";
    ASSERT_TRUE(plan.ownWin);
    EXPECT_EQ(*plan.ownWin, 3'000);
    EXPECT_EQ(plan.ownGold, 90'000);
    EXPECT_EQ(plan.winningSeats, std::vector<int>{8}) << "the crowd is always paid";
  }
}

TEST(DragonTigerSettlement, SeatsAreReadInOrderAndOutOfRangeOnesSkipped) {
  Json::Value end;
  end["res"] = 3;
  end["winmoney"] = Json::Int64(500);
  // Seats 11 and -1 lie outside the table, 8 is the crowd, 10 the user, and seat 1 has lost, so
  // each kind of entry occurs at least once.
  for (auto [seat, won] : {std::pair{3, 200}, {8, 50}, {11, 900}, {-1, 900}, {1, -100}, {10, 20}})
    end["seatbetinfos"].append(seatEntry(seat, won, 1'000 + seat));
  end["bankerinfo"]["money"] = Json::Int64(7);
  end["bankerinfo"]["hasmoney"] = Json::Int64(8);
  Json::Value best;
  best["uid"] = 5;
  end["winmaxplayerinfo"] = best;
  Json::Value doubled;
  doubled["betid"] = 2;
  doubled["fanbeimoney"] = Json::Int64(4'000);
  end["doubleinfos"].append(doubled);

  const SettlementPlan plan = planSettlement(shownCards(2), end);
  // The crowd's 8 stands at the end and only once, although its entry came second and shows a win
  // of its own.
  EXPECT_EQ(plan.winningSeats, (std::vector<int>{3, 10, 8}));
  const std::vector<SeatMoney> money = {{3, 1'003, 200}, {1, 1'001, -100}, {10, 1'010, 20}};
  EXPECT_EQ(plan.seatMoney, money) << "the crowd's and unknown seats' money are not taken";
  EXPECT_FALSE(plan.ownWin) << "only res 0 announces the user's result";
  EXPECT_EQ(plan.endToast, 0) << "res 3 is a round he watched";
  EXPECT_EQ(plan.bankerRecordMoney, 7);
  EXPECT_EQ(plan.bankerShownMoney, 8);
  EXPECT_TRUE(plan.bestWinner);
  EXPECT_EQ(plan.winner, 2);
  for (const LhdShowCardModel& hand : plan.hands) EXPECT_EQ(hand.multipleMoney, hand.area == 2 ? 4'000 : 0);

  // The same message is used again with res 1, so the toast of 500 can come only from the changed
  // res and the winmoney already there.
  end["res"] = 1;
  end["winmaxplayerinfo"] = Json::Value();
  const SettlementPlan played = planSettlement(shownCards(2), end);
  EXPECT_EQ(played.endToast, 500);
  EXPECT_FALSE(played.bestWinner) << "a null best winner shows nobody";
}

TEST(DragonTigerSettlement, OneLosingAreaSendsNoChipsToTheBanker) {
  Json::Value cards;
  cards["cardinfos"].append(area(0, 0, 1));
  cards["cardinfos"].append(area(1, 1, 2));
  // Area 7 does not exist, so it must not count as a second loser; with area 1 alone the
  // LosersToBanker step stays out.
  cards["cardinfos"].append(area(7, 1, 2));
  const SettlementPlan plan = planSettlement(cards, Json::Value());
  EXPECT_EQ(plan.losingAreas, std::vector<int>{1});
  EXPECT_EQ(stepsOf(plan), (std::vector{EndStep::ShowCards, EndStep::ResultSound, EndStep::BankerToWinner,
                                        EndStep::CoinsToSeats, EndStep::Money, EndStep::End}));
}

TEST(LhdRoomInfo, TheStripShowsTheFirstDotsAndAnEntryEmptiesEverything) {
  RQ_LhdRoomInfo& info = *RQ_LhdRoomInfo::getInstance();
  info.deskTrend.assign(60, 2);
  // Index 52 is the last of the first 53 dots. Were the strip cut from the other end, it would
  // hold indexes 7 to 59 and its last value would be 2.
  info.deskTrend[52] = 1;
  const std::vector<int> strip = info.stripValues();
  EXPECT_EQ(strip.size(), 53u);
  EXPECT_EQ(strip.back(), 1);
  info.trend = {0, 1};
  info.winningSeats = {8};
  // Set away from 1 so that the check after init proves a reset and not a value that was there
  // before.
  info.tabIndex = 0;
  info.recordAllKillMsg({});
  info.init();
  EXPECT_TRUE(info.deskTrend.empty() && info.trend.empty() && info.winningSeats.empty());
  EXPECT_EQ(info.tabIndex, 1);
  EXPECT_EQ(info.messageCount, 0);
}

}  // namespace
}  // namespace hundred::dragon_tiger
