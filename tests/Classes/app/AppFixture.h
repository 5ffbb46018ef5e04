#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/TempFolder.h"
#include "app/AppDelegate.h"
#include "core/RecordingScreens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/SoundOutput.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/jni/FakeJavaBridge.h"
#include "tests/Classes/core/sound/RecordingOutput.h"

namespace test {

/// The application over a fresh resource folder, with recording screens and sound, the fake Java side, and time
/// that moves only when a test lets frames pass.
class AppFixture : public ::testing::Test {
 protected:
  AppFixture() {
    engine::Clock::useSteppedTime();
    auto made = std::make_unique<core::RecordingScreens>();
    screens = made.get();
    core::setScreens(std::move(made));
    auto bridge = std::make_unique<engine::FakeJavaBridge>();
    java = bridge.get();
    previousBridge_ = engine::JavaBridge::install(std::move(bridge));
  }
  ~AppFixture() override {
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->resume();
    core::sound::setOutput(nullptr);
    core::setScreens(nullptr);
    engine::JavaBridge::install(std::move(previousBridge_));
    engine::Clock::useSystemTime();
  }

  /// A "game_config.xml" with these channel values and the practice switches.
  void writeConfig(const std::string& channel, const std::string& sub, const std::string& name) const {
    folder.write("game_config.xml", "<config><i k=\"channel\" v=\"" + channel + "\"/><i k=\"channel_sub\" v=\"" + sub +
                                        "\"/><i k=\"channel_name\" v=\"" + name +
                                        "\"/><i k=\"inner_version_name\" v=\"2.5.0\"/></config>");
  }

  /// Lets `seconds` pass in frames of 1/60 s.
  void run(double seconds) {
    engine::Director* director = engine::Director::getInstance();
    for (auto frames = std::lround(seconds * 60); frames > 0; --frames) {
      engine::Clock::advance(1.0 / 60);
      director->frame(1.0f / 60);
    }
  }

  /// The delegate's launch, both steps, as a host takes them.
  bool launch() {
    delegate.applicationWillLaunch();
    return delegate.applicationDidFinishLaunching();
  }

  RQ_ZJHModel* model() const { return RQ_ZJHModel::getInstance(); }

  TempFolder folder;
  core::RecordingScreens* screens = nullptr;
  engine::FakeJavaBridge* java = nullptr;
  std::shared_ptr<std::vector<std::string>> sounds = RecordingOutput::install();
  app::AppDelegate delegate;

 private:
  std::unique_ptr<engine::JavaBridge> previousBridge_;
};

}  // namespace test
