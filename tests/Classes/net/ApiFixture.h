#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/model/RQ_ZJHModel.h"
#include "engine/base/MainQueue.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/network/HttpClient.h"
#include "net/http/CCHttpAgent.h"
#include "tests/Classes/net/LoopbackServer.h"

namespace test {

/// The agent with a scripted Java side and a loopback server as its API host; the model fills the slots.
class ApiFixture : public ::testing::Test {
 protected:
  ApiFixture() {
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
    model = RQ_ZJHModel::getInstance();
    model->versionName = "2.5.0";
  }
  ~ApiFixture() override {
    model->init();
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
  /// The URL of the next request that reaches the server, once its reply is in the slot of `code`.
  std::string nextUrl(int code) {
    size_t before = seen_;
    if (!waitFor([&] { return server.requests().size() > before; })) return "";
    seen_ = server.requests().size();
    CCHttpPacket* packet = agent->packetOf(code);
    if (packet && !waitFor([&] { return packet->status != CCHttpPacket::kWaiting; })) return "";
    return server.url(server.requests().back().target);
  }

  static constexpr const char* kMisc = "cn/pelunar/jni/MiscHelper";
  LoopbackServer server;
  engine::FakeJavaBridge* java = nullptr;
  CCHttpAgent* agent = nullptr;
  RQ_ZJHModel* model = nullptr;

 private:
  size_t seen_ = 0;
  std::unique_ptr<engine::JavaBridge> previous_;
};

}  // namespace test
