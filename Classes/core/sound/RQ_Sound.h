#pragma once

#include "engine/base/Ref.h"

/// The one way the game plays music and effects. Each call first asks the player's switches in the model (a switch
/// is on only when it is 1); music switched off later keeps playing until stopped. Effect ids come from one table
/// for all games. A missing file is silent. Made on first use and kept for the process; main thread only.
class RQ_Sound : public engine::Ref {
 public:
  static RQ_Sound* getInstance();

  /// Loops `file` as the background music when music is on.
  static void PlayBgRQ_Sound(const char* file);
  /// Stops the music and keeps its data loaded.
  static void StopBgRQ_Sound();
  /// The engine's effect id, or 0 when effects are off or nothing plays.
  static unsigned int playEffect(const char* file, bool loop);
  static unsigned int playEffect(const char* file);
  /// The hundred-player rooms' background loop, which goes with the music switch rather than the effects one.
  static void playBaozhuang();
  static void stopBaozhuang();
  /// 0 while the game has just come back from the background or is in quiet mode, else 1.
  static int canPlay();
  static void playerNiuNiuRQ_Sound(int number);
  static void playNiuNiuEffect(int sex, int type);
  /// Effect `id` of the shared table; voices in the recording of `sex` (1 male).
  static void playGameEffect(int id, int sex);
  static void playPdkEffect(int value, int sex, int kind);

 protected:
  RQ_Sound() = default;
  ~RQ_Sound() override = default;

 private:
  unsigned int baozhuangId_ = 0;  // the loop that playBaozhuang started
};
