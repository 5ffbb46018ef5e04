/*
 * Drives the lottery room with no network and no real clock: a test passes in a client's message
 * or a point in time and checks the outbox that comes back. The login ties a connection number to
 * an account, so later requests on that number carry no uid. Within a test the times are rising
 * offsets from one start, with 55 s of betting and 5 s of settlement per round. Gold is compared
 * with the wallet as well as with the messages, so a reply that disagrees with the balance fails.
 * Card ranking and pay-outs are tested as plain functions.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "practice/games/lottery/LotteryRoom.h"

namespace practice {
namespace {

using namespace std::chrono_literals;

// The high hex digit of a card is its suit, the low one its rank from 1 (ace) to 13 (king). The
// ace ends a straight on either side, so A-2-3 and Q-K-A both count, but it does not join the two
// ends: 0x0d, 0x11, 0x22 is K-A-2 and stays a high card. The cards need not be sorted, as 0x0c,
// 0x11, 0x3d (Q, A, K) shows.
TEST(LotteryTypes, ThreeCardsOfEachType) {
  struct Row {
    std::array<int, 3> cards;
    LotteryType type;
  } rows[] = {
      {{0x05, 0x15, 0x35}, LotteryType::Leopard},       {{0x23, 0x24, 0x25}, LotteryType::StraightFlush},
      {{0x01, 0x0c, 0x0d}, LotteryType::StraightFlush}, {{0x12, 0x17, 0x1b}, LotteryType::Flush},
      {{0x01, 0x12, 0x23}, LotteryType::Straight},      {{0x0c, 0x11, 0x3d}, LotteryType::Straight},
      {{0x09, 0x29, 0x13}, LotteryType::Pair},          {{0x02, 0x15, 0x3b}, LotteryType::HighCard},
      {{0x0d, 0x11, 0x22}, LotteryType::HighCard},
  };
  for (const Row& r : rows) EXPECT_EQ(lotteryTypeOf(r.cards), r.type) << r.cards[0] << " " << r.cards[1];
}

struct LotteryGame : testing::Test {
  Time start{1'700'000'000'000};
  // The process id in the name keeps test processes running at the same time from sharing one
  // database.
  AccountStore accounts{std::filesystem::temp_directory_path() / ("lottery-" + std::to_string(getpid()) + ".sqlite")};
  Sessions sessions{std::chrono::hours(1)};
  Wallet wallet{accounts};
  // Members are built in the order of declaration: the wallet takes accounts, the room takes
  // sessions and the wallet, so the room has to stay last.
  LotteryRoom room{sessions, wallet, 7};
  // The name must be put together exactly as for accounts above, or the file stays behind and a
  // later process with the same id starts with old accounts in it.
  ~LotteryGame() override {
    std::filesystem::remove(std::filesystem::temp_directory_path() /
                            ("lottery-" + std::to_string(getpid()) + ".sqlite"));
  }

  /// A player with 100,000 gold.
  Account richPlayer() {
    Account rich;
    rich.money = 100'000;
    return accounts.create(rich, "secret123");
  }
  static Json::Value login(int uid, const std::string& skey) {
    Json::Value message(Json::objectValue);
    message["cmd"] = 10000;
    message["uid"] = uid;
    message["vid"] = 101;
    message["skey"] = skey;
    return message;
  }
};

TEST_F(LotteryGame, ALiveSessionLogsInAndGetsTheTableAForeignOneIsRefused) {
  Account account = accounts.create(Account{}, "secret123");
  const std::string skey = sessions.open(account.uid, start);
  // A wrong key gets one message with ret 1 and nothing of the table, hence the exact size here
  // and the "at least two" for the good login.
  Outbox refused = room.received(1, login(account.uid, "nope"), start);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].message["ret"].asInt(), 1);
  Outbox in = room.received(2, login(account.uid, skey), start);
  ASSERT_GE(in.size(), 2u);
  EXPECT_EQ(in[0].message["ret"].asInt(), 0);
  EXPECT_EQ(in[1].message["cmd"].asInt(), 10002);
  EXPECT_EQ(in[1].message["state"].asInt(), 1);
  // cd is the number of seconds left in the present state; at the login the whole betting time is
  // still ahead.
  EXPECT_EQ(in[1].message["cd"].asInt(), 55);
  EXPECT_EQ(in[1].message["betinfos"].size(), 6u);
}

TEST_F(LotteryGame, EveryMinuteFiftyFiveSecondsOfBettingThenADrawAndFiveOfSettlement) {
  Account account = accounts.create(Account{}, "secret123");
  room.received(1, login(account.uid, sessions.open(account.uid, start)), start);
  auto commands = [](const Outbox& out) {
    std::vector<int> seen;
    // The regulars' bets come every ten seconds besides.
    for (const Outgoing& message : out) {
      if (message.message["cmd"].asInt() != 10005) seen.push_back(message.message["cmd"].asInt());
    }
    return seen;
  };
  // One leap of 54 s brings a single -1, so a late call does not make up for the beats it skipped.
  EXPECT_EQ(commands(room.advance(start + 54s)), (std::vector<int>{-1}));
  Outbox draw = room.advance(start + 55s);
  // The state change comes before the result of the draw. The lines below index both entries, so a
  // wrong list has to end the test here.
  ASSERT_EQ(commands(draw), (std::vector<int>{10006, 10011}));
  EXPECT_EQ(draw[0].message["state"].asInt(), 0);
  EXPECT_EQ(draw[0].message["cd"].asInt(), 5);
  const int type = draw[1].message["cardinfos"]["cardtype"].asInt();
  EXPECT_GE(type, 1);
  EXPECT_LE(type, 6);
  Outbox next = room.advance(start + 60s);
  ASSERT_EQ(next.front().message["cmd"].asInt(), 10006);
  EXPECT_EQ(next.front().message["state"].asInt(), 1);
  EXPECT_EQ(next.front().message["cd"].asInt(), 55);
}

// Stakes are indexed by type, strongest first: 0 is the leopard, 1 the straight flush, 4 the pair,
// 5 the high card. A pair pays 3 times (1,000 gives 3,000), a straight flush 100 times (5,000
// gives 500,000). A stake on a type that was not drawn pays 0.
TEST(LotteryPayouts, TheDrawnTypePaysItsMultipleTheLeopardAShareOfTheJackpot) {
  struct Row {
    LotteryStakes stakes;
    LotteryType drawn;
    // What all players together staked on the leopard, which divides the jackpot's share: 200,000
    // * 1,000 / 4,000 = 50,000. The rows with another type drawn leave it 0, so it must not be
    // divided by there.
    int64_t allLeopard;
    int64_t paid;
  } rows[] = {
      {{0, 0, 0, 0, 1'000, 0}, LotteryType::Pair, 0, 3'000},
      {{0, 0, 0, 0, 1'000, 0}, LotteryType::HighCard, 0, 0},
      {{0, 5'000, 0, 0, 0, 0}, LotteryType::StraightFlush, 0, 500'000},
      // 20% of a jackpot of 1,000,000, a quarter of the leopard stakes.
      {{1'000, 0, 0, 0, 0, 0}, LotteryType::Leopard, 4'000, 50'000},
      {{0, 0, 0, 0, 0, 0}, LotteryType::Leopard, 4'000, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(lotteryPayout(r.stakes, r.drawn, 1'000'000, r.allLeopard), r.paid);
}

// Keys are optional: an empty list gives the bare command, as for 10009 and 10016. No uid is set,
// so the room must know the player by his connection.
Json::Value request(int cmd, std::initializer_list<std::pair<const char*, int>> keys) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  for (const auto& [key, value] : keys) message[key] = value;
  return message;
}

TEST_F(LotteryGame, AStakeIsPaidAtOnceAndTheDrawPaysItBack) {
  Account account = richPlayer();
  const int64_t before = wallet.gold(account.uid);
  room.received(1, login(account.uid, sessions.open(account.uid, start)), start);
  Outbox bet = room.received(1, request(10003, {{"betid", 5}, {"money", 5'000}}), start + 1s);
  ASSERT_FALSE(bet.empty());
  EXPECT_EQ(bet[0].message["res"].asInt(), 0);
  EXPECT_EQ(bet[0].message["money"].asInt(), 5'000);
  EXPECT_EQ(bet[0].message["hasmoney"].asInt64(), before - 5'000);
  // A repeat's empty bet ids are taken and change nothing.
  Outbox zero = room.received(1, request(10003, {{"betid", 0}, {"money", 0}}), start + 2s);
  EXPECT_EQ(zero[0].message["res"].asInt(), 0);
  EXPECT_EQ(wallet.gold(account.uid), before - 5'000);
  Outbox draw = room.advance(start + 55s);
  // Points into draw, which therefore has to stay alive and unchanged while the result is read.
  const Json::Value* result = nullptr;
  for (const Outgoing& message : draw) {
    if (message.message["cmd"].asInt() == 10011) result = &message.message;
  }
  ASSERT_NE(result, nullptr);
  EXPECT_EQ((*result)["res"].asInt(), 0);
  // The win is already in the wallet when the result is built: before - 5,000 without a win,
  // before again with one.
  EXPECT_EQ((*result)["hasmoney"].asInt64(), wallet.gold(account.uid));
  EXPECT_EQ((*result)["lastBetMoneys"][5].asInt(), 5'000);
  // Bet id 5 is card type 6, as ids count from 0 and types from 1. The high card pays once the
  // stake, so either draw has an exact expected win and the test does not depend on which comes.
  const bool highCard = (*result)["cardinfos"]["cardtype"].asInt() == 6;
  EXPECT_EQ((*result)["winmoney"].asInt64(), highCard ? 5'000 : 0);
  // Settling: no bets.
  Outbox late = room.received(1, request(10003, {{"betid", 5}, {"money", 1'000}}), start + 56s);
  EXPECT_EQ(late[0].message["res"].asInt(), 1);
  EXPECT_FALSE(late[0].message["alertStr"].asString().empty());
}

TEST_F(LotteryGame, AutoFollowStakesTheLastRoundAgainForTheRoundsChosen) {
  Account account = richPlayer();
  room.received(1, login(account.uid, sessions.open(account.uid, start)), start);
  // With no earlier round to repeat, following is refused.
  Outbox none = room.received(1, request(10007, {{"betcount", 5}}), start + 1s);
  EXPECT_EQ(none[0].message["res"].asInt(), 1);
  room.received(1, request(10003, {{"betid", 4}, {"money", 1'000}}), start + 2s);
  room.advance(start + 55s);
  // Started while settling, it stakes from the next round on.
  Outbox follow = room.received(1, request(10007, {{"betcount", 3}}), start + 57s);
  ASSERT_EQ(follow[0].message["res"].asInt(), 0);
  EXPECT_EQ(follow[0].message["betcount"].asInt(), 3);
  // Read after the draw at 55 s, so a win of the first round is already included and just the
  // repeated stake can change it.
  const int64_t before = wallet.gold(account.uid);
  room.advance(start + 60s);
  EXPECT_EQ(wallet.gold(account.uid), before - 1'000);
  Outbox state = room.received(1, request(10016, {}), start + 61s);
  // Three rounds were asked for and the one begun at 60 s has used the first, which leaves two.
  // The follow state is the second message because the table comes first.
  EXPECT_EQ(state[1].message["betcount"].asInt(), 2);
  EXPECT_EQ(state[1].message["lastBetMoneys"][4].asInt(), 1'000);
  // Cancelling leaves the stake of the running round in place. Its draw at 115 s may still pay, so
  // the gold is read after that draw and must then stay the same when the round at 120 s begins.
  room.received(1, request(10009, {}), start + 62s);
  room.advance(start + 115s);
  const int64_t afterDraw = wallet.gold(account.uid);
  room.advance(start + 120s);
  EXPECT_EQ(wallet.gold(account.uid), afterDraw);
}

TEST_F(LotteryGame, AnAutoFollowStoppedForShortGoldIsAlsoCancelledForTheClient) {
  Account account = richPlayer();
  room.received(1, login(account.uid, sessions.open(account.uid, start)), start);
  room.received(1, request(10003, {{"betid", 4}, {"money", 1'000}}), start + 2s);
  room.advance(start + 55s);
  ASSERT_EQ(room.received(1, request(10007, {{"betcount", 3}}), start + 57s)[0].message["res"].asInt(), 0);
  // Leaves exactly 5,000 whatever the draw paid. That would still cover the stake of 1,000, so the
  // stop expected below does not come from the stake being larger than the balance.
  wallet.pay(account.uid, wallet.gold(account.uid) - 5'000);
  std::vector<std::pair<int, int>> answers;  // cmd, res
  for (const Outgoing& message : room.advance(start + 60s)) {
    const int cmd = message.message["cmd"].asInt();
    // Keeps what is addressed to this connection and drops the round's other messages, so the
    // order of the two answers can be compared exactly.
    if (message.to == 1 && (cmd == 10008 || cmd == 10010)) answers.push_back({cmd, message.message["res"].asInt()});
  }
  // The refusal's text for the toast, then the cancel that unlocks the client's areas.
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{10008, 1}, {10010, 0}}));
  EXPECT_EQ(room.received(1, request(10016, {}), start + 61s)[1].message["betcount"].asInt(), 0);
  EXPECT_EQ(wallet.gold(account.uid), 5'000);
}

TEST_F(LotteryGame, AskedForItsStateAWindowGetsTheTableFirst) {
  Account account = accounts.create(Account{}, "secret123");
  room.received(1, login(account.uid, sessions.open(account.uid, start)), start);
  Outbox state = room.received(1, request(10016, {}), start + 3s);
  ASSERT_EQ(state.size(), 2u);
  EXPECT_EQ(state[0].message["cmd"].asInt(), 10002);
  // Area 1 is the straight flush; the multiple told to the client agrees with the 100 times that
  // lotteryPayout pays.
  EXPECT_EQ(state[0].message["betinfos"][1]["fanbei"].asInt(), 100);
  EXPECT_EQ(state[1].message["cmd"].asInt(), 10017);
}

}  // namespace
}  // namespace practice
