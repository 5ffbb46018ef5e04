#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainQueue.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/network/HttpClient.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/ModelStandIn.h"
#include "tests/Classes/net/LoopbackServer.h"

namespace test {

/// The agent with a scripted Java side, a loopback server as its API host and every reply that reaches the
/// model kept in `replies`.
class AgentFixture : public ::testing::Test {
 protected:
  AgentFixture() {
    auto fake = std::make_unique<engine::FakeJavaBridge>();
    java = fake.get();
    previous_ = engine::JavaBridge::install(std::move(fake));
    java->script(kMisc, "getChannelId", std::string("3"));
    java->script(kMisc, "getSubChannelId", std::string("0"));
    java->script(kMisc, "getUnixTime", std::string("1700000000123"));
    agent = CCHttpAgent::getInstance();
    agent->setUrl(server.url("/api.php?"));
    agent->setImageUrl(server.url("/avatar/"));
    agent->setWebImageUrl(server.url("/webImg/"));
    agent->setUidAndSkey(0, "0");
    auto& model = agent_links::model();
    model.versionName = "2.5.0";
    model.replies = [this](const engine::HttpResponse& response) { replies.push_back(response); };
  }
  ~AgentFixture() override {
    agent_links::model() = agent_links::ModelStandIn();
    engine::JavaBridge::install(std::move(previous_));
  }

  /// Drains the main queue, as the frame loop would, until `done` holds or ten seconds have passed.
  template <class Done>
  bool waitFor(Done done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine::MainQueue::drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  /// The URL of the next request that reaches the server.
  std::string nextUrl() {
    size_t before = replies.size();
    if (!waitFor([&] { return replies.size() > before; })) return "";
    return replies.back().request.url;
  }

  static constexpr const char* kMisc = "cn/pelunar/jni/MiscHelper";
  LoopbackServer server;
  engine::FakeJavaBridge* java = nullptr;
  CCHttpAgent* agent = nullptr;
  std::vector<engine::HttpResponse> replies;

 private:
  std::unique_ptr<engine::JavaBridge> previous_;
};

}  // namespace test
