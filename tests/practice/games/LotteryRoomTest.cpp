#include <gtest/gtest.h>

#include <chrono>

#include "practice/games/lottery/LotteryRoom.h"

namespace practice {
namespace {

using namespace std::chrono_literals;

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
  AccountStore accounts{std::filesystem::temp_directory_path() / ("lottery-" + std::to_string(getpid()) + ".sqlite")};
  Sessions sessions{std::chrono::hours(1)};
  Wallet wallet{accounts};
  LotteryRoom room{sessions, wallet, 7};
  ~LotteryGame() override {
    std::filesystem::remove(std::filesystem::temp_directory_path() /
                            ("lottery-" + std::to_string(getpid()) + ".sqlite"));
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
  Outbox refused = room.received(1, login(account.uid, "nope"), start);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].message["ret"].asInt(), 1);
  Outbox in = room.received(2, login(account.uid, skey), start);
  ASSERT_GE(in.size(), 2u);
  EXPECT_EQ(in[0].message["ret"].asInt(), 0);
  EXPECT_EQ(in[1].message["cmd"].asInt(), 10002);
  EXPECT_EQ(in[1].message["state"].asInt(), 1);
  EXPECT_EQ(in[1].message["cd"].asInt(), 55);
  EXPECT_EQ(in[1].message["betinfos"].size(), 6u);
}

TEST_F(LotteryGame, EveryMinuteFiftyFiveSecondsOfBettingThenADrawAndFiveOfSettlement) {
  Account account = accounts.create(Account{}, "secret123");
  room.received(1, login(account.uid, sessions.open(account.uid, start)), start);
  auto commands = [](const Outbox& out) {
    std::vector<int> seen;
    for (const Outgoing& message : out) seen.push_back(message.message["cmd"].asInt());
    return seen;
  };
  EXPECT_EQ(commands(room.advance(start + 54s)), (std::vector<int>{-1}));
  Outbox draw = room.advance(start + 55s);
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

}  // namespace
}  // namespace practice
