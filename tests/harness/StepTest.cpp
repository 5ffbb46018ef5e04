/*
 * Checks how the harness moves the engine clock: by one frame per step, only once HTTP work in
 * flight is done, and not at all while that work never ends. Requests go through the engine's
 * shared HTTP client to the server in the same process, and the callbacks fill Reply records that
 * the tests compare with the clock. The last test puts a mute listening socket in the server's
 * place, so that settling has to give up.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/network/HttpClient.h"
#include "practice/server/Server.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"

namespace harness {
namespace {

struct Reply {
  bool arrived = false;
  long status = 0;
  std::string body;
  double sentAt = 0;
  double arrivedAt = 0;
};

/// Sends a GET to the in-process server through the engine's HTTP client, noting the clock on both ends.
void get(Harness& harness, const std::string& path, Reply& reply) {
  reply.sentAt = engine::Clock::seconds();
  engine::HttpRequest request;
  request.url = "http://" + harness.apiHost() + path;
  // The callback keeps a reference to the caller's Reply, so that record must stay alive and at
  // its address until the response has come.
  engine::HttpClient::shared().send(std::move(request), [&reply](const engine::HttpResponse& response) {
    reply.arrived = true;
    reply.status = response.status;
    reply.body = std::string(response.text());
    reply.arrivedAt = engine::Clock::seconds();
  });
}

TEST(Stepping, TheClockMovesAFramePerStep) {
  Harness harness;
  const double start = engine::Clock::seconds();
  harness.step();
  EXPECT_NEAR(engine::Clock::seconds() - start, Harness::kFrame, 1e-9);
  harness.run(2);
  EXPECT_NEAR(engine::Clock::seconds() - start, 2 + Harness::kFrame, 1e-6);
}

TEST(Stepping, RepliesInFlightHoldTheClockSoEachArrivesInTheNextFrame) {
  Harness harness;
  // Sized up front and never grown, since a reallocation would pull the elements away from under
  // the callbacks.
  std::vector<Reply> replies(12);
  for (std::size_t i = 0; i < replies.size(); ++i) get(harness, i % 2 ? "/no-such-page" : "/api.php", replies[i]);
  harness.step();
  for (const Reply& reply : replies) {
    ASSERT_TRUE(reply.arrived);
    // Had the clock gone on while the server and libcurl's thread worked, a time-out counted on it would fire.
    EXPECT_NEAR(reply.arrivedAt - reply.sentAt, Harness::kFrame, 1e-6);
  }
  EXPECT_EQ(replies[0].status, 200);
  EXPECT_EQ(replies[1].status, 404);
  EXPECT_EQ(engine::HttpClient::shared().inFlight(), 0u);
}

TEST(Stepping, ATransferThatNeverEndsFailsTheStepNamingIt) {
  Harness harness;
  // A port that takes connections into its backlog and never answers.
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so bind takes any free one and getsockname writes it back into this
  // structure for the URL.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(::listen(silent, 4), 0);
  ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
  engine::HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  engine::HttpClient::shared().send(std::move(request), [](const engine::HttpResponse&) {});

  const double before = engine::Clock::seconds();
  try {
    harness.quiet().settle(std::chrono::milliseconds(300));
    ADD_FAILURE() << "settled with a transfer in flight";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "the clock is held: still busy after 300 ms: 1 HTTP transfer in flight");
  }
  // Compared exactly, without a tolerance: a failed settle must leave the clock untouched.
  EXPECT_EQ(engine::Clock::seconds(), before);
  ::close(silent);
}

}  // namespace
}  // namespace harness
