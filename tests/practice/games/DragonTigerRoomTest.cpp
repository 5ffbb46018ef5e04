/*
 * Drives one user through the practice dragon-tiger room with numbered JSON messages and checks
 * the replies, the broadcasts and the wallet against each other. The fixture builds the room and
 * stamps the user's uid on whatever he sends; the tests log in, then send a command or wait for
 * the round to reach a state. Waiting moves the shared clock `now`, while sending leaves it where
 * it is, so a test waits for a phase before acting in it. Expected results are worked out from the
 * cards the room sends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "practice/games/Venues.h"
#include "practice/games/hundred/DragonTigerRoom.h"
#include "tests/practice/support/RoomFixture.h"

namespace practice::hundred {
namespace {

using namespace std::chrono_literals;

/// One player in the practice dragon-tiger room, driven with exact messages and times.
class DragonTigerRoomTest : public test::RoomFixture<DragonTigerRoom> {
 protected:
  static constexpr int64_t kGold = 100'000;

  // The room is advanced once before anyone logs in, so that a login finds a table already in its
  // betting phase.
  DragonTigerRoomTest() : RoomFixture("dragon-tiger-room", kGold, 60s) {
    throughLimit = true;
    room = std::make_unique<DragonTigerRoom>(*findVenue(61), sessions, *wallet, 5);
    keep(room->advance(now));
  }
  static Json::Value message(int cmd) {
    Json::Value m(Json::objectValue);
    m["cmd"] = cmd;
    m["gtype"] = 3;
    return m;
  }
  // Takes the message by value, so the uid is set on a copy and a test can change one field of its
  // own object and send it again.
  void send(Json::Value m) {
    m["uid"] = uid;
    keep(room->received(1, m, now));
  }
  void login() {
    Json::Value m = message(3001);
    m["skey"] = key;
    m["vid"] = 101;
    send(m);
  }
  // Returns the answer whether the room takes the bet or refuses it: `res` is 1 for a refusal, and
  // `hasmoney` is the gold left after the stake.
  Json::Value bet(int area, int64_t amount) {
    Json::Value m = message(3010);
    m["seatid"] = area;
    m["money"] = Json::Int64(amount);
    send(m);
    return untilCmd(3011, 1s);
  }
  // Command 3016 announces the phase: state 1 opens the betting, state 2 comes just before the
  // cards and the game end.
  Json::Value untilState(int state) {
    return until([state](const Json::Value& m) { return m["cmd"].asInt() == 3016 && m["state"].asInt() == state; });
  }
  // Has to name the connection that send passes to the room, or the user's replies would be
  // missed.
  bool hears(ConnectionId to) const override { return to == 1; }
};

TEST_F(DragonTigerRoomTest, TheLoginReplyComesFirstThenTheUserTheSeatsAndTheTable) {
  login();
  // The checks below index the first four messages, so a shorter inbox has to stop the test here.
  ASSERT_GE(inbox.size(), 4u);
  EXPECT_EQ(inbox[0]["cmd"].asInt(), 3002);
  EXPECT_EQ(inbox[0]["ret"].asInt(), 0);
  EXPECT_EQ(inbox[1]["cmd"].asInt(), 3004);
  EXPECT_EQ(inbox[1]["money"].asInt64(), kGold);
  EXPECT_TRUE(inbox[1].isMember("total_win") && inbox[1].isMember("total_board"));
  EXPECT_EQ(inbox[2]["cmd"].asInt(), 3005);
  EXPECT_EQ(inbox[2]["seatinfos"].size(), 6u);
  const Json::Value& table = inbox[3];
  EXPECT_EQ(table["cmd"].asInt(), 3006);
  EXPECT_EQ(table["state"].asInt(), 1);
  EXPECT_EQ(table["betinfos"].size(), 3u);
  EXPECT_EQ(table["longhudouble"].asInt(), 1);
  EXPECT_EQ(table["hedouble"].asInt(), 8);
  EXPECT_EQ(table["canbetmoney"].size(), 5u);
  EXPECT_TRUE(table["newcardtypes"].isArray());
  // The heartbeat has the command -1, and a size of 1 means it carries `cmd` and nothing else.
  EXPECT_EQ(untilCmd(-1, 4s).size(), 1u);
}

TEST_F(DragonTigerRoomTest, AWholeRoundSettlesTheBetsAndOnlyAWinIsAnnouncedWithTheGold) {
  login();
  // Areas 0, 1 and 2 are the dragon, the tiger and the tie. The refused bet on area 3 must cost
  // nothing, so the wallet stands at 98,900.
  EXPECT_EQ(bet(0, 1'000)["hasmoney"].asInt64(), kGold - 1'000);
  EXPECT_EQ(bet(2, 100)["money"].asInt64(), 100);
  EXPECT_EQ(bet(3, 100)["res"].asInt(), 1) << "there are three areas";
  EXPECT_EQ(wallet->gold(uid), kGold - 1'100);
  untilState(2);
  const Json::Value cards = untilCmd(3017, 1s);
  const Json::Value end = untilCmd(3018, 1s);
  // Kept for the check on the length of the pay-out, as the waits below move `now` on.
  const Time endedAt = now;
  // The gold of a win comes with the game end, at the pay-out's step; any other result's at once, on its own.
  const Json::Value money = until([](const Json::Value& m) { return m["cmd"] == 5001 || m["cmd"] == 3016; }, 13s);
  ASSERT_EQ(cards["cardinfos"].size(), 3u);
  // A flag of 0 marks the winning area. The count catches a round with no winner or with two,
  // which the last `betid` alone would hide.
  int winner = -1;
  int winners = 0;
  for (const Json::Value& hand : cards["cardinfos"]) {
    if (hand["flag"].asInt() != 0) continue;
    winner = hand["betid"].asInt();
    ++winners;
  }
  EXPECT_EQ(winners, 1) << "exactly one area wins";
  // The low four bits are the rank, so the suit cannot decide: 0x31 and 0x01 both give 1.
  const int dragon = cards["cardinfos"][0]["cards"][0].asInt() & 15;
  const int tiger = cards["cardinfos"][1]["cards"][0].asInt() & 15;
  EXPECT_EQ(winner, dragon > tiger ? 0 : dragon < tiger ? 1 : 2);
  // Worked from 1,000 on the dragon and 100 on the tie. A dragon win nets 900 and pays 855 after
  // the 5% rake; a tiger win loses the whole 1,100; a tie pays 800, costs half the dragon's stake
  // and leaves 285. A jackpot share, which a tie of aces, kings or queens adds, is not part of
  // this sum.
  const int64_t net = winner == 0 ? (1'000 - 100) * 95 / 100 : winner == 1 ? -1'100 : (800 - 500) * 95 / 100;
  EXPECT_EQ(end["winmoney"].asInt64(), net);
  EXPECT_EQ(end["res"].asInt(), net > 0 ? 0 : 1);
  EXPECT_EQ(end["hasmoney"].asInt64(), kGold + net);
  // The wait above stops at whichever comes first: the gold message 5001 when the user did not
  // win, or the next change of state when he did.
  EXPECT_EQ(money["cmd"].asInt() == 5001, net <= 0);
  if (net <= 0) EXPECT_EQ(money["money"].asInt64(), kGold + net) << "the gold follows whatever the result";
  EXPECT_EQ(wallet->gold(uid), kGold + net);
  // The table played before the user came: the round joins the results of its earlier ones, newest last.
  constexpr unsigned kTrend = practice::hundred::DragonTigerRoom::kPastRounds + 1;
  ASSERT_EQ(end["newcardtypes"].size(), kTrend);
  EXPECT_EQ(end["newcardtypes"][kTrend - 1].asInt(), winner);

  // This request carries only `cmd` and the uid that send adds; it is answered without a `gtype`.
  send([] {
    Json::Value ask(Json::objectValue);
    ask["cmd"] = 3027;
    return ask;
  }());
  const Json::Value trend = untilCmd(3028, 1s);
  ASSERT_EQ(trend["trendCardlist"].size(), kTrend);
  EXPECT_EQ(trend["trendCardlist"][kTrend - 1].asInt(), winner);

  untilState(1);
  EXPECT_GE(now - endedAt, 11s) << "the pay-out plays out before the next betting";
  // Asked for once the betting is open again; the repeated stakes come back indexed by area.
  send(message(3031));
  const Json::Value repeated = untilCmd(3032, 1s);
  EXPECT_EQ(repeated["ret"].asInt(), 0);
  EXPECT_EQ(repeated["lastBetMoneys"][0].asInt64(), 1'000);
  EXPECT_EQ(repeated["lastBetMoneys"][2].asInt64(), 100);
}

TEST_F(DragonTigerRoomTest, TheJackpotListsEarlierWinnersAndThenTheUsersWinOnATie) {
  const Time opened = now;
  login();
  send(message(3044));
  const Json::Value fresh = untilCmd(10033, 1s);
  EXPECT_DOUBLE_EQ(fresh["rewardpro"]["AAA"].asDouble(), 0.3);
  EXPECT_DOUBLE_EQ(fresh["rewardpro"]["baozi"].asDouble(), 0.2);
  EXPECT_DOUBLE_EQ(fresh["rewardpro"]["shunjin"].asDouble(), 0.1);
  ASSERT_EQ(fresh["playerinfos"].size(), 5u);
  for (const Json::Value& winner : fresh["playerinfos"]) {
    EXPECT_GE(winner["uid"].asInt(), protocol::kFirstBotUid);
    EXPECT_LT(winner["time"].asInt64(), protocol::seconds(opened));
    const int hand = winner["cardtype"].asInt();
    EXPECT_TRUE(hand == dragon_tiger::kAces || hand == dragon_tiger::kLeopard || hand == dragon_tiger::kStraightFlush);
  }

  // A tie on aces, kings or queens comes in a round or two of a hundred: the user bets on the tie until one does.
  int64_t gold = kGold;
  // Two cards of one deck share a rank in 3 of 51 deals, and 3 of the 13 ranks count, so about
  // 1.4% of rounds will do. A lost round costs 100, so 400 of them take at most 40,000 of the
  // 100,000 gold and the bets cannot run dry.
  for (int round = 0; round < 400; ++round) {
    untilState(1);
    bet(2, 100);
    const Json::Value cards = untilCmd(3017, 20s);
    const Json::Value end = untilCmd(3018, 1s);
    const int dragon = cards["cardinfos"][0]["cards"][0].asInt() & 15;
    const int tiger = cards["cardinfos"][1]["cards"][0].asInt() & 15;
    // Ranks 1, 12 and 13 pass when both cards share them. After any other round the user's gold
    // becomes the starting point for the next one.
    if (dragon != tiger || (dragon != 1 && dragon < 12)) {
      gold = end["hasmoney"].asInt64();
      continue;
    }
    // A plain tie pays 800 less 5%, or 760; whatever the win holds beyond that is the jackpot
    // share.
    const int64_t reward = end["winmoney"].asInt64() - 800 * 95 / 100;
    EXPECT_GT(reward, 0) << "the jackpot pays with the tie";
    EXPECT_EQ(end["hasmoney"].asInt64(), gold + 100 * 8 * 95 / 100 + reward);
    EXPECT_EQ(wallet->gold(uid), end["hasmoney"].asInt64());
    send(message(3044));
    const Json::Value reply = untilCmd(10033, 1s);
    // The bots on the tie won with the user; all of them come before the earlier winners.
    const Json::Value& winners = reply["playerinfos"];
    ASSERT_GT(winners.size(), 5u);
    Json::Value latest;
    // `latest` stays null if the user is not listed. He can be listed only once, since the test
    // returns after his first jackpot tie.
    for (const Json::Value& winner : winners) {
      if (winner["uid"].asInt() == uid) latest = winner;
    }
    ASSERT_TRUE(latest.isObject()) << "the user is among the winners";
    EXPECT_EQ(latest["name"].asString(), "游客10086");
    EXPECT_EQ(latest["rewardmoney"].asInt64(), reward);
    // Aces are sent as 7, kings as 1 and queens as 2.
    EXPECT_EQ(latest["cardtype"].asInt(), dragon == 1 ? 7 : dragon == 13 ? 1 : 2);
    EXPECT_LE(latest["time"].asInt64(), protocol::seconds(now));
    EXPECT_GT(latest["time"].asInt64(), protocol::seconds(now) - 5) << "dated at the settlement";
    EXPECT_EQ(winners[0]["time"], latest["time"]);
    EXPECT_EQ(reply["jackpotmoney"].asInt64(), room->jackpot());
    return;
  }
  ADD_FAILURE() << "no jackpot tie in 400 rounds";
}

TEST_F(DragonTigerRoomTest, TheBankerQueueSittingAndTheClaimSpeakTheRoomsCommands) {
  // The stake of 1,000,000 is more than the starting gold, so the wallet is filled before he
  // applies.
  wallet->credit(uid, 2'000'000);
  login();
  Json::Value apply = message(3036);
  apply["bankermoney"] = 1'000'000;
  send(apply);
  EXPECT_EQ(untilCmd(3037, 1s)["res"].asInt(), 0);
  send(message(3034));
  EXPECT_EQ(untilCmd(3035, 1s)["infos"].size(), 1u);
  EXPECT_EQ(untilCmd(3038)["uid"].asInt(), uid);
  EXPECT_EQ(untilCmd(3035, 1s)["infos"].size(), 0u) << "the queue follows every change";
  Json::Value sit = message(3013);
  sit["seatid"] = 7;
  send(sit);
  EXPECT_EQ(untilCmd(3014, 1s)["res"].asInt(), 4) << "the banker takes no rich seat";
  send(message(3039));
  EXPECT_EQ(untilCmd(3040, 1s)["res"].asInt(), 1);
  // The claim lies outside the 3000s of the other requests here, and its answer 5001 carries the
  // wallet's whole gold.
  send(message(10039));
  EXPECT_EQ(untilCmd(5001, 1s)["money"].asInt64(), wallet->gold(uid));
  Json::Value chat = message(3021);
  chat["chatstr"] = "好";
  send(chat);
  const Json::Value line = untilCmd(3023, 1s);
  EXPECT_EQ(line["chatstr"].asString(), "好");
  EXPECT_EQ(line["seatid"].asInt(), 8) << "the unseated speak from the crowd";
}

TEST_F(DragonTigerRoomTest, SixtyRoundsOfTheCrowdRunWithoutAStall) {
  login();
  int rounds = 0;
  int64_t trend = 0;
  // More rounds than the trend holds, so the cap is reached and the oldest results must have been
  // dropped.
  for (int round = 0; round < 60; ++round) {
    untilState(1);
    const Json::Value end = untilCmd(3018, 30s);
    trend = end["newcardtypes"].size();
    ++rounds;
  }
  EXPECT_EQ(rounds, 60);
  EXPECT_EQ(trend, 53) << "the trend keeps the last 53 results";
  EXPECT_EQ(wallet->gold(uid), kGold) << "the user who never bet keeps his gold";
}

}  // namespace
}  // namespace practice::hundred
