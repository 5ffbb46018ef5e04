/*
 * Runs the real client against a scripted peer on the local machine. Connects, sends and
 * disconnects go in from the test's thread, and their results come back as responses that the test
 * polls one by one. Most checks are about order: what is queued, what must be dropped when a
 * connection is replaced, and when silence is the right answer. That is why tests end by making
 * sure that nothing more arrives.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/socket/CCTcpClient.h"
#include "net/socket/JPacket.h"
#include "tests/Classes/net/socket/SocketProbe.h"
#include "tests/support/ScriptedPeer.h"

namespace {

using support::ScriptedPeer;

// Gives each test its own peer and an initialised client aimed at that peer's port. The client is
// declared after the peer, so it is destroyed first, while the peer still exists.
class SocketClient : public ::testing::Test {
 protected:
  void SetUp() override {
    client.init();
    client.set_host_port("127.0.0.1", peer.port());
  }

  // The connected response is taken off the queue here, so that the next one a test polls belongs
  // to its own actions.
  ScriptedPeer::Link connected() {
    client.connect();
    auto link = peer.accept();
    EXPECT_TRUE(link);
    EXPECT_EQ(probe::nextType(client), CCTcpResponse::Connected);
    return std::move(*link);
  }

  /// The plain body of the next response, which must be a message.
  std::string nextBody() {
    auto response = probe::next(client);
    if (!response) return "<nothing>";
    if (response->type != CCTcpResponse::Message) return "<type " + std::to_string(response->type) + ">";
    return probe::plain(response->data);
  }

  // Waits for a fifth of a second, since a late response from another thread would be missed by a
  // single poll.
  void expectNothingMore() { EXPECT_EQ(probe::next(client, 0.2), nullptr); }

  ScriptedPeer peer;
  CCTcpClient client;
};

TEST_F(SocketClient, FramesArriveWholeAndInOrderHoweverTheyAreCut) {
  ScriptedPeer::Link link = connected();
  link.send(probe::frame("first") + probe::frame("second"));
  EXPECT_EQ(nextBody(), "first");
  EXPECT_EQ(nextBody(), "second");

  const std::string frame = probe::frame(R"({"cmd":-1})");
  for (char byte : frame) link.send(std::string(1, byte));
  EXPECT_EQ(nextBody(), R"({"cmd":-1})");
  // The cuts at 0 and at the full size leave one piece empty; the ones between split the length or
  // the body. Each frame must arrive before the next cut is tried, so a failure names its own cut.
  for (std::size_t cut = 0; cut <= frame.size(); ++cut) {
    link.send(frame.substr(0, cut));
    link.send(frame.substr(cut));
    EXPECT_EQ(nextBody(), R"({"cmd":-1})") << "cut after byte " << cut;
  }
  expectNothingMore();
}

TEST_F(SocketClient, BodiesOfOneTo65536BytesArriveAndOtherLengthsCloseTheConnection) {
  for (uint32_t length : {1u, 65536u}) {
    // The second pass connects while the first link is still open, so the client also has to
    // replace a live connection without reporting its loss.
    ScriptedPeer::Link link = connected();
    std::string body(length, 'x');
    body.back() = 'y';
    link.send(probe::frame(body));
    EXPECT_EQ(nextBody(), body);
  }
  for (uint32_t length : {0u, 65537u}) {
    ScriptedPeer::Link link = connected();
    // The 16 extra bytes must not be taken for a frame once the length has been refused; a single
    // disconnect is all that may follow.
    link.send(probe::lengthBytes(length) + std::string(16, 'x'));
    EXPECT_EQ(probe::nextType(client), CCTcpResponse::Disconnected) << length;
    EXPECT_TRUE(link.closedByOtherSide()) << length;
    EXPECT_FALSE(client.isConnect());
    expectNothingMore();
  }
}

TEST_F(SocketClient, APeerThatClosesMidFrameGivesOneDisconnectAndNoMessage) {
  ScriptedPeer::Link link = connected();
  // Ten bytes are announced and three sent, so the body can never be completed and must not be
  // handed on in part.
  link.send(probe::lengthBytes(10) + "abc");
  link.close();
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Disconnected);
  expectNothingMore();
}

TEST_F(SocketClient, SendsAreWrittenInOrderAndAQueuedDisconnectComesAfterThem) {
  ScriptedPeer::Link link = connected();
  JPacket login, line;
  login.tojson()["cmd"] = 1001;
  login.end();
  line.tojson()["cmd"] = 1002;
  line.tojson()["text"] = "大家好";
  line.end();
  client.send_data(login.tostring());
  client.send_data(line.tostring());
  // This form of disconnect waits its turn behind both sends. The peer must therefore read both
  // frames in full before it sees the close.
  client.disconnect(0);
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Sent);
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Sent);
  EXPECT_EQ(link.receive(1000, 2), login.tostring() + line.tostring());
  EXPECT_TRUE(link.closedByOtherSide());
  // A disconnect asked for by the client itself is not reported back as a response.
  expectNothingMore();
}

TEST_F(SocketClient, DisconnectingAtOnceGivesNoResponse) {
  ScriptedPeer::Link link = connected();
  // This form takes effect before it returns, which is why the state can be checked on the next
  // line without waiting.
  client.disconnect(1);
  EXPECT_FALSE(client.isConnect());
  EXPECT_TRUE(link.closedByOtherSide());
  expectNothingMore();
}

TEST_F(SocketClient, WritingWithNothingConnectedOrToAPeerThatLeftEndsInDisconnect) {
  std::string frame = probe::frame("{}");
  // Nothing is connected yet, and the failed write is reported as a disconnect and not dropped
  // silently.
  client.send_data(frame);
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Disconnected);

  // The peer's close makes a later write fail; it must fail, not raise SIGPIPE and end the process.
  ScriptedPeer::Link link = connected();
  link.close();
  int type = CCTcpResponse::Sent;
  // A write soon after the peer's close can still count as sent, so it is repeated until the
  // failure shows, at most 100 times.
  for (int i = 0; i < 100 && type == CCTcpResponse::Sent; ++i) {
    client.send_data(frame);
    type = probe::nextType(client);
  }
  EXPECT_EQ(type, CCTcpResponse::Disconnected);
  EXPECT_FALSE(client.isConnect());
}

TEST_F(SocketClient, AReconnectLeavesNothingOfTheOldConnection) {
  ScriptedPeer::Link old = connected();
  const std::string stale = probe::frame("stale");
  // These six bytes are the length and the first two of five body characters. If that half-read
  // state outlived the reconnect, three bytes of the fresh frame would be used to complete it.
  old.send(stale.substr(0, 6));
  client.connect();
  auto fresh = peer.accept();
  ASSERT_TRUE(fresh);
  // The old link goes on sending after the new connection stands, so late bytes have to be ignored
  // as well as early ones.
  old.send(stale.substr(6) + probe::frame("stale too"));
  fresh->send(probe::frame("fresh"));
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Connected);
  EXPECT_EQ(nextBody(), "fresh");
  expectNothingMore();
}

TEST_F(SocketClient, OnlyTheLastOfQuickReconnectsIsHeardFrom) {
  constexpr int kConnects = 5;
  // No response is polled between the calls, so whatever the earlier attempts managed to queue
  // must be gone when the last one reports.
  for (int i = 0; i < kConnects; ++i) client.connect();
  std::vector<ScriptedPeer::Link> links;
  for (int i = 1; i <= kConnects; ++i) {
    auto link = peer.accept();
    ASSERT_TRUE(link) << i;
    link->send(probe::frame("link " + std::to_string(i)));
    // Keeping every link alive until the end means that the earlier connections are not ended from
    // the peer's side, and each has a frame waiting that must not be heard.
    links.push_back(std::move(*link));
  }
  EXPECT_EQ(probe::nextType(client), CCTcpResponse::Connected);
  EXPECT_EQ(nextBody(), "link " + std::to_string(kConnects));
  expectNothingMore();
}

// The old connection's reader wakes as it is closed, and may be midway through a frame; nothing that it still
// sees may follow the poller's connect, however the threads meet.
TEST_F(SocketClient, RepeatedReconnectsOverABusyConnectionGiveOnlyTheNewOnesNews) {
  ScriptedPeer::Link link = connected();
  std::string burst;
  for (int i = 0; i < 200; ++i) burst += probe::frame("old");
  for (int round = 0; round < 30; ++round) {
    link.send(burst);
    client.connect();
    auto fresh = peer.accept();
    ASSERT_TRUE(fresh);
    fresh->send(probe::frame("new"));
    // Old frames may already be queued when the client reconnects. The first response polled must
    // still be the new connection, so connecting has to discard those too.
    EXPECT_EQ(probe::nextType(client), CCTcpResponse::Connected) << round;
    EXPECT_EQ(nextBody(), "new") << round;
    // The new link becomes the busy one of the next round, and the previous link is released only
    // now.
    link = std::move(*fresh);
  }
  expectNothingMore();
}

TEST(SocketClientBeforeInit, GivesNothingAndTakesNothing) {
  CCTcpClient client;
  std::string frame = probe::frame("{}");
  // Unlike an initialised client with no connection, this one does not even report a disconnect
  // for the send below.
  client.connect();
  client.send_data(frame);
  EXPECT_EQ(client.get(), nullptr);
  EXPECT_FALSE(client.isConnect());
}

}  // namespace
