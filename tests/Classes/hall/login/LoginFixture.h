#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "engine/director/Director.h"
#include "tests/Classes/net/LoopbackServer.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"
#include "tests/support/ScriptedPeer.h"

namespace test {

/// The application's screens, noting when the model asks for the hall and how often the first scene opens.
class HallWatch : public app::AppScreens {
 public:
  std::vector<core::HallKind> halls;
  std::vector<double> hallTimes;    // clock seconds of each call
  bool chainRunningAtHall = false;  // the first scene's login had not ended when the hall was asked for
  int firstScenes = 0;
  std::size_t decodingAtFirstScene = 0;  // pictures decoding ahead when the first scene was last asked for
  void openHall(core::HallKind kind) override;
  void openFirstScene() override;
};

/// The library launched over the practice server on the stepped clock, or over hosts that a test chooses: a cached
/// host list, dead ports, or an API server that answers what the test scripts.
class LoginFixture : public testing::Test {
 protected:
  explicit LoginFixture(harness::Options options = {});
  ~LoginFixture() override;

  /// Writes the host cache that the launch reads: these API hosts, the first in front.
  void cacheHosts(const std::vector<std::string>& hosts);
  /// "127.0.0.1:PORT" of a port that refuses every connection.
  std::string deadHost();
  /// "127.0.0.1:PORT" of the scripted API; every action answers ret 0 until told otherwise.
  std::string scriptedHost();
  /// The scripted API's answer to an action.
  void script(const std::string& action, const std::string& body, int status = 200);
  /// A login reply of the scripted API, with `open` switches as JSON members ("" for none).
  static std::string loginReply(const std::string& open = "");

  void launch();
  /// Runs until the model asks for the hall and the hall is built; false when `seconds` pass first.
  bool reachesHall(double seconds = 5);
  bool ended() const { return engine::Director::getInstance()->hasEnded(); }
  /// Whether a visible text holds `text` now.
  bool shows(const std::string& text) const;
  /// Taps a button of the common alert once it has popped in.
  void answerAlert(const char* button);
  /// The text of the common alert on the running scene; "" when none is up.
  std::string alertText() const;

  harness::Harness harness;
  harness::Player player{harness};
  HallWatch* screens = nullptr;

 private:
  app::AppDelegate delegate_;
  std::vector<std::unique_ptr<support::ScriptedPeer>> dead_;
  std::unique_ptr<LoopbackServer> api_;
};

}  // namespace test
