#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

#include "practice/base/Deployment.h"
#include "tests/practice/support/Loopback.h"

namespace test {

/// Another player's loudspeaker connection, spoken by the tests' own socket: it logs in and collects the lines the
/// server sends.
class LoudspeakerListener {
 public:
  LoudspeakerListener(uint16_t port, int uid, const std::string& skey) : socket_(port), scramble_(scramble()) {
    Json::Value login;
    login["cmd"] = 1001;
    login["uid"] = uid;
    login["vid"] = 101;
    login["gtype"] = 4;
    login["name"] = "";
    login["skey"] = skey;
    login["ver"] = "2.5.0";
    socket_.send(practice::test::clientFrame(login, scramble_));
  }

  /// The lines heard so far.
  std::vector<Json::Value> lines() {
    socket_.collect();
    while (auto message = practice::test::takeFrame(socket_.received(), scramble_)) {
      if ((*message)["cmd"].asInt() == 4003) lines_.push_back(*message);
    }
    return lines_;
  }

 private:
  /// The server's scramble byte, from the deployment it runs with.
  static uint8_t scramble() {
    std::string error;
    auto deployment = practice::loadDeployment(practice::defaultDeploymentFile(), error);
    EXPECT_TRUE(deployment) << error;
    return deployment ? deployment->scramble : 0;
  }

  practice::test::Loopback socket_;
  uint8_t scramble_;
  std::vector<Json::Value> lines_;
};

}  // namespace test
