/*
 * Checks that a write on a socket whose peer has closed comes back as an error the caller can
 * handle.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "net/socket/Connection.h"
#include "net/socket/Network.h"
#include "tests/support/ScriptedPeer.h"

namespace {

TEST(SocketConnection, WritingToAPeerThatLeftFailsInsteadOfRaisingSigpipe) {
  support::ScriptedPeer peer;
  int fd = Network::tcp_connect("127.0.0.1", peer.port(), 5);
  ASSERT_GE(fd, 0);
  peer.accept()->close();
  net::Connection connection(fd);
  const std::string bytes(1024, 'x');
  ssize_t sent = 0;
  // The first writes may still succeed, because the kernel learns of the closed peer only from its
  // answer, so the loop goes on until one fails.
  for (int i = 0; i < 1000 && sent >= 0; ++i) sent = connection.send(bytes.data(), bytes.size());
  EXPECT_EQ(sent, -1);
  EXPECT_TRUE(errno == EPIPE || errno == ECONNRESET) << errno;
}

}  // namespace
