#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Background music (one track at a time) and sound effects. The mixer library and the device are opened by the
/// first call that would be heard (`playMusic`, `playEffect`, `preloadEffect`, `hasDevice`); volumes set before
/// that are kept for it. Without the mixer or an audio device every call is a silent no-op, said once in the log,
/// so the program runs the same on a machine with no sound. Main thread only (`loadMixerAhead` hands its loading
/// to a thread of its own).
class AudioEngine {
 public:
  /// The file the mixer is loaded from.
  static const char* const kMixerLibrary;

  static AudioEngine& shared();

  explicit AudioEngine(std::string mixerLibrary = kMixerLibrary);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  /// Starts loading the mixer library on another thread, so that the first sound finds it loaded rather than loading
  /// it in its frame; the device still opens with that sound. Does nothing once the library is loaded or loading.
  void loadMixerAhead();

  /// False when no device could be opened; opens it if it is not yet.
  bool hasDevice() const;

  void playMusic(std::string_view path, bool loop = true);
  /// With `release` the track's data is freed too; a later `resumeMusic` loads it again.
  void stopMusic(bool release = false);
  void pauseMusic();
  /// Continues a paused track, or starts the last track again after a stop.
  void resumeMusic();
  /// True while a track plays or is paused.
  bool isMusicPlaying() const;
  /// 0 to 1.
  void setMusicVolume(float volume);
  float musicVolume() const;

  /// An id for `stopEffect`, or 0 when nothing plays (no device, missing file, all channels busy).
  unsigned playEffect(std::string_view path, bool loop = false);
  /// Stops that effect; does nothing once it has ended, even if its channel now plays another.
  void stopEffect(unsigned id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float effectsVolume() const;
  /// Loads an effect ahead of its first play.
  void preloadEffect(std::string_view path);
  /// Stops what plays it and frees its data.
  void unloadEffect(std::string_view path);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
