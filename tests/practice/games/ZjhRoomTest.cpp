#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "practice/accounts/AccountStore.h"
#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Venues.h"
#include "practice/games/zjh/ZjhRoom.h"
#include "tests/practice/support/RoomFixture.h"

namespace practice::zjh {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kGold = 100'000;

/// One player at a practice ZJH venue, the room driven directly with exact messages and times.
class ZjhRoomTest : public test::RoomFixture<ZjhRoom> {
 protected:
  ZjhRoomTest() : RoomFixture("zjh-room", kGold, 120s) {
    room = std::make_unique<ZjhRoom>(*findVenue(5), sessions, *wallet, 7);
  }

  Json::Value message(int cmd) {
    Json::Value m(Json::objectValue);
    m["cmd"] = cmd;
    return m;
  }
  void send(const Json::Value& m, ConnectionId from = 1) { keep(room->received(from, m, now)); }
  void login(ConnectionId on = 1) {
    Json::Value m = message(1001);
    m["uid"] = uid;
    m["skey"] = key;
    m["gtype"] = 1;
    m["vid"] = 101;
    send(m, on);
  }
  void bet(int action, const char* member = nullptr, Json::Int64 value = 0) {
    Json::Value m = message(1004);
    m["action"] = action;
    if (member) m[member] = value;
    send(m);
  }
  bool hears(ConnectionId to) const override { return to == 1 || to == 2; }
  const Table& table() { return *room->tableOf(uid); }
  int64_t tableGold() {
    int64_t sum = table().pot();
    for (int seat = 0; seat < Table::kSeats; ++seat) {
      if (table().uidAt(seat) != 0) sum += table().money(seat);
    }
    return sum;
  }
};

TEST_F(ZjhRoomTest, TheLoginReplyComesFirstThenTheTable) {
  login();
  ASSERT_GE(inbox.size(), 2u);
  EXPECT_EQ(inbox[0]["cmd"].asInt(), 4000);
  EXPECT_EQ(inbox[1]["cmd"].asInt(), 4006);
  EXPECT_GE(inbox[1]["players"].size(), 3u) << "bots keep the player company";
  EXPECT_EQ(inbox[1]["basebet"].asInt64(), 100);
  const Json::Value beat = untilCmd(-1, 4s);
  EXPECT_EQ(beat.size(), 1u) << "a heartbeat is the command alone";
}

TEST_F(ZjhRoomTest, AWholeHandKeepsEveryCoinAndPaysTheWinner) {
  login();
  const int own = inbox[1]["seatid"].asInt();
  send(message(5006));
  untilCmd(4009);
  const int64_t atStart = tableGold();
  EXPECT_EQ(wallet->gold(uid), kGold - 100) << "the ante";
  Json::Value end;
  while (true) {
    const Json::Value m =
        until([](const Json::Value& x) { return x["cmd"].asInt() == 4014 || (x["cmd"].asInt() == 4010); });
    ASSERT_FALSE(m.isNull());
    if (m["cmd"].asInt() == 4014) {
      end = m;
      break;
    }
    EXPECT_EQ(tableGold(), atStart) << "gold moves between players and the pot only";
    if (m["seatid"].asInt() != own) continue;
    if (m["compare_flag"].asInt() == 1) {
      const Json::Value& players = inbox[1]["players"];
      for (const Json::Value& p : players) {
        if (p["seatid"].asInt() != own && table().inHand(p["seatid"].asInt())) {
          Json::Value m2 = message(1004);
          m2["action"] = 2003;
          m2["seatid"] = own;
          m2["target_seatid"] = p["seatid"].asInt();
          send(m2);
          break;
        }
      }
    } else {
      bet(2001);
    }
  }
  EXPECT_EQ(tableGold() - table().pot(), atStart) << "the whole pot went to the winner, no rake";
  EXPECT_EQ(end["total_bet"].asInt64(), table().pot());
  EXPECT_EQ(untilCmd(5002, 1s)["cardinfos"].size(), end["players"].size()) << "the show-down follows at once";
  for (const Json::Value& p : end["players"]) {
    if (p["seatid"].asInt() == own) EXPECT_EQ(p["money"].asInt64(), wallet->gold(uid));
  }
  untilCmd(5005, 7s);
}

TEST_F(ZjhRoomTest, AReadyWhileTheHandEndsTakesPartInTheNext) {
  login();
  const int own = inbox[1]["seatid"].asInt();
  send(message(5006));
  untilCmd(4014);
  // His table is cleared and the ready button shown before the table here is idle again.
  send(message(5006));
  untilCmd(5005, 7s);
  const Json::Value readied = untilCmd(5008, 1s);
  EXPECT_EQ(readied["seatid"].asInt(), own);
  const Json::Value next = untilCmd(4009);
  bool dealt = false;
  for (const Json::Value& seat : next["seatids"]) dealt = dealt || seat.asInt() == own;
  EXPECT_TRUE(dealt) << next;
}

TEST_F(ZjhRoomTest, ATurnLeftToTheClockFolds) {
  login();
  const int own = inbox[1]["seatid"].asInt();
  send(message(5006));
  until([own](const Json::Value& m) { return m["cmd"].asInt() == 4010 && m["seatid"].asInt() == own; });
  const Time turned = now;
  const Json::Value fold =
      until([own](const Json::Value& m) { return m["cmd"].asInt() == 4011 && m["seatid"].asInt() == own; });
  EXPECT_EQ(fold["action"].asInt(), 2005);
  EXPECT_GE(now - turned, std::chrono::seconds(Table::kTurnSeconds));
}

TEST_F(ZjhRoomTest, APlayerWhoComesBackMidHandHasHisSeatAndNoSecondStake) {
  login();
  const int own = inbox[1]["seatid"].asInt();
  send(message(5006));
  untilCmd(4009);
  const int64_t afterAnte = wallet->gold(uid);
  keep(room->left(1, now));
  login(2);
  const Json::Value again = untilCmd(4006, 1s);
  EXPECT_EQ(again["seatid"].asInt(), own);
  EXPECT_EQ(again["state"].asInt(), 1);
  for (const Json::Value& p : again["players"]) {
    if (p["seatid"].asInt() == own) EXPECT_EQ(p["betting"].asInt(), 1);
  }
  EXPECT_EQ(wallet->gold(uid), afterAnte);
}

TEST_F(ZjhRoomTest, AReturnDuringATurnHearsTheTurnAgainAndOneBetweenTurnsFindsNoClock) {
  login();
  send(message(5006));
  const Json::Value turn = untilCmd(4010);
  keep(room->left(1, now));
  const std::size_t from = inbox.size();
  login(2);
  ASSERT_EQ(inbox.size(), from + 3) << "the login reply, the table and the turn";
  EXPECT_EQ(inbox[from + 1]["cmd"].asInt(), 4006);
  EXPECT_EQ(inbox[from + 1]["cur_seat"].asInt(), turn["seatid"].asInt());
  EXPECT_EQ(inbox[from + 2], turn) << "the turn again, with its flags";
  next = inbox.size();

  untilCmd(4011);  // a move, and the pause after it
  keep(room->left(2, now));
  const std::size_t at = inbox.size();
  login(1);
  ASSERT_EQ(inbox.size(), at + 2) << "no turn to give";
  EXPECT_EQ(inbox[at + 1]["cmd"].asInt(), 4006);
  EXPECT_EQ(inbox[at + 1]["state"].asInt(), 1);
  EXPECT_EQ(inbox[at + 1]["cur_seat"].asInt(), -1) << "the move just made has no clock left to run";
}

TEST_F(ZjhRoomTest, ALookShowsTheOwnCardsAndGivesTheTurnAgain) {
  login();
  const int own = inbox[1]["seatid"].asInt();
  send(message(5006));
  until([own](const Json::Value& m) { return m["cmd"].asInt() == 4010 && m["seatid"].asInt() == own; });
  bet(2004);
  const Json::Value cards = untilCmd(4012, 1s);
  EXPECT_EQ(cards["holes"].size(), 3u);
  EXPECT_GE(cards["card_type"].asInt(), 1);
  EXPECT_EQ(untilCmd(4010, 1s)["see_flag"].asInt(), 0) << "his turn again, with nothing left to look at";
  bet(2002, "raise_bet", 150);
  EXPECT_EQ(untilCmd(4013, 1s)["cmd"].asInt(), 4013) << "150 is no chip of the table";
  EXPECT_EQ(untilCmd(4010, 1s)["seatid"].asInt(), own);
}

TEST_F(ZjhRoomTest, ChangingTablesRebuildsTheRoomAtAnotherTable) {
  login();
  std::set<int> before;
  for (const Json::Value& p : inbox[1]["players"]) before.insert(p["uid"].asInt());
  send(message(1007));
  const Json::Value moved = untilCmd(4004, 1s);
  EXPECT_EQ(moved["type"].asInt(), 2);
  const Json::Value there = untilCmd(4006, 1s);
  for (const Json::Value& p : there["players"]) {
    if (p["uid"].asInt() != uid) EXPECT_FALSE(before.count(p["uid"].asInt())) << "the same company";
  }
}

}  // namespace
}  // namespace practice::zjh
