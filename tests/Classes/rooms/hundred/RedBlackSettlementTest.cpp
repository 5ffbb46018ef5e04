/*
 * Checks how the end of a round is planned from two messages: the hands kept from the reveal and
 * the end message with the money. planSettlement turns them into hands to open, seat results and a
 * list of timed steps, so the timing can be compared as plain data without any view. The helpers
 * build the messages field by field, and the tests then spoil or extend them to see what is
 * skipped. In the flags, 0 marks the winning side and 2 a tie.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/RedBlackSettlement.h"

namespace hundred::red_black {
namespace {

Json::Value hand(int betid, int flag, int type, std::vector<int> cards) {
  Json::Value entry;
  entry["betid"] = betid;
  entry["flag"] = flag;
  entry["cardtype"] = type;
  // The array is set explicitly, so that a hand without cards carries an empty list and not a
  // null.
  entry["cards"] = Json::arrayValue;
  for (int card : cards) entry["cards"].append(card);
  return entry;
}

/// The hands message of a round: black and red with their flags, then the lucky area.
Json::Value hands(int redFlag, int blackFlag, int luckyFlag = 1) {
  Json::Value message;
  // Black comes first although its id is 1: the areas are told by betid, while the order in the
  // message decides when the third cards open.
  message["cardinfos"].append(hand(1, blackFlag, 6, {0x01, 0x12, 0x24}));
  message["cardinfos"].append(hand(0, redFlag, 5, {0x09, 0x19, 0x2c}));
  message["cardinfos"].append(hand(2, luckyFlag, 5, {}));
  return message;
}

Json::Value seat(int seatid, int64_t won, int64_t money) {
  Json::Value entry;
  entry["seatid"] = seatid;
  entry["winmoney"] = Json::Int64(won);
  entry["hasmoney"] = Json::Int64(money);
  return entry;
}

TEST(RedBlackSettlement, AWinLengthensThePauseBeforeTheCoinsAndTheRoundEndsBy13Point3Seconds) {
  struct Case {
    const char* what;
    int red, black;
    bool seatWon;
    double coinsAt;  // the strip and the coins to the winning side
    double moneyAt;
  };
  // The highlight is at 8.0 in each case. A tie moves the coins at once, red's win 3.0 seconds
  // later and black's 3.3. The money follows one second after the coins, or two if a seat won:
  // black with a winning seat gives 11.3 for the coins, 12.3 for the seats and 13.3 for the money.
  const Case cases[] = {
      {"a tie, nobody won", 2, 2, false, 8.0, 9.0},
      {"a tie with a seat paid by the lucky area", 2, 2, true, 8.0, 10.0},
      {"red won", 0, 1, true, 11.0, 13.0},
      {"black won", 1, 0, true, 11.3, 13.3},
      {"black won and no seat bet", 1, 0, false, 11.3, 12.3},
  };
  for (const Case& c : cases) {
    Json::Value end;
    // The sign of winmoney decides whether a seat won, so -500 adds no step of coins to the seats.
    end["seatbetinfos"].append(seat(2, c.seatWon ? 500 : -500, 9'000));
    const SettlementPlan plan = planSettlement(hands(c.red, c.black), end);
    std::vector<TimedStep> expected = {
        {0, EndStep::Reveal}, {8.0, EndStep::Highlight}, {c.coinsAt, EndStep::StripAndCoins}};
    if (c.seatWon) expected.push_back({c.coinsAt + 1.0, EndStep::CoinsToSeats});
    expected.push_back({c.moneyAt, EndStep::Money});
    // Money and Close share one time, so their order in the list is what puts the money first.
    expected.push_back({c.moneyAt, EndStep::Close});
    ASSERT_EQ(plan.steps.size(), expected.size()) << c.what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(plan.steps[i].step, expected[i].step) << c.what << " step " << i;
      EXPECT_DOUBLE_EQ(plan.steps[i].at, expected[i].at) << c.what << " step " << i;
    }
    EXPECT_EQ(plan.redFlag, c.red) << c.what;
    EXPECT_EQ(plan.blackFlag, c.black) << c.what;
  }
}

TEST(RedBlackSettlement, TheSecondHandOpensItsThirdCardFirstAndNothingPastTheLuckyAreaIsRead) {
  Json::Value message = hands(0, 1, 0);
  // This extra entry names black again with flag 0. If it were read, blackFlag would change from 1
  // to 0.
  message["cardinfos"].append(hand(1, 0, 1, {0x31, 0x21, 0x11}));
  const SettlementPlan plan = planSettlement(message, Json::Value());
  ASSERT_EQ(plan.hands.size(), 2u);
  EXPECT_EQ(plan.hands[0],
            (RevealedHand{.area = 1, .cards = {0x01, 0x12, 0x24}, .type = 6, .flag = 1, .thirdAt = 5.0}));
  EXPECT_EQ(plan.hands[1].area, 0);
  EXPECT_DOUBLE_EQ(plan.hands[1].thirdAt, 1.5);
  EXPECT_EQ(plan.blackFlag, 1) << "the entry after the lucky area is not read";
  EXPECT_EQ(plan.luckyFlag, 0);
  EXPECT_EQ(plan.luckyType, 5);
}

TEST(RedBlackSettlement, TheTableInformationNamesItsAreasByIdAndShowsTheSameHands) {
  const Json::Value message = hands(1, 0, 0);
  Json::Value table;
  // Entries are taken by value, so renaming the key leaves the original message intact for the
  // comparison below.
  for (Json::Value entry : message["cardinfos"]) {
    entry["id"] = entry["betid"];
    entry.removeMember("betid");
    table["cardinfos"].append(entry);
  }
  const ShownHands byId = readHands(engine::JsonView(table)["cardinfos"], "id");
  const ShownHands byBetId = readHands(engine::JsonView(message)["cardinfos"], "betid");
  EXPECT_EQ(byId.hands, byBetId.hands);
  ASSERT_EQ(byId.hands.size(), 2u);
  EXPECT_EQ(byId.blackFlag, 0);
  EXPECT_EQ(byId.redFlag, 1);
  EXPECT_EQ(byId.luckyFlag, 0);
}

TEST(RedBlackSettlement, MissingOrStaleHandsAndForeignIdsAreSkippedYetTheMoneyStillArrives) {
  Json::Value end;
  end["res"] = 0;
  end["winmoney"] = Json::Int64(950);
  // Seats 0, 6 and 7 exist, 8 and -1 do not. The money is 10,000 plus the seat number, so a result
  // filed under the wrong seat would show.
  for (int s : {0, 6, 7, 8, -1}) end["seatbetinfos"].append(seat(s, 950, 10'000 + s));
  end["colors"].append(0);
  end["cardtypes"].append(9);
  Json::Value foreign;
  // One entry has an unknown area and the other only two of its three cards, so neither yields a
  // hand to turn.
  foreign["cardinfos"].append(hand(5, 0, 1, {1, 2, 3}));
  foreign["cardinfos"].append(hand(0, 0, 1, {1, 2}));
  // The kept hands may be null, an empty object or unusable. The outcome has to be the same for
  // each, because the money depends on the end message alone.
  for (const Json::Value& kept : {Json::Value(), Json::Value(Json::objectValue), foreign}) {
    const SettlementPlan plan = planSettlement(kept, end);
    EXPECT_TRUE(plan.hands.empty()) << "nothing to turn";
    EXPECT_EQ(plan.winningSeats, (std::vector<int>{0, 6, 7})) << "seats the room does not have are skipped";
    // Seat 6 did win 950, but its float amount is 0 while its new gold of 10,006 is kept.
    EXPECT_EQ(plan.seats[1], (SeatResult{6, 10'006, 0})) << "no float over the crowd";
    EXPECT_TRUE(plan.playerWon);
    EXPECT_EQ(plan.ownWinToast, 950);
    ASSERT_TRUE(plan.strip);
    EXPECT_EQ(plan.strip->second, std::vector<int>{9});
    EXPECT_EQ(plan.steps.back().step, EndStep::Close);
  }
  const SettlementPlan shortHand = planSettlement(foreign, end);
  EXPECT_EQ(shortHand.redFlag, 0) << "a hand without its cards still tells who won";
}

TEST(RedBlackSettlement, OnlyAPlayedWinIsToastedAndTheBestWinnerNeedsItsObject) {
  Json::Value end;
  // A res of 3 outweighs the 500 won: no win is reported and no amount is toasted.
  end["res"] = 3;
  end["winmoney"] = Json::Int64(500);
  end["winmaxplayerinfo"] = Json::nullValue;
  SettlementPlan plan = planSettlement(hands(0, 1), end);
  EXPECT_FALSE(plan.playerWon);
  EXPECT_EQ(plan.ownWinToast, 0);
  EXPECT_FALSE(plan.bestWinner);
  EXPECT_FALSE(plan.strip);
  end["res"] = 0;
  // Indexing the null value with a key turns it into an object, which is enough for the best
  // winner to be read.
  end["winmaxplayerinfo"]["uid"] = 3;
  plan = planSettlement(hands(0, 1), end);
  EXPECT_TRUE(plan.playerWon);
  EXPECT_TRUE(plan.bestWinner);
}

}  // namespace
}  // namespace hundred::red_black
