/*
 * Checks the hundred-player bull game at three levels: the ranking of five-card hands, the
 * settling of a round on dealt cards, and the whole room as one user meets it through JSON
 * messages. The room tests share a fixture that holds the clock, the wallet and the inbox; sending
 * acts at the current time, and waiting for a command or state lets the round run on. Expected
 * winnings are computed from the cards the room sends and then compared with both its messages and
 * the wallet.
 */
#include <gtest/gtest.h>

#include <memory>

#include "practice/accounts/AccountStore.h"
#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Venues.h"
#include "practice/games/hundred/BullRound.h"
#include "practice/games/hundred/HundredBullRoom.h"
#include "tests/practice/support/RoomFixture.h"

namespace practice::hundred {
namespace {

using namespace std::chrono_literals;

// Spades are suit 0, the bare rank.
constexpr int kHeart = 0x10, kClub = 0x20, kDiamond = 0x30;

TEST(BullHands, TypesRankFromFiveSmallToNoBull) {
  struct Case {
    const char* what;
    BullCards cards;
    int type;
  };
  // Court cards count ten, and a bull is three cards that make a multiple of ten, named by what
  // the other two leave. The first hand adds up to 10 and is five small; the second adds up to 14,
  // so 4 + 4 + 2 make the ten and 3 + 1 leave bull 4. Types grow as bulls weaken: bull 4 is
  // kBullNine + 5 and bull 1 is kBullNine + 8.
  const Case cases[] = {
      {"five small", {1, 1 + kHeart, 2, 3, 3 + kClub}, kFiveSmall},
      {"small cards above ten are a bull", {4, 4 + kHeart, 2, 3, 1}, kBullNine + 5},
      {"five flower", {11, 12, 13, 11 + kHeart, 12 + kClub}, kFiveFlower},
      {"bomb", {7, 7 + kHeart, 7 + kClub, 7 + kDiamond, 2}, kBomb},
      {"bull-bull", {10, 12, 13, 4, 6}, kBullBull},
      {"bull 9 from a court card and two that make ten", {13, 3, 7, 4, 5}, kBullNine},
      {"bull 1", {2, 3, 5, 10, 1}, kBullNine + 8},
      {"no bull", {1, 2, 3, 4, 8 + kHeart}, kNoBull},
  };
  for (const Case& c : cases) EXPECT_EQ(evaluate(c.cards).type, c.type) << c.what;
}

TEST(BullHands, AHandEqualToTheBankersLosesAndTheHighestCardDecides) {
  // Both hands are bull-bull with a king on top, so only the suit of the king can separate them,
  // and hearts beat spades.
  const BullHand bullBullKingSpades = evaluate({13, 12, 10, 4, 6});
  const BullHand bullBullKingHearts = evaluate({13 + kHeart, 12 + kHeart, 10 + kHeart, 4 + kHeart, 6 + kHeart});
  EXPECT_TRUE(beatsBanker(bullBullKingHearts, bullBullKingSpades));
  EXPECT_FALSE(beatsBanker(bullBullKingSpades, bullBullKingHearts));
  EXPECT_FALSE(beatsBanker(bullBullKingSpades, bullBullKingSpades));
  // The type decides before the highest card: four sevens beat a bull-bull that holds a king.
  EXPECT_TRUE(beatsBanker(evaluate({7, 7 + kHeart, 7 + kClub, 7 + kDiamond, 2}), bullBullKingHearts));
}

TEST(BullRound, WinnersPayARakeAndLosersPayTheBankersMultiple) {
  // 10, jack and queen make thirty, and 3 + 5 leave bull 8, which beats bull 1 and loses to
  // bull-bull and the bomb.
  const BullCards bankerBull8 = {10, 11, 12, 3, 5};
  const BullCards bullBull = {10 + kHeart, 12 + kHeart, 13 + kHeart, 4 + kHeart, 6 + kHeart};
  const BullCards bull1 = {2 + kClub, 3 + kClub, 5 + kClub, 10 + kClub, 1 + kClub};
  const BullCards bomb = {9, 9 + kHeart, 9 + kClub, 9 + kDiamond, 1 + kDiamond};
  const std::map<int, AreaBets> bets = {{7, {1'000, 0, 0, 0}}, {8, {0, 1'000, 0, 0}}, {9, {0, 0, 3'000, 1'000}}};
  // A winning area is paid by its own hand's multiple, 3 for bull-bull and 4 for the bomb; a
  // losing one pays the banker's 2.
  const RoundResult result = settleDealt(bets, bankerBull8, {bullBull, bull1, bomb, bull1}, 10'000);
  EXPECT_EQ(result.multiples, (std::array<int, 4>{3, 2, 4, 2}));
  EXPECT_EQ(result.payouts.at(7).net, 3'000 - 150);
  EXPECT_EQ(result.payouts.at(8).net, -2'000);
  // The rake is taken on the player's result over all his areas: 12,000 - 2,000 is 10,000, and 5%
  // of that is 500. Raking the winning area alone would take 600.
  EXPECT_EQ(result.payouts.at(9).net, 12'000 - 2'000 - 500);
  EXPECT_EQ(result.payouts.at(9).reward, 1'000) << "a bomb wins a tenth of the jackpot for its bettors";
  // The sum is -11,000 and holds neither the rake nor the 1,000 from the jackpot, so neither
  // touches the banker.
  EXPECT_EQ(result.bankerNet, -3'000 + 2'000 - 12'000 + 2'000);
  EXPECT_EQ(result.jackpotAdded, (150 + 500) / 5);
}

/// One player in the practice hundred-player bull room, driven with exact messages and times.
class HundredBullRoomTest : public test::RoomFixture<HundredBullRoom> {
 protected:
  static constexpr int64_t kGold = 100'000;

  HundredBullRoomTest() : RoomFixture("bull-room", kGold, 60s) {
    throughLimit = true;
    room = std::make_unique<HundredBullRoom>(*findVenue(60), sessions, *wallet, 11);
    keep(room->advance(now));
  }

  static Json::Value message(int cmd) {
    Json::Value m(Json::objectValue);
    m["cmd"] = cmd;
    m["gtype"] = 2;
    return m;
  }
  // The uid goes on a copy, so a test can send the same message again after changing one field, as
  // the sitting and face tests do.
  void send(Json::Value m) {
    m["uid"] = uid;
    keep(room->received(1, m, now));
  }
  void login() {
    Json::Value m = message(10000);
    m["skey"] = key;
    m["vid"] = 101;
    send(m);
  }
  // The answer comes back for refused bets too, with `res` 1; for an accepted one `money` is the
  // user's total on that area, not the last stake.
  Json::Value bet(int area, int64_t amount) {
    Json::Value m = message(10015);
    m["seatid"] = area;
    m["money"] = Json::Int64(amount);
    send(m);
    return untilCmd(10016, 1s);
  }
  // State 1 is the betting, state 2 the settlement with cards and game end, and state 3 the rest
  // in which bets are refused.
  Json::Value untilState(int state) {
    return until([state](const Json::Value& m) { return m["cmd"].asInt() == 10021 && m["state"].asInt() == state; });
  }
  // The same connection that send uses; messages to others do not count as heard by the user.
  bool hears(ConnectionId to) const override { return to == 1; }
};

TEST_F(HundredBullRoomTest, TheLoginReplyComesFirstThenTheUserTheSeatsAndTheTable) {
  login();
  ASSERT_GE(inbox.size(), 4u);
  EXPECT_EQ(inbox[0]["cmd"].asInt(), 10001);
  EXPECT_EQ(inbox[0]["ret"].asInt(), 0);
  EXPECT_EQ(inbox[1]["cmd"].asInt(), 10002);
  EXPECT_EQ(inbox[1]["money"].asInt64(), kGold);
  EXPECT_EQ(inbox[2]["cmd"].asInt(), 10003);
  EXPECT_EQ(inbox[2]["seatinfos"].size(), 6u) << "bots hold six rich seats";
  const Json::Value& table = inbox[3];
  EXPECT_EQ(table["cmd"].asInt(), 10004);
  EXPECT_EQ(table["state"].asInt(), 1);
  EXPECT_EQ(table["canbetmoney"].size(), 5u);
  // With no player as banker the house holds the bank, under a uid of its own.
  EXPECT_EQ(table["bankerinfo"]["uid"].asInt(), HundredBullRoom::kHouseBanker);
  EXPECT_EQ(untilCmd(-1, 4s).size(), 1u) << "a heartbeat is the command alone";
}

TEST_F(HundredBullRoomTest, AFreshRoomsJackpotListsEarlierWinnersAmongItsBots) {
  const Time opened = now;
  login();
  send(message(10032));
  const Json::Value reply = untilCmd(10033, 1s);
  EXPECT_DOUBLE_EQ(reply["wxn_pro"].asDouble(), 0.3);
  const Json::Value& winners = reply["playerinfos"];
  ASSERT_EQ(winners.size(), 5u);
  // Starting from the opening time lets one strict comparison check two things: the first winner
  // is older than the room, and each later one is older than the one before.
  int64_t previous = protocol::seconds(opened);
  for (const Json::Value& winner : winners) {
    EXPECT_GE(winner["uid"].asInt(), protocol::kFirstBotUid);
    EXPECT_FALSE(winner["name"].asString().empty());
    EXPECT_LT(winner["time"].asInt64(), previous) << "newest first, before the room opened";
    previous = winner["time"].asInt64();
    const int hand = winner["cardtype"].asInt();
    EXPECT_TRUE(hand == kFiveSmall || hand == kFiveFlower || hand == kBomb);
    EXPECT_GT(winner["rewardmoney"].asInt64(), 0);
    // The jackpot stands at its present amount, and no listed reward may exceed the percentage
    // that the hand can win of it.
    EXPECT_LE(winner["rewardmoney"].asInt64(), room->jackpot() * jackpotPercent(hand) / 100);
  }
}

TEST_F(HundredBullRoomTest, AWholeRoundSettlesTheBetsAgainstTheWallet) {
  login();
  EXPECT_EQ(bet(2, 1'000)["hasmoney"].asInt64(), kGold - 1'000);
  const Json::Value second = bet(2, 1'000);
  EXPECT_EQ(second["res"].asInt(), 0);
  EXPECT_EQ(second["money"].asInt64(), 2'000) << "the area's own total";
  EXPECT_EQ(wallet->gold(uid), kGold - 2'000) << "a bet is taken when placed";
  const Json::Value broadcast = untilCmd(10017, 2s);
  // Stays false when the broadcast has no seat 10, so a missing entry fails as a wrong amount
  // does.
  bool own = false;
  for (const Json::Value& seat : broadcast["betinfos"]) {
    if (seat["seatid"].asInt() == 10) own = seat["bettable"][2]["betmoney"].asInt64() == 2'000;
  }
  EXPECT_TRUE(own) << "the user's own bets come as seat 10";

  untilState(2);
  const Json::Value cards = untilCmd(10022, 1s);
  const Json::Value end = untilCmd(10023, 1s);
  ASSERT_EQ(cards["cardinfos"].size(), 4u);
  const Json::Value& area = cards["cardinfos"][2];
  // A flag of 0 is a win for the area. At a multiple of 3 the 2,000 bring 6,000, or 5,700 after
  // the rake; a loss at 2 costs 4,000, with no rake.
  const int64_t net =
      area["flag"].asInt() == 0 ? 2'000 * area["fanbei"].asInt() * 95 / 100 : -2'000 * area["fanbei"].asInt();
  EXPECT_EQ(end["res"].asInt(), 0);
  // The area may also win a jackpot share, which comes on top of the raked result. It stays 0 when
  // seat 10 is not among those rewarded.
  int64_t reward = 0;
  for (const Json::Value& paid : end["seatrewardinfo"])
    reward += paid["id"].asInt() == 10 ? paid["rewardmoney"].asInt64() : 0;
  EXPECT_EQ(end["winmoney"].asInt64(), net + reward);
  EXPECT_EQ(end["hasmoney"].asInt64(), kGold + net + reward);
  EXPECT_EQ(wallet->gold(uid), kGold + net + reward);

  send(message(10034));
  const Json::Value trend = untilCmd(10035, 1s);
  ASSERT_EQ(trend["trendlist"].size(), practice::hundred::HundredBullRoom::kPastRounds + 1u) << "newest first";
  // The round just played is at index 0, whereas the dragon-tiger trend has its newest result at
  // the end.
  EXPECT_EQ(trend["trendlist"][0]["trendinfo"][2]["flag"].asInt(), area["flag"].asInt());
  untilState(3);
  EXPECT_EQ(bet(0, 100)["res"].asInt(), 1) << "no bets while the table rests";
  untilState(1);
  EXPECT_EQ(bet(0, 100)["res"].asInt(), 0);
}

TEST_F(HundredBullRoomTest, AQueuedPlayerBecomesBankerAfterTheRoundAndLeavesWhenHeAsks) {
  // The stake of 1,000,000 has to be covered, and the starting gold is only 100,000.
  wallet->credit(uid, 2'000'000);
  login();
  Json::Value apply = message(10009);
  apply["bankermoney"] = 1'000'000;
  send(apply);
  EXPECT_EQ(untilCmd(10010, 1s)["res"].asInt(), 0);
  send(message(10007));
  const Json::Value queue = untilCmd(10008, 1s);
  ASSERT_EQ(queue["infos"].size(), 1u);
  EXPECT_EQ(queue["infos"][0]["uid"].asInt(), uid);

  const Json::Value changed = untilCmd(10011);
  EXPECT_EQ(changed["uid"].asInt(), uid);
  EXPECT_EQ(changed["bankermoney"].asInt64(), 1'000'000);
  EXPECT_EQ(untilCmd(10008, 1s)["infos"].size(), 0u) << "the queue follows every change";
  untilState(1);
  EXPECT_EQ(bet(0, 100)["res"].asInt(), 1) << "the banker does not bet";

  send(message(10013));
  // Here 1 is not a refusal: the request is accepted, but the bank is his until the round is over.
  EXPECT_EQ(untilCmd(10014, 1s)["res"].asInt(), 1) << "he leaves after this round";
  const Json::Value end = untilCmd(10023);
  const int64_t stake = end["bankerinfo"]["hasmoney"].asInt64();
  // The stake is not taken from the wallet; only the result moves it. With 2,100,000 at the start,
  // a bank that ends at 1,050,000 leaves 2,150,000. His one bet was refused, so no stake of his
  // own blurs the sum.
  EXPECT_EQ(wallet->gold(uid) - 2'000'000 - kGold, stake - 1'000'000) << "the banker's result reaches his wallet";
  EXPECT_EQ(untilCmd(10011)["uid"].asInt(), HundredBullRoom::kHouseBanker);
}

TEST_F(HundredBullRoomTest, FacesShowOnTheSeatAndPaidOnesAreChargedAndThrown) {
  login();
  Json::Value face = message(10036);
  face["seatid"] = 10;
  face["expressionid"] = 3;
  send(face);
  const Json::Value shown = untilCmd(10037, 1s);
  EXPECT_EQ(shown["seatid"].asInt(), 10) << "the user's own seat as he sees it";
  EXPECT_EQ(shown["uid"].asInt(), uid);
  EXPECT_EQ(shown["expressionid"].asInt(), 3);

  Json::Value magic = message(10029);
  magic["seatid"] = 10;
  magic["reciveseatid"] = 2;
  magic["expressionid"] = 4;
  send(magic);
  EXPECT_EQ(untilCmd(10030, 1s)["money"].asInt64(), kGold - HundredBullRoom::kMagicCost);
  const Json::Value thrown = untilCmd(10031, 1s);
  EXPECT_EQ(thrown["sendseatid"].asInt(), 10);
  EXPECT_EQ(thrown["reciveseatid"].asInt(), 2);
  EXPECT_EQ(thrown["expressionid"].asInt(), 4);
  EXPECT_EQ(wallet->gold(uid), kGold - HundredBullRoom::kMagicCost);

  const std::size_t heard = inbox.size();
  // Both targets lie just outside the seat numbers used here, 0 to 10. The sends do not move the
  // clock, so a change in the inbox could only be an answer to them.
  for (int target : {-1, 11}) {
    magic["reciveseatid"] = target;
    send(magic);
  }
  EXPECT_EQ(inbox.size(), heard) << "a face thrown at no seat is neither charged nor shown";
  EXPECT_EQ(wallet->gold(uid), kGold - HundredBullRoom::kMagicCost);
}

TEST_F(HundredBullRoomTest, TheBankersChatComesFromSeatNine) {
  wallet->credit(uid, 2'000'000);
  login();
  Json::Value apply = message(10009);
  apply["bankermoney"] = 1'000'000;
  send(apply);
  // Seat 9 belongs to the banker, so the chat is worth checking only once the bank is really his.
  ASSERT_EQ(untilCmd(10011)["uid"].asInt(), uid);
  Json::Value chat = message(10026);
  chat["chatstr"] = "hi";
  send(chat);
  EXPECT_EQ(untilCmd(10028, 1s)["seatid"].asInt(), 9);
}

TEST_F(HundredBullRoomTest, ARichSeatIsTakenFromABotOnce) {
  login();
  // richSeat gives the uid on a seat, or 0 when it is free. As seat 7 is free, the later refusal
  // cannot come from someone sitting there.
  ASSERT_EQ(room->richSeat(7), 0);
  const int bot = room->richSeat(0);
  Json::Value sit = message(10018);
  sit["seatid"] = 0;
  send(sit);
  EXPECT_EQ(untilCmd(10019, 1s)["res"].asInt(), 0);
  const Json::Value seats = untilCmd(10003, 1s);
  EXPECT_EQ(seats["seatinfos"][0]["uid"].asInt(), uid);
  EXPECT_NE(room->richSeat(0), bot);
  sit["seatid"] = 7;
  send(sit);
  EXPECT_EQ(untilCmd(10019, 1s)["res"].asInt(), 5) << "one rich seat at a time";
}

TEST_F(HundredBullRoomTest, LastRoundsBetsAreRepeatedWhole) {
  login();
  send(message(10043));
  EXPECT_EQ(untilCmd(10044, 1s)["ret"].asInt(), 1) << "nothing to repeat yet";
  bet(1, 1'000);
  bet(3, 100);
  // The next betting phase has to open first, since only then are the two bets those of the last
  // round.
  untilState(1);
  // Read after the round has paid out, so that the repeated 1,000 and 100 are the only difference.
  const int64_t before = wallet->gold(uid);
  send(message(10043));
  const Json::Value repeated = untilCmd(10044, 1s);
  EXPECT_EQ(repeated["ret"].asInt(), 0);
  EXPECT_EQ(repeated["lastBetMoneys"][1].asInt64(), 1'000);
  EXPECT_EQ(repeated["lastBetMoneys"][3].asInt64(), 100);
  EXPECT_EQ(repeated["hasmoney"].asInt64(), before - 1'100);
}

TEST_F(HundredBullRoomTest, ARedPacketOpensOncePerPlayerWhileItLasts) {
  login();
  // The packet comes unasked, so the wait runs for up to 132 seconds. The user places no bets,
  // which leaves the packet as the only thing that changes his gold.
  const Json::Value packet = untilCmd(10051, 4 * 33s);
  EXPECT_GT(packet["cd"].asInt(), 0);
  const int64_t before = wallet->gold(uid);
  send(message(10052));
  const Json::Value opened = untilCmd(10053, 1s);
  EXPECT_GT(opened["money"].asInt64(), 0);
  EXPECT_EQ(wallet->gold(uid), before + opened["money"].asInt64());
  send(message(10052));
  // The second tap is still answered, with an amount of 0 in place of an error.
  EXPECT_EQ(untilCmd(10053, 1s)["money"].asInt64(), 0) << "a second tap takes nothing";
}

TEST_F(HundredBullRoomTest, AnIdlePlayerLosesHisRichSeat) {
  login();
  Json::Value sit = message(10018);
  sit["seatid"] = 6;
  send(sit);
  untilCmd(10019, 1s);
  // After sitting down the user sends nothing more; within 198 seconds the room takes him off the
  // seat on its own, and the seat is free again.
  EXPECT_EQ(untilCmd(10020, 6 * 33s)["res"].asInt(), 0);
  EXPECT_EQ(room->richSeat(6), 0);
}

}  // namespace
}  // namespace practice::hundred
