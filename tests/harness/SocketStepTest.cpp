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

}  // namespace
}  // namespace harness
