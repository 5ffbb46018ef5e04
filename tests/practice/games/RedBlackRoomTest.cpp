/*
 * Plays the red-black room as one client, with every message and time given by the test. A round
 * goes through state 1 (betting), 2 (hands and pay-out) and 3 (rest), and the room announces each
 * by 6014. Bets leave the wallet at once; the result (6016) and the user's own info (6003) bring
 * it up to date after the draw. The expected win is worked out from the hands the room shows, so
 * the tests hold for any draw. History is checked in two forms: the strip of ten rounds and the
 * longer trend.
 */
#include <gtest/gtest.h>

#include <memory>

#include "practice/games/Venues.h"
#include "practice/games/hundred/RedBlackRoom.h"
#include "tests/practice/support/RoomFixture.h"

namespace practice::hundred {
namespace {

using namespace std::chrono_literals;

/// One player in the practice red-black room, driven with exact messages and times.
class RedBlackRoomTest : public test::RoomFixture<RedBlackRoom> {
 protected:
  static constexpr int64_t kGold = 100'000;

  RedBlackRoomTest() : RoomFixture("red-black-room", kGold, 60s) {
    throughLimit = true;
    room = std::make_unique<RedBlackRoom>(*findVenue(62), sessions, *wallet, 5);
    // Gives the room its first point in time before the login, so that a round is already open
    // when the player comes in.
    keep(room->advance(now));
  }
  static Json::Value message(int cmd) {
    Json::Value m(Json::objectValue);
    m["cmd"] = cmd;
    return m;
  }
  // Taken by value because the uid is added here; the messages built by the tests leave it out.
  void send(Json::Value m) {
    m["uid"] = uid;
    keep(room->received(1, m, now));
  }
  void login() {
    Json::Value m = message(6001);
    m["skey"] = key;
    m["vid"] = 101;
    send(m);
  }
  Json::Value bet(int area, int64_t amount) {
    Json::Value m = message(6008);
    m["seatid"] = area;
    m["money"] = Json::Int64(amount);
    send(m);
    // Returns the answer to the bet, accepted or not; res tells which.
    return untilCmd(6009, 1s);
  }
  Json::Value untilState(int state) {
    return until([state](const Json::Value& m) { return m["cmd"].asInt() == 6014 && m["state"].asInt() == state; });
  }
  // Limits the inbox to connection 1, the player's own, so that the exact positions and sizes
  // checked below count just his messages.
  bool hears(ConnectionId to) const override { return to == 1; }
};

TEST_F(RedBlackRoomTest, TheLoginWithoutAGameTypeGetsTheUserTheRichSeatsWithTwoFreeAndTheTableWithSixChips) {
  login();
  // The order matters, as the tests read these four by position: login answer, user, rich seats,
  // table.
  ASSERT_GE(inbox.size(), 4u);
  EXPECT_EQ(inbox[0]["cmd"].asInt(), 6002);
  EXPECT_EQ(inbox[0]["ret"].asInt(), 0);
  EXPECT_EQ(inbox[1]["cmd"].asInt(), 6003);
  EXPECT_EQ(inbox[1]["money"].asInt64(), kGold);
  EXPECT_TRUE(inbox[1].isMember("wintimes") && inbox[1].isMember("totaltimes"));
  EXPECT_EQ(inbox[2]["cmd"].asInt(), 6004);
  EXPECT_EQ(inbox[2]["seatinfos"].size(), 4u) << "two of the six rich seats are free to take";
  for (const Json::Value& seat : inbox[2]["seatinfos"]) EXPECT_LT(seat["seatid"].asInt(), 6);
  const Json::Value& table = inbox[3];
  EXPECT_EQ(table["cmd"].asInt(), 6005);
  EXPECT_EQ(table["state"].asInt(), 1);
  EXPECT_EQ(table["canbetmoney"].size(), 6u);
  EXPECT_EQ(table["canbetmoney"][5].asInt64(), 10'000'000);
  EXPECT_EQ(table["betflag"].asInt64(), 50'000'000);
  EXPECT_EQ(table["baozidouble"].asInt(), 10);
  EXPECT_EQ(table["duizidouble"].asInt(), 1);
  EXPECT_EQ(table["betinfos"].size(), 3u);
  EXPECT_TRUE(table["colors"].isArray() && table["cardtypes"].isArray());
  // Sent last, so the unchanged size shows that nothing came back.
  send(message(-1));
  EXPECT_TRUE(inbox.size() == 4u) << "nothing answers a heartbeat";
}

TEST_F(RedBlackRoomTest, ARoundRevealsBothHandsLuckyLastAndTheGoldFollowsTheResultInTheOwnInfo) {
  login();
  EXPECT_EQ(bet(0, 1'000)["hasmoney"].asInt64(), kGold - 1'000);
  EXPECT_EQ(bet(2, 100)["money"].asInt64(), 100);
  EXPECT_EQ(bet(3, 100)["res"].asInt(), 1) << "there are three areas";
  untilState(2);
  const Json::Value cards = untilCmd(6015, 1s);
  const Json::Value end = untilCmd(6016, 1s);
  // Taken before the next wait, which can move the time on; the pause checked further down counts
  // from here.
  const Time endedAt = now;
  const Json::Value own = untilCmd(6003, 1s);
  const Json::Value& hands = cards["cardinfos"];
  ASSERT_EQ(hands.size(), 3u);
  EXPECT_EQ(hands[2]["betid"].asInt(), 2) << "the lucky area comes last";
  EXPECT_EQ(hands[0]["cards"].size(), 3u);
  const int red = hands[0]["flag"].asInt();
  const int lucky = hands[2]["flag"].asInt();
  // A flag is 0 for a win, 1 for a loss and 2 for a tie, so black's is 1 - red unless both are 2.
  EXPECT_EQ(hands[1]["flag"].asInt(), red == 2 ? 2 : 1 - red) << "one colour wins, or both tie";
  // Indexed by card type - 1: three of a kind pays 10 times, a pair once.
  constexpr int kLuckyMultiples[] = {10, 5, 3, 2, 1};
  const int64_t luckyNet = lucky == 0 ? 100 * kLuckyMultiples[hands[2]["cardtype"].asInt() - 1] : -100;
  const int64_t net = (red == 0 ? 1'000 : red == 1 ? -1'000 : 0) + luckyNet;
  // The rake is 5% of the round's net win, not of each area. Red won and lucky lost gives 1,000 -
  // 100 = 900, less 45, so 855. A net loss or 0 is not raked, and a tie gives the bet on red back.
  const int64_t afterRake = net > 0 ? net - net * 5 / 100 : net;
  EXPECT_EQ(end["winmoney"].asInt64(), afterRake);
  EXPECT_EQ(end["res"].asInt(), 0);
  EXPECT_EQ(own["money"].asInt64(), kGold + afterRake);
  EXPECT_EQ(wallet->gold(uid), kGold + afterRake);
  ASSERT_EQ(end["colors"].size(), 10u) << "the strip's ten rounds, earlier ones before the room opened";
  EXPECT_EQ(end["colors"][9].asInt(), red == 0 ? 0 : red == 1 ? 1 : 2) << "this round last";

  // Asks for the table again while the hands are shown, as a client does when it comes back.
  send(message(6038));
  const Json::Value resynced = untilCmd(6005, 1s);
  EXPECT_EQ(resynced["state"].asInt(), 2);
  ASSERT_EQ(resynced["cardinfos"].size(), 3u) << "a return mid-round sees the hands again";
  EXPECT_EQ(resynced["cardinfos"][0]["id"].asInt(), 0);
  EXPECT_EQ(resynced["cardinfos"][0]["cards"], hands[0]["cards"]);
  EXPECT_EQ(resynced["betinfos"][0]["res"].asInt(), red);
  EXPECT_EQ(resynced["betinfos"][2]["mybet"].asInt64(), 100);

  send(message(6027));
  const Json::Value trend = untilCmd(6028, 1s);
  const Json::Value& colours = trend["trendColorlist"];
  ASSERT_EQ(colours.size(), 31u) << "thirty rounds before the room opened, then this one";
  ASSERT_EQ(trend["trendCardlist"].size(), 31u);
  int decided = 0;
  for (unsigned i = 0; i < colours.size(); ++i) {
    decided += colours[i].asInt() != 2 ? 1 : 0;
    if (i < 21) continue;
    // The strip is the last ten of 31 rounds, so entry 21 of the trend is its entry 0 and entry 30
    // its entry 9.
    EXPECT_EQ(colours[i], end["colors"][i - 21]) << "the strip is the trend's end";
    EXPECT_EQ(trend["trendCardlist"][i], end["cardtypes"][i - 21]);
  }
  // Ties are in the list but in neither number.
  EXPECT_EQ(trend["redNum"].asInt() + trend["blackNum"].asInt(), decided);

  EXPECT_EQ(bet(0, 100)["res"].asInt(), 1) << "no bets while the hands show";
  untilState(3);
  EXPECT_GE(now - endedAt, 14s) << "the rest comes after the pay-out has played";
  untilState(1);
  // Asked for in the next betting time: the bets of the last round are kept through the settlement
  // and placed again, area by area.
  send(message(6031));
  const Json::Value repeated = untilCmd(6032, 1s);
  EXPECT_EQ(repeated["ret"].asInt(), 0);
  EXPECT_EQ(repeated["lastBetMoneys"][0].asInt64(), 1'000);
  EXPECT_EQ(repeated["lastBetMoneys"][2].asInt64(), 100);
}

TEST_F(RedBlackRoomTest, TheUnseatedSpeakFromSeatSixAndTheCardsFacesAreAnsweredInTheRoomsCommands) {
  login();
  Json::Value chat = message(6019);
  chat["chatstr"] = "好";
  send(chat);
  const Json::Value line = untilCmd(6021, 1s);
  EXPECT_EQ(line["chatstr"].asString(), "好");
  // Rich seats are 0 to 5; 6 stands for everybody without one.
  EXPECT_EQ(line["seatid"].asInt(), 6);

  Json::Value face = message(3029);
  face["gtype"] = 3;
  face["seatid"] = 7;
  face["expressionid"] = 4;
  send(face);
  const Json::Value shown = untilCmd(6030, 1s);
  EXPECT_EQ(shown["seatid"].asInt(), 7);
  EXPECT_EQ(shown["expressionid"].asInt(), 4);
  EXPECT_EQ(shown["uid"].asInt(), uid);

  Json::Value magic = message(3024);
  magic["gtype"] = 3;
  magic["seatid"] = 7;
  magic["reciveseatid"] = 2;
  magic["expressionid"] = 0;
  send(magic);
  // The price is taken before the face is shown, so the new balance comes first and the throw
  // after it.
  EXPECT_EQ(untilCmd(6023, 1s)["money"].asInt64(), kGold - 1'000) << "a magic face costs its price";
  const Json::Value flown = untilCmd(6024, 1s);
  EXPECT_EQ(flown["sendseatid"].asInt(), 7);
  EXPECT_EQ(flown["reciveseatid"].asInt(), 2);
  EXPECT_EQ(flown["expressionid"].asInt(), 1) << "the card counts from 0, the room from 1";
  // The target is checked before the charge: the balance stays where the first throw left it.
  magic["reciveseatid"] = 8;
  send(magic);
  EXPECT_EQ(wallet->gold(uid), kGold - 1'000) << "no seat 8 to throw at";

  Json::Value sit = message(6011);
  sit["seatid"] = 6;
  send(sit);
  // A refusal is told by a res other than 0. Seat 5 is one of the two left free and is taken at
  // the first try.
  EXPECT_EQ(untilCmd(6012, 1s)["res"].asInt(), 6) << "seat 6 is the crowd, not a rich seat";
  sit["seatid"] = 5;
  send(sit);
  EXPECT_EQ(untilCmd(6012, 1s)["res"].asInt(), 0);
  const Json::Value seats = untilCmd(6004, 1s);
  const Json::Value& last = seats["seatinfos"][seats["seatinfos"].size() - 1];
  EXPECT_EQ(last["seatid"].asInt(), 5);
  EXPECT_EQ(last["uid"].asInt(), uid);
}

// With the thirty rounds from before the opening, eighty more make 110, which is over the 72 the
// trend holds. The oldest must drop out and the newest stay at the end, at index 71.
TEST_F(RedBlackRoomTest, EightyRoundsKeepTheirTrendOldestFirstAndBringNoRedPacket) {
  login();
  std::vector<int> colours;
  for (int round = 0; round < 80; ++round) {
    // Waiting for the betting state first ties each result to a new round, so none is counted
    // twice.
    untilState(1);
    const Json::Value strip = untilCmd(6016, 30s)["colors"];
    colours.push_back(strip[strip.size() - 1].asInt());
  }
  send(message(6027));
  const Json::Value trend = untilCmd(6028, 1s);
  ASSERT_EQ(trend["trendColorlist"].size(), 72u);
  EXPECT_EQ(trend["trendCardlist"].size(), 72u);
  EXPECT_EQ(trend["trendColorlist"][71].asInt(), colours.back()) << "the newest last";
  for (const Json::Value& m : inbox) EXPECT_NE(m["cmd"].asInt(), 10051);
  EXPECT_EQ(wallet->gold(uid), kGold) << "the user who never bet keeps his gold";
}

}  // namespace
}  // namespace practice::hundred
