/*
 * Exercises connecting to a local scripted peer that accepts, refuses or stays silent, along with
 * the pause rule between retries and the address helpers. Failure shows as -1, or as an empty
 * string from the name lookup, and a failed attempt must give back its descriptor.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <vector>

#include "net/socket/Network.h"
#include "net/socket/RetryPause.h"
#include "tests/support/ScriptedPeer.h"

namespace {

using support::ScriptedPeer;

// The listing itself holds a descriptor open while it is counted. Both counts include it, so only
// their difference means anything.
long openDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

TEST(SocketConnect, FailedAttemptsReturnMinusOneAndLeaveNoDescriptorOpen) {
  ScriptedPeer refusing(ScriptedPeer::Start::Refusing);
  ScriptedPeer silent(ScriptedPeer::Start::Silent);
  // The peers are created first, so that their own sockets are part of both counts.
  long before = openDescriptors();
  EXPECT_EQ(Network::tcp_connect("127.0.0.1", refusing.port(), 5), -1);
  EXPECT_EQ(Network::tcp_connect("127.0.0.1", refusing.port(), 5, 3), -1);
  EXPECT_EQ(Network::tcp_connect("127.0.0.1", refusing.port()), -1);
  EXPECT_EQ(Network::tcp_connect("127.0.0.1", silent.port(), 1), -1) << "after the time-out";
  EXPECT_EQ(Network::tcp_connect("no-such-host.invalid", refusing.port(), 5), -1);
  EXPECT_EQ(openDescriptors(), before);
}

TEST(SocketConnect, DottedAddressesAndNamesBothReachThePeer) {
  ScriptedPeer peer;
  for (const char* host : {"127.0.0.1", "localhost"}) {
    int fd = Network::tcp_connect(host, peer.port(), 5, 3);
    EXPECT_GE(fd, 0) << host;
    EXPECT_TRUE(peer.accept()) << host;
    close(fd);
  }
}

TEST(SocketConnect, TheBackOffWaitsOnlyBeforeTheLastFiveOfNineAttempts) {
  // After the first to the eighth failure, with the retries left before each is counted.
  std::vector<int> pauses;
  // With eight, seven and six retries left there is no pause; from five left the pause is six
  // minus the retries left, so 1 at five left and 5 at one left.
  for (int left = 8; left >= 1; --left) pauses.push_back(net::backoffPause(8, left, true));
  EXPECT_EQ(pauses, (std::vector<int>{0, 0, 0, 1, 2, 3, 4, 5}));
  for (int left = 8; left >= 1; --left) {
    EXPECT_EQ(net::backoffPause(8, left, false), 0);
    // The same countdown with a total of 7 in place of 8 gives no pause at all, even with the flag
    // set.
    EXPECT_EQ(net::backoffPause(7, left, true), 0);
  }
}

TEST(SocketConnect, TheIpv6FunctionsRefuseWhatIsNoIpv6Address) {
  ScriptedPeer peer;
  EXPECT_EQ(Network::tcp_connect_6("127.0.0.1", peer.port(), 0), -1);
  EXPECT_EQ(Network::tcp_connect_6("not an address", peer.port(), 0), -1);
  EXPECT_FALSE(Network::isIPV6Net("127.0.0.1"));
  // A dotted address comes back unchanged, whereas a name that cannot be resolved gives an empty
  // string.
  EXPECT_EQ(Network::domainToIP("127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(Network::domainToIP("no-such-host.invalid"), "");
}

}  // namespace
