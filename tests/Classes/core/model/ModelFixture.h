#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../TempFolder.h"
#include "core/RecordingScreens.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"

namespace test {

/// A screen that hears from the model through one of its slots.
class Listener : public engine::Ref {
 public:
  static Listener* make() { return new Listener(); }
  void heard(int value) { values.push_back(value); }
  std::vector<int> values;
};

/// The model on a stepped clock, with recording screens and a recording transport in place of the real ones.
class ModelFixture : public ::testing::Test {
 protected:
  ModelFixture() {
    engine::Clock::useSteppedTime();
    auto recordingScreens = std::make_unique<core::RecordingScreens>();
    screens = recordingScreens.get();
    core::setScreens(std::move(recordingScreens));
    auto recordingTransport = std::make_unique<core::RecordingTransport>();
    link = recordingTransport.get();
    core::setTransport(std::move(recordingTransport));
    model = RQ_ZJHModel::getInstance();
  }
  // Tests without the fixture meet the real screens and the network layer.
  ~ModelFixture() override {
    core::setTransport(nullptr);
    core::setScreens(nullptr);
  }

  /// Lets `seconds` pass in frames of `step`, the model's timers with them.
  void run(double seconds, double step = 0.25) {
    for (double passed = 0; passed < seconds - 1e-9; passed += step) {
      engine::Clock::advance(step);
      engine::Director::getInstance()->frame(static_cast<float>(step));
    }
  }

  /// Fills a result slot as the reply rules would.
  void reply(int code, int status, const char* json) {
    CCHttpPacket& slot = link->slot(code);
    slot.status = status;
    slot.respText = json ? json : "";
    slot.respValue = json ? *engine::parseJson(json) : Json::Value();
  }

  TempFolder folder;
  core::RecordingScreens* screens = nullptr;
  core::RecordingTransport* link = nullptr;
  RQ_ZJHModel* model = nullptr;
};

}  // namespace test
