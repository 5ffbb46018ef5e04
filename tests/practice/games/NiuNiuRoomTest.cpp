/*
 * Plays whole NiuNiu games against the room's bots, once for each of the two venues. A test sends
 * the client's message for a phase, then untilCmd lets time run until the room's answer or next
 * phase turns up in the inbox. A game goes from the ready question (4015) through cards (4027),
 * grabbing the bank (4029, 4032), betting (4033, 4034) and arranging (4043, 4044) to the
 * settlement (4040). The classic game deals four cards and the fifth after the bets, the crazy one
 * all five at once, which is why many expected values depend on crazy().
 */
#include <gtest/gtest.h>

#include <memory>

#include "practice/accounts/AccountStore.h"
#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Venues.h"
#include "practice/games/niuniu/NiuNiuHands.h"
#include "practice/games/niuniu/NiuNiuRoom.h"
#include "tests/practice/support/RoomFixture.h"

namespace practice::niuniu {
namespace {

using namespace std::chrono_literals;

// The player's gold at the start, the stock from which he pays his losses.
constexpr int64_t kGold = 100'000;

/// One player at a practice NiuNiu venue (1) or crazy-NiuNiu venue (18), the room driven directly with exact
/// messages and times.
class NiuNiuRoomTest : public test::RoomFixture<NiuNiuRoom, ::testing::TestWithParam<int>> {
 protected:
  NiuNiuRoomTest() : RoomFixture("niuniu-room", kGold, 60s) {
    // Built here rather than by the base, since the venue comes from the test's parameter. The 11
    // is the seed, in the place where a later test passes its own.
    room = std::make_unique<NiuNiuRoom>(*findVenue(GetParam()), sessions, *wallet, 11);
  }

  bool crazy() const { return GetParam() == 18; }
  Json::Value message(int cmd) {
    Json::Value m(Json::objectValue);
    m["cmd"] = cmd;
    m["uid"] = uid;
    m["gtype"] = crazy() ? 6 : 0;
    return m;
  }
  Json::Value message(int cmd, const char* member, int value) {
    Json::Value m = message(cmd);
    m[member] = value;
    return m;
  }
  void send(const Json::Value& m) { keep(room->received(1, m, now)); }
  void login() {
    Json::Value m = message(1001);
    m["skey"] = key;
    m["vid"] = 101;
    send(m);
  }
  // Counts from a position in the inbox, so a test can leave out what came before a certain
  // moment.
  int count(int cmd, std::size_t from = 0) const {
    int n = 0;
    for (std::size_t i = from; i < inbox.size(); ++i) n += inbox[i]["cmd"].asInt() == cmd ? 1 : 0;
    return n;
  }
  // Copies at most five cards and leaves missing places 0. In the classic game the fifth place has
  // to be filled in before the hand is ranked.
  static Hand handOf(const Json::Value& cards) {
    Hand hand{};
    for (Json::ArrayIndex i = 0; i < cards.size() && i < hand.size(); ++i) hand[i] = cards[i].asInt();
    return hand;
  }
};

TEST_P(NiuNiuRoomTest, ARoundPlayedByThePlayerFromReadyToSettlement) {
  login();
  ASSERT_GE(inbox.size(), 2u);
  EXPECT_EQ(inbox[0]["cmd"].asInt(), 4000);
  ASSERT_EQ(inbox[1]["cmd"].asInt(), 4006);
  EXPECT_GE(inbox[1]["players"].size(), 3u) << "bots keep the player company";
  EXPECT_EQ(inbox[1]["shownum"].asInt(), crazy() ? 5 : 4);
  // Bots sit at the table too, so the player's seat is found by his uid; -1 stays if he is not
  // listed.
  int own = -1;
  for (const Json::Value& p : inbox[1]["players"]) {
    if (p["uid"].asInt() == uid) own = p["seatid"].asInt();
  }
  ASSERT_GE(own, 0);

  EXPECT_EQ(untilCmd(4015)["seatid"].asInt(), own);
  send(message(4041));
  const Json::Value readied = untilCmd(4042);
  EXPECT_EQ(readied["ret"].asInt(), 0);
  // Marks the inbox before the start, so just the countdown of this game is counted.
  const std::size_t beforeStart = inbox.size();
  const Json::Value started = untilCmd(4009);
  EXPECT_EQ(count(4062, beforeStart), crazy() ? 0 : 1) << "only the classic game counts down by 4062";
  bool taking = false;
  for (const Json::Value& s : started["seatinfos"]) taking |= s["seatid"].asInt() == own && s["flag"].asInt() == 1;
  EXPECT_TRUE(taking);

  const Json::Value cards = untilCmd(4027);
  ASSERT_EQ(cards["face"].size(), crazy() ? 5u : 4u);
  const Json::Value powers = untilCmd(4046);
  EXPECT_EQ(powers["seatid"].asInt(), own);
  EXPECT_GT(powers["qiangzhuangcd"].asInt(), 0);
  // The first grab is accepted with ret 0, the second in the same game refused with another value.
  send(message(4029, "flag", 4));
  EXPECT_EQ(untilCmd(4030)["ret"].asInt(), 0);
  send(message(4029, "flag", 4));
  EXPECT_NE(untilCmd(4030)["ret"].asInt(), 0) << "one grab a game";

  const Json::Value banker = untilCmd(4032);
  const int dealer = banker["dealseatid"].asInt();
  bool listed = false;
  for (const Json::Value& seat : banker["qiangzhuang"]) listed |= seat.asInt() == dealer;
  EXPECT_TRUE(listed) << "the candidates include the banker";

  // The banker does not bet. Another player has to take one of the powers the room has offered
  // him; the second of the list is used here.
  if (dealer != own) send(message(4033, "power", banker["betpowers"][1]["betpower"].asInt()));
  // Asks for res 0 as well, since a refused bet is answered by 4034 too.
  const Json::Value rest = until([](const Json::Value& m) { return m["cmd"].asInt() == 4034 && m["res"] == 0; });
  send(message(4033, "power", 1));
  untilCmd(4045);
  // Two 4034 are expected in either role. A player gets one for his bet and one refusing the
  // second; the banker gets his fifth card without betting and then a refusal. Waiting for 4045
  // first makes sure that both are in.
  EXPECT_EQ(count(4034) - 1, 1) << "the fifth card comes once; a second bet is refused";
  Hand hand = handOf(cards["face"]);
  // The classic hand is the four cards dealt plus the one from 4034. In the crazy game that list
  // is empty and the hand was complete from the start.
  if (!crazy()) hand[4] = rest["face"][0].asInt();
  EXPECT_EQ(rest["face"].size(), crazy() ? 0u : 1u);
  EXPECT_EQ(rest["cardtype"].asInt(), handType(hand));
  if (crazy()) EXPECT_EQ(cards["cardtype"].asInt(), handType(hand));

  // The type claimed must fit the cards, so it is worked out by the same handType the room's own
  // answer was just compared with.
  send(message(4043, "flag", handType(hand)));
  const Json::Value arranged = untilCmd(4044);
  EXPECT_EQ(arranged["seatid"].asInt(), own);
  EXPECT_EQ(arranged["res"].asInt(), 0);
  const Json::Value opened = untilCmd(4039);
  const Json::Value settled = untilCmd(4040, 5s);
  int64_t sum = 0;
  int winners = 0;
  for (const Json::Value& p : settled["playercounts"]) {
    sum += p["winmoney"].asInt64();
    // iswin is 0 for a winner, not 1.
    winners += p["iswin"].asInt() == 0 ? 1 : 0;
    if (p["uid"].asInt() == uid) EXPECT_EQ(p["money"].asInt64(), wallet->gold(uid));
  }
  EXPECT_EQ(sum, 0) << "gold only moves between the players";
  EXPECT_EQ(opened["playerinfos"].size(), settled["playercounts"].size());
  if (crazy()) EXPECT_EQ(winners, 1) << "the best hand takes it all";
  EXPECT_EQ(untilCmd(4015, 7s)["seatid"].asInt(), own) << "the next game asks again";
}

// After the ready message the player sends nothing, so the grab, the bet and the arranging have to
// be ended by the room's own time limits.
TEST_P(NiuNiuRoomTest, APlayerWhoLetsEveryPhasePassIsPlayedFor) {
  login();
  untilCmd(4015);
  send(message(4041));
  untilCmd(4009);
  untilCmd(4032);
  untilCmd(4040);
  EXPECT_EQ(count(4034), 1) << "the banker and a player who bet nothing get the fifth card too";
  bool ownArranged = false;
  for (const Json::Value& m : inbox) ownArranged |= m["cmd"].asInt() == 4044 && m["uid"].asInt() == uid;
  EXPECT_TRUE(ownArranged);
}

TEST_P(NiuNiuRoomTest, TheTableAgainAndAnotherTable) {
  login();
  untilCmd(4015);
  send(message(4041));
  untilCmd(4027);
  // Sent after the cards are dealt, so the table comes back in the middle of a game and must show
  // the player's hand.
  send(message(4067));
  const Json::Value info = untilCmd(4006);
  bool ownCards = false;
  for (const Json::Value& p : info["players"]) {
    if (p["uid"].asInt() == uid) ownCards = p["face"].size() == (crazy() ? 5u : 4u) && p["betting"].asInt() == 1;
  }
  EXPECT_TRUE(ownCards) << "a running game shows the player his own cards";

  // Waits for the running game to end and the next ready question before asking for another table.
  untilCmd(4015, 60s);
  send(message(1007));
  const Json::Value moved = untilCmd(4004, 1s);
  EXPECT_EQ(moved["type"].asInt(), 2);
  EXPECT_EQ(untilCmd(4006, 1s)["cmd"].asInt(), 4006) << "the new table needs no login";
}

TEST_P(NiuNiuRoomTest, ManyGamesOnSeveralSeedsNeverStallAndKeepTheGold) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    // A new room knows no connection, so the player logs in again. The inbox and next are reset
    // together, as next would otherwise still count in the old inbox. Accounts, session and wallet
    // stay, and the gold carries over from seed to seed.
    room = std::make_unique<NiuNiuRoom>(*findVenue(GetParam()), sessions, *wallet, seed);
    inbox.clear();
    next = 0;
    login();
    for (int game = 0; game < 12; ++game) {
      const Json::Value asked = untilCmd(4015, 30s);
      // A null value means that the time limit ran out, which is how a stalled game shows. Three
      // seeds of twelve games give 36 games for each venue.
      ASSERT_FALSE(asked.isNull()) << "seed " << seed << ", game " << game;
      send(message(4041));
      const Json::Value settled = untilCmd(4040, 60s);
      ASSERT_FALSE(settled.isNull()) << "seed " << seed << ", game " << game;
      int64_t sum = 0;
      for (const Json::Value& p : settled["playercounts"]) {
        sum += p["winmoney"].asInt64();
        if (p["uid"].asInt() == uid) EXPECT_EQ(p["money"].asInt64(), wallet->gold(uid));
      }
      EXPECT_EQ(sum, 0) << "seed " << seed << ", game " << game;
    }
  }
}

TEST_P(NiuNiuRoomTest, AfterALostConnectionTheSeatAndTheHandWait) {
  login();
  untilCmd(4015);
  send(message(4041));
  const Json::Value cards = untilCmd(4027);
  keep(room->left(1, now));
  // Lets the room run for two seconds without the player, so his seat has to survive a step of the
  // game and not just an immediate return.
  now += 2s;
  keep(room->advance(now));
  // The index of the first message after the return, so the greeting and the table are read from
  // there and not from the first login.
  const std::size_t before = inbox.size();
  login();
  ASSERT_GE(inbox.size(), before + 2);
  EXPECT_EQ(inbox[before]["cmd"].asInt(), 4000);
  const Json::Value& info = inbox[before + 1];
  ASSERT_EQ(info["cmd"].asInt(), 4006);
  bool same = false;
  for (const Json::Value& p : info["players"]) {
    if (p["uid"].asInt() == uid) same = p["face"][0] == cards["face"][0] && p["betting"].asInt() == 1;
  }
  EXPECT_TRUE(same) << "the player finds his seat and his cards";
}

// The name function knows two venues. A third value would also be called Crazy, and GoogleTest
// does not accept two tests of the same name; crazy() would need a look as well.
INSTANTIATE_TEST_SUITE_P(Games, NiuNiuRoomTest, ::testing::Values(1, 18),
                         [](const auto& info) { return info.param == 1 ? "NiuNiu" : "Crazy"; });

}  // namespace
}  // namespace practice::niuniu
