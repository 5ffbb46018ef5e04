#pragma once

#include <memory>
#include <string>

/// Where the game's music and effects go: the engine's audio player, or a recorder in tests. Main thread only.
namespace core::sound {

class Output {
 public:
  virtual ~Output() = default;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  /// With `release` the track's data is freed; a later `resumeMusic` starts the last track again.
  virtual void stopMusic(bool release) = 0;
  virtual void resumeMusic() = 0;
  /// The effect's id, 0 when nothing plays (no device, a missing file).
  virtual unsigned playEffect(const std::string& path, bool loop) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
};

/// The output in use; the engine's audio player unless one was installed.
Output& output();
/// Installs an output; null puts the engine's audio player back.
void setOutput(std::unique_ptr<Output> replacement);

}  // namespace core::sound
