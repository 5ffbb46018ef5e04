#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "net/CoreSettings.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/LotteryTcpClient.h"
#include "net/socket/MyTcpClient.h"
#include "tests/Classes/net/socket/SocketProbe.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/support/ScriptedPeer.h"

namespace {

using support::ScriptedPeer;

template <typename Client>
concept CanBackOffAndPop = requires(Client client) {
  client.connect(true);
  client.pop_response();
};
static_assert(CanBackOffAndPop<CCTcpClient>);
static_assert(!CanBackOffAndPop<MyTcpClient> && !CanBackOffAndPop<LotteryTcpClient>);

// While it lives, time moves only when the test moves it.
struct SteppedClock {
  SteppedClock() { engine::Clock::useSteppedTime(); }
  ~SteppedClock() { engine::Clock::useSystemTime(); }
};

// Connects the client to the peer; the peer's side of the connection.
std::optional<ScriptedPeer::Link> connected(net::SocketClient& client, ScriptedPeer& peer) {
  client.init();
  client.set_host_port("127.0.0.1", peer.port());
  client.connect();
  auto link = peer.accept();
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Connected);
  return link;
}

// Moves the clock on until the client answers; how far it had to move.
double clockUntilAnswer(net::SocketClient& client, int& type) {
  double moved = 0;
  while (moved < 60) {
    if (auto response = probe::next(client, 0.002)) {
      type = response->type;
      return moved;
    }
    engine::Clock::advance(0.25);
    moved += 0.25;
  }
  type = -100;
  return moved;
}

TEST(SocketPolicies, PlainConnectsRetryAtOnceTheOthersWaitOnTheClock) {
  ScriptedPeer refusing(ScriptedPeer::Start::Refusing);
  CCTcpClient room;
  LotteryTcpClient lottery;
  MyTcpClient loudspeaker;
  SteppedClock clock;
  for (net::SocketClient* client : std::initializer_list<net::SocketClient*>{&room, &lottery, &loudspeaker}) {
    client->init();
    client->set_host_port("127.0.0.1", refusing.port());
  }

  // Four quick failures, with the clock standing still.
  room.connect();
  lottery.connect();
  EXPECT_EQ(probe::nextType(room), CCTcpResponse::ConnectFailed);
  EXPECT_EQ(probe::nextType(lottery), CCTcpResponse::ConnectFailed);

  int type = 0;
  loudspeaker.connect();
  EXPECT_GE(clockUntilAnswer(loudspeaker, type), 6) << "three pauses of 2 s";
  EXPECT_EQ(type, CCTcpResponse::ConnectFailed);

  room.connect(true);
  EXPECT_GE(clockUntilAnswer(room, type), 15) << "pauses of 1 to 5 s before the last five attempts";
  EXPECT_EQ(type, CCTcpResponse::ConnectFailed);
}

TEST(SocketPolicies, TheCoreTimeOutBoundsEachConnectAttempt) {
  ScriptedPeer silent(ScriptedPeer::Start::Silent);
  CCTcpClient room;
  room.init();
  room.set_host_port("127.0.0.1", silent.port());
  net::coreSettings().tcpTimeout = 1;
  room.connect();
  // Four attempts of 1 s; the start value of 5 s would take 20.
  EXPECT_EQ(probe::nextType(room, 12), CCTcpResponse::ConnectFailed);
  net::coreSettings().tcpTimeout = 5;
}

// The connection is lost with a message and the loss still queued, then the poller asks for a new one.
template <typename Client>
std::vector<std::string> responsesAfterReconnect(bool& droppedAtOnce) {
  ScriptedPeer peer;
  Client client;
  auto old = connected(client, peer);
  old->send(probe::frame("old"));
  old->close();
  EXPECT_TRUE(probe::waitForLoss(client));

  auto name = [](const CCTcpResponse& response) {
    return response.type == CCTcpResponse::Message ? probe::plain(response.data) : std::to_string(response.type);
  };
  std::vector<std::string> seen;
  client.connect();
  // Polled at once, as a poller may; the request thread is meanwhile taking the connect.
  std::unique_ptr<CCTcpResponse> first(client.get());
  // On a busy machine the new connection may already have answered; only a leftover of the old one counts.
  droppedAtOnce = !first || first->type == CCTcpResponse::Connected;
  if (first) seen.push_back(name(*first));
  auto fresh = peer.accept();
  fresh->send(probe::frame("new"));
  while (auto response = probe::next(client)) {
    seen.push_back(name(*response));
    if (seen.back() == "new") break;
  }
  return seen;
}

TEST(SocketPolicies, RoomAndLoudspeakerDropOldResponsesAtOnceTheLotteryBeforeItConnects) {
  const std::vector<std::string> fresh{"0", "new"};
  bool droppedAtOnce = false;
  EXPECT_EQ(responsesAfterReconnect<CCTcpClient>(droppedAtOnce), fresh);
  EXPECT_TRUE(droppedAtOnce);
  EXPECT_EQ(responsesAfterReconnect<MyTcpClient>(droppedAtOnce), fresh);
  EXPECT_TRUE(droppedAtOnce);
  // The lottery's poller may still meet an old response when it polls before the request thread takes the
  // connect; the request thread drops the rest before it connects.
  std::vector<std::string> lottery = responsesAfterReconnect<LotteryTcpClient>(droppedAtOnce);
  if (!droppedAtOnce) lottery.erase(lottery.begin());
  EXPECT_EQ(lottery, fresh);
}

TEST(SocketPolicies, TheRoomDropsQueuedResponsesOnReturnFromTheBackground) {
  ScriptedPeer peer;
  CCTcpClient room;
  auto link = connected(room, peer);
  link->send(probe::frame("a") + probe::frame("b"));
  link->close();
  ASSERT_TRUE(probe::waitForLoss(room));
  room.pop_response();
  EXPECT_EQ(room.get(), nullptr);
}

template <typename Client>
void connectAndSend(int port) {
  Client client;
  client.init();
  client.set_host_port("127.0.0.1", port);
  client.connect();
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Connected);
  // The request thread writes its connect line before it takes the send.
  std::string frame = probe::frame("{}");
  client.send_data(frame);
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Sent);
}

// Each client connects and sends once: a line for the endpoint and one for the connection, where its owner reads.
TEST(SocketPolicies, EachClientLogsWhereItsOwnerReads) {
  ScriptedPeer peer;
  struct Case {
    bool logDebug;
    std::size_t room, loudspeaker, lottery;
  };
  for (Case c : {Case{false, 0, 0, 2}, Case{true, 2, 1, 2}}) {
    probe::setLogDebug(c.logDebug);
    engine::testing::LogCapture log;
    connectAndSend<CCTcpClient>(peer.port());
    EXPECT_EQ(log.lines().size(), c.room) << c.logDebug;
    log.clear();
    connectAndSend<MyTcpClient>(peer.port());
    EXPECT_EQ(log.lines().size(), c.loudspeaker) << c.logDebug;
    log.clear();
    connectAndSend<LotteryTcpClient>(peer.port());
    EXPECT_EQ(log.lines().size(), c.lottery) << c.logDebug;
  }
}

}  // namespace
