/*
 * Routes sound calls through one replaceable Output, created as an EngineOutput on the first
 * output() call if none is installed.
 */
#include "core/sound/SoundOutput.h"

#include "engine/audio/AudioEngine.h"

namespace core::sound {

namespace {

class EngineOutput final : public Output {
 public:
  void playMusic(const std::string& path, bool loop) override { audio().playMusic(path, loop); }
  void stopMusic(bool release) override { audio().stopMusic(release); }
  void resumeMusic() override { audio().resumeMusic(); }
  unsigned playEffect(const std::string& path, bool loop) override { return audio().playEffect(path, loop); }
  void stopEffect(unsigned id) override { audio().stopEffect(id); }
  void stopAllEffects() override { audio().stopAllEffects(); }

 private:
  static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
};

// A function-local static exists from its first use, whatever the initialization order of other
// files.
std::unique_ptr<Output>& installed() {
  static std::unique_ptr<Output> current;
  return current;
}

}  // namespace

Output& output() {
  auto& current = installed();
  if (!current) current = std::make_unique<EngineOutput>();
  return *current;
}

// The assignment destroys the previous output, so references obtained earlier from output() must
// not be used afterwards.
void setOutput(std::unique_ptr<Output> replacement) { installed() = std::move(replacement); }

}  // namespace core::sound
