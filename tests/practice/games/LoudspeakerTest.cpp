/*
 * Tests the loudspeaker service end to end: each listener is a real loopback connection to the
 * fixture's server, which moves on only when a listener's pump calls step. Time is the fixture's
 * clock, so a test advances it by a heartbeat period and then awaits the beat. What arrives is
 * kept per listener until awaited, so messages of other commands may come in between. Tests first
 * await the heartbeat that follows a login, which proves that the server has taken the login
 * before they act on it. Gold and purchases are changed directly in the server or by a payment
 * request over HTTP.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "practice/base/HouseRules.h"
#include "practice/games/lottery/LotteryRoom.h"
#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

using namespace std::chrono_literals;

/// A player's loudspeaker connection, speaking the frames the client speaks.
class Listener {
 public:
  // Step has to drive the server, as nothing else does while a listener waits. The scramble byte
  // must be the one the server was deployed with, since it is used for frames in both directions.
  Listener(std::function<void()> step, uint16_t port, uint8_t scramble)
      : step_(std::move(step)), socket_(port), scramble_(scramble) {}

  void send(const Json::Value& message) { socket_.send(clientFrame(message, scramble_)); }
  // Goes around clientFrame, so a test can send bytes that are no proper frame.
  void sendRaw(std::string_view bytes) { socket_.send(bytes); }
  void login(const Sender& sender) {
    Json::Value message;
    message["cmd"] = 1001;
    message["uid"] = sender.uid;
    message["vid"] = 101;
    message["gtype"] = 4;
    message["name"] = "";
    message["skey"] = sender.session;
    message["ver"] = "2.5.0";
    send(message);
  }
  /// Polls once and keeps what has arrived.
  void pump() {
    step_();
    socket_.collect();
    while (auto message = takeFrame(socket_.received(), scramble_)) messages.push_back(*message);
  }
  /// The first message with that command, polling until it comes.
  Json::Value await(int cmd) {
    for (int turn = 0; turn < 100'000; ++turn) {
      for (size_t i = 0; i < messages.size(); ++i) {
        if (messages[i]["cmd"].asInt() != cmd) continue;
        Json::Value found = messages[i];
        messages.erase(messages.begin() + static_cast<long>(i));
        return found;
      }
      pump();
    }
    return Json::Value();
  }
  bool closed() const { return socket_.closed(); }
  // Goes on pumping, so messages sent just before the close are still kept. False means that the
  // connection was still open after the last turn.
  bool awaitClose() {
    for (int turn = 0; turn < 100'000 && !socket_.closed(); ++turn) pump();
    return socket_.closed();
  }

  std::vector<Json::Value> messages;

 private:
  std::function<void()> step_;
  Loopback socket_;
  uint8_t scramble_;
};

class PracticeLoudspeaker : public PracticeFixture {
 protected:
  std::unique_ptr<Listener> connect() {
    // The step captures the fixture, so a listener must not outlive its test.
    return std::make_unique<Listener>([this] { step(); }, server->endpoints().socketPort(rules::kLoudspeakerEndpoint),
                                      deployment.scramble);
  }
};

TEST_F(PracticeLoudspeaker, TheHeartbeatComesEveryFiveSecondsWithThePlayersGold) {
  Sender player = senderOf(registerGuest());
  auto listener = connect();
  listener->login(player);
  Json::Value first = listener->await(-1);
  ASSERT_TRUE(first.isObject()) << "a heartbeat right after the login";
  EXPECT_EQ(first["m"].asInt64(), rules::kStartingGold);
  // p_s appears in a heartbeat just when there is a purchase to tell.
  EXPECT_FALSE(first.isMember("p_s"));
  auto* lottery = dynamic_cast<LotteryRoom*>(server->game(rules::kLotteryEndpoint));
  ASSERT_NE(lottery, nullptr);
  EXPECT_GT(lottery->jackpot(), 0);
  EXPECT_EQ(first["sscreward"].asInt64(), lottery->jackpot()) << "the rooms' lottery buttons show the jackpot";

  std::vector<Time> beats;
  Time start = clock.now();
  // Thirty seconds at one beat in five give six, at 5, 10, 15, 20, 25 and 30 s. The steps of 0.1 s
  // fit the period evenly, so each beat can be compared exactly instead of within a margin.
  for (int tenth = 0; tenth < 300; ++tenth) {  // 30 s in steps of 0.1 s
    clock.advance(100ms);
    listener->pump();
    for (const auto& message : listener->messages) {
      if (message["cmd"].asInt() == -1) beats.push_back(clock.now() - start);
    }
    // Without this the next step would count the same beat again.
    listener->messages.clear();
  }
  ASSERT_EQ(beats.size(), 6u);
  for (size_t i = 0; i < beats.size(); ++i) EXPECT_EQ(beats[i], rules::kHeartbeatPeriod * static_cast<int>(i + 1));
  EXPECT_LT(rules::kHeartbeatPeriod, 8s) << "the client counts 8 s of silence as a lost server";

  server->wallet().credit(player.uid, 123);
  // The credit and the note are separate: the first moves m by 123, the second sets p_s and
  // carries its pay point 2 into p_g.
  server->loudspeaker().notePurchase(player.uid, 2, "");
  clock.advance(rules::kHeartbeatPeriod);
  Json::Value paid = listener->await(-1);
  EXPECT_EQ(paid["m"].asInt64(), rules::kStartingGold + 123);
  EXPECT_EQ(paid["p_s"].asInt(), 1);
  EXPECT_EQ(paid["p_g"].asInt(), 2);
  clock.advance(rules::kHeartbeatPeriod);
  EXPECT_FALSE(listener->await(-1).isMember("p_s")) << "a purchase is told once";
}

TEST_F(PracticeLoudspeaker, ALineIsPaidForAndEverybodySeesIt) {
  Sender alice = senderOf(registerGuest());
  Sender bob = senderOf(registerGuest());
  auto aliceLine = connect();
  auto bobLine = connect();
  aliceLine->login(alice);
  bobLine->login(bob);
  ASSERT_TRUE(aliceLine->await(-1).isObject());
  // Bob has to be logged in before the line is sent, or he could miss it.
  ASSERT_TRUE(bobLine->await(-1).isObject());

  Json::Value line;
  line["cmd"] = 1002;
  line["uid"] = alice.uid;
  line["str"] = "大家好 🎺";
  aliceLine->send(line);
  Json::Value sent = aliceLine->await(4004);
  // The sender alone is checked for 4004, his new balance; the line itself goes out as 4003.
  EXPECT_EQ(sent["money"].asInt64(), rules::kStartingGold - rules::kLoudspeakerPrice);
  Json::Value heard = bobLine->await(4003);
  EXPECT_EQ(heard["str"].asString(), "大家好 🎺");
  EXPECT_FALSE(heard["name"].asString().empty());
  EXPECT_TRUE(aliceLine->await(4003).isObject()) << "the sender sees his own line too";

  // Takes all the gold, so the price cannot be met. The second line must then be answered with a
  // text and leave the balance at 0, not below.
  ASSERT_TRUE(server->wallet().pay(alice.uid, server->wallet().gold(alice.uid)));
  aliceLine->send(line);
  EXPECT_FALSE(aliceLine->await(8001)["alertStr"].asString().empty()) << "no gold, no line";
  EXPECT_EQ(server->wallet().gold(alice.uid), 0);
}

TEST_F(PracticeLoudspeaker, ANewerConnectionOfTheAccountSendsTheOlderAway) {
  Json::Value guest = registerGuest()["data"];
  // Built by hand because the user name and password from the same answer are needed for the
  // second login below.
  Sender first{"2.5.0", guest["skey"].asString(), guest["uid"].asInt()};
  auto older = connect();
  older->login(first);
  ASSERT_TRUE(older->await(-1).isObject());

  Sender second = senderOf(login(guest["user"].asString(), guest["password"].asString()));
  auto newer = connect();
  newer->login(second);
  ASSERT_TRUE(newer->await(-1).isObject());
  // The older connection is told why before it is closed, so the message has to be awaited first.
  Json::Value kick = older->await(4002);
  EXPECT_EQ(kick["err"].asInt(), 505);
  EXPECT_TRUE(older->awaitClose());
  EXPECT_FALSE(newer->closed());
}

TEST_F(PracticeLoudspeaker, AStaleKeyOrABrokenFrameClosesTheConnection) {
  Sender player = senderOf(registerGuest());
  // Everything but the session stays valid, so the close can be put down to the key.
  Sender forged = player;
  forged.session = "00000000000000000000000000000000";
  auto stranger = connect();
  stranger->login(forged);
  EXPECT_TRUE(stranger->awaitClose());

  auto broken = connect();
  broken->login(player);
  ASSERT_TRUE(broken->await(-1).isObject());
  Json::Value garbage;  // not an object: dropped, the connection stays
  broken->send(garbage);
  clock.advance(rules::kHeartbeatPeriod);
  EXPECT_TRUE(broken->await(-1).isObject());
  EXPECT_FALSE(broken->closed());
  // The explicit length 4 is needed because the bytes contain zeros; without it the string would
  // end after the first byte. Read with the low byte first they say 1 + 65,536. No body follows,
  // so the server has to close on the announced length alone.
  broken->sendRaw(std::string("\x01\x00\x01\x00", 4));  // 65,537 bytes announced
  EXPECT_TRUE(broken->awaitClose());
}

TEST_F(PracticeLoudspeaker, ATestPaymentCreditsItsGoodsOnceAndTheNextHeartbeatSaysSoOnce) {
  Sender player = senderOf(registerGuest());
  auto listener = connect();
  listener->login(player);
  ASSERT_TRUE(listener->await(-1).isObject());

  // A refusal is also an HTTP 200; just ret in the body tells them apart, 0 for credited and 1 for
  // refused.
  auto pay = [&](int payer, int goods, const std::string& trade, const std::string& status = "TRADE_SUCCESS") {
    HttpResult result = http("GET", testPayTarget(payer, goods, trade, status));
    EXPECT_EQ(result.status, 200);
    return parseJson(result.body)["ret"].asInt();
  };
  EXPECT_EQ(pay(player.uid, 101, "1700000003"), 0);
  EXPECT_EQ(server->wallet().gold(player.uid), rules::kStartingGold + 60'000);
  struct Refusal {
    const char* what;
    int payer;
    int goods;
    const char* trade;
    const char* status;
  };
  // Each row breaks one rule. The last three use new trade numbers, so they cannot be refused
  // merely as repeats of the first payment.
  const Refusal refusals[] = {
      {"the same trade again", player.uid, 101, "1700000003", "TRADE_SUCCESS"},
      {"a trade that did not succeed", player.uid, 101, "1700000009", "TRADE_FAIL"},
      {"unknown goods", player.uid, 999, "1700000010", "TRADE_SUCCESS"},
      {"an unknown payer", 42, 101, "1700000011", "TRADE_SUCCESS"},
  };
  for (const auto& row : refusals) EXPECT_EQ(pay(row.payer, row.goods, row.trade, row.status), 1) << row.what;
  EXPECT_EQ(server->wallet().gold(player.uid), rules::kStartingGold + 60'000) << "credited once";

  // The gold was credited at once, but the client learns of it from the next beat. The four
  // refusals must not have added a notice of their own.
  clock.advance(rules::kHeartbeatPeriod);
  Json::Value told = listener->await(-1);
  EXPECT_EQ(told["p_s"].asInt(), 1);
  EXPECT_EQ(told["p_g"].asInt(), 1);
  EXPECT_EQ(told["m"].asInt64(), rules::kStartingGold + 60'000);
  EXPECT_FALSE(told["p_t"].asString().empty());
  clock.advance(rules::kHeartbeatPeriod);
  EXPECT_FALSE(listener->await(-1).isMember("p_s")) << "told once";

  EXPECT_EQ(pay(player.uid, 302, "1700000020"), 0);
  clock.advance(rules::kHeartbeatPeriod);
  EXPECT_EQ(listener->await(-1)["p_g"].asInt(), 2) << "the novice pack has a pay point of its own";

  // A payer who is not logged in has no purchase in progress.
  Sender gone = senderOf(registerGuest());
  // One second past the idle limit ends the session, so goods and a trade number that are
  // otherwise fine are refused.
  clock.advance(rules::kSessionIdle + 1s);
  EXPECT_EQ(pay(gone.uid, 101, "1700000030"), 1);
}

TEST_F(PracticeLoudspeaker, CuttingOnePlayerLeavesTheOthersConnected) {
  Sender cut = senderOf(registerGuest());
  Sender kept = senderOf(registerGuest());
  auto first = connect();
  first->login(cut);
  auto second = connect();
  second->login(kept);
  ASSERT_TRUE(first->await(-1).isObject());
  ASSERT_TRUE(second->await(-1).isObject());
  server->cutSockets(cut.uid);
  EXPECT_TRUE(first->awaitClose());
  // The beat of the login has been used up above, so the next one must have been sent after the
  // cut and shows that the second player is still served.
  clock.advance(rules::kHeartbeatPeriod);
  EXPECT_TRUE(second->await(-1).isObject());
  EXPECT_FALSE(second->closed());
}

}  // namespace
}  // namespace practice::test
