#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "net/socket/CCTcpResponse.h"
#include "net/socket/MyTcpClient.h"
#include "net/socket/Scramble.h"
#include "practice/base/HouseRules.h"
#include "practice/server/Server.h"
#include "tests/support/Harness.h"
#include "tests/support/ScriptedPeer.h"

namespace harness {
namespace {

std::string frameOf(std::string body) {
  xorfunc(body);
  const auto size = static_cast<uint32_t>(body.size());
  return std::string{static_cast<char>(size), static_cast<char>(size >> 8), static_cast<char>(size >> 16),
                     static_cast<char>(size >> 24)} +
         body;
}

/// What the client has queued for the main thread, as types; message bodies unscrambled into `bodies`.
std::vector<int> taken(net::SocketClient& client, std::vector<std::string>& bodies) {
  std::vector<int> types;
  while (std::unique_ptr<CCTcpResponse> response{client.get()}) {
    types.push_back(response->type);
    if (response->type == CCTcpResponse::Message) {
      xorfunc(response->data);
      bodies.push_back(response->data);
    }
  }
  return types;
}

TEST(SocketStepping, TheClockWaitsForTheWriteTheServerAndTheReadSoTheAnswerIsInTheNextFrame) {
  Harness harness;
  practice::Server& server = *harness.server();
  const practice::Account player = server.accounts().create({}, "");
  const std::string key = server.sessions().open(player.uid, practice::Time(engine::Clock::epochMillis()));

  net::SocketClient& loudspeaker = *MyTcpClient::getInstance();
  loudspeaker.init();
  loudspeaker.set_host_port("127.0.0.1", server.endpoints().socketPort(practice::rules::kLoudspeakerEndpoint));
  loudspeaker.connect();
  harness.step();
  std::vector<std::string> bodies;
  ASSERT_EQ(taken(loudspeaker, bodies), std::vector<int>{CCTcpResponse::Connected});

  std::string login = frameOf(R"({"cmd":1001,"uid":)" + std::to_string(player.uid) + R"(,"skey":")" + key + R"("})");
  loudspeaker.send_data(login);
  harness.step();
  // Written, answered and read before the clock moved: the heartbeat and the announcement are there already. The
  // write's report and the reads come from two threads, so their order is not fixed.
  std::vector<int> types = taken(loudspeaker, bodies);
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types, (std::vector<int>{CCTcpResponse::Sent, CCTcpResponse::Message, CCTcpResponse::Message}));
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_NE(bodies[0].find("-1"), std::string::npos) << bodies[0];
  EXPECT_EQ(loudspeaker.busyWith(), "");
}

TEST(SocketStepping, AConnectionTheServerClosesIsLostBeforeTheClockMoves) {
  Harness harness;
  practice::Server& server = *harness.server();
  net::SocketClient& loudspeaker = *MyTcpClient::getInstance();
  loudspeaker.init();
  loudspeaker.set_host_port("127.0.0.1", server.endpoints().socketPort(practice::rules::kLoudspeakerEndpoint));
  std::vector<std::string> bodies;
  // Several rounds, since the end of the stream is news without a byte to read: an unheld clock would often
  // move on before the reading thread woke to it.
  for (int round = 0; round < 20; ++round) {
    loudspeaker.connect();
    harness.step();
    ASSERT_EQ(taken(loudspeaker, bodies), std::vector<int>{CCTcpResponse::Connected}) << round;
    server.cutSockets();
    harness.step();
    ASSERT_EQ(taken(loudspeaker, bodies), std::vector<int>{CCTcpResponse::Disconnected}) << round;
  }
}

TEST(SocketStepping, APauseBetweenAttemptsLetsTheClockGoUntilItIsOver) {
  Harness harness;
  support::ScriptedPeer refusing(support::ScriptedPeer::Start::Refusing);
  net::SocketClient& loudspeaker = *MyTcpClient::getInstance();
  loudspeaker.init();
  loudspeaker.set_host_port("127.0.0.1", refusing.port());
  loudspeaker.connect();
  // The first attempt fails at once; then the request waits 2 s of clock, which is no work.
  harness.quiet().settle();
  EXPECT_EQ(loudspeaker.busyWith(), "");
  engine::Clock::advance(2);
  EXPECT_EQ(loudspeaker.busyWith(), "loudspeaker socket: 1 request in hand")
      << "once the pause is over the clock waits for the next attempt, however late its thread wakes";
  // Four attempts with three pauses between: the failure comes 6 s after the connect, to the frame.
  std::vector<std::string> bodies;
  harness.run(3.9);
  EXPECT_EQ(taken(loudspeaker, bodies), std::vector<int>{});
  EXPECT_TRUE(harness.runUntil([&] { return !taken(loudspeaker, bodies).empty(); }, 0.15));
}

}  // namespace
}  // namespace harness
