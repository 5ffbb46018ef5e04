#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundOutput.h"

namespace test {

/// Takes the place of the audio device and writes down what the game asked of it, one text a call.
class RecordingOutput : public core::sound::Output {
 public:
  /// Installs a recorder for the life of the test and gives its record.
  static std::shared_ptr<std::vector<std::string>> install() {
    auto calls = std::make_shared<std::vector<std::string>>();
    core::sound::setOutput(std::make_unique<RecordingOutput>(calls));
    return calls;
  }

  explicit RecordingOutput(std::shared_ptr<std::vector<std::string>> calls) : calls_(std::move(calls)) {}

  void playMusic(const std::string& path, bool loop) override {
    calls_->push_back("music " + path + (loop ? " loop" : ""));
  }
  void stopMusic(bool release) override { calls_->push_back(release ? "stop music, release" : "stop music"); }
  void resumeMusic() override { calls_->push_back("resume music"); }
  unsigned playEffect(const std::string& path, bool loop) override {
    calls_->push_back("effect " + path + (loop ? " loop" : ""));
    return ++lastId_;
  }
  void stopEffect(unsigned id) override { calls_->push_back("stop effect " + std::to_string(id)); }
  void stopAllEffects() override { calls_->push_back("stop all effects"); }

 private:
  std::shared_ptr<std::vector<std::string>> calls_;
  unsigned lastId_ = 0;
};

inline int countOf(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace test
