#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Widget;
}

/// The three switches of the settings screens, vibration, effects and music, bound within a layout. Each writes
/// through at once (the model, the store, flushed) and shows its new picture; the screens hold no copy. The hall's
/// settings and the rooms' differ only in what switching the music back on starts when nothing was playing.
class SwitchPanel : public engine::Node {
 public:
  enum class MusicBack {
    Lobby,  // the lobby music
    Room,   // the NiuNiu rooms' music; the ZJH rooms start their own
  };

  static constexpr const char* kOnFrame = "setting_switch_on.png";
  static constexpr const char* kOffFrame = "setting_switch_off.png";

  /// Binds "viberate_switch", "sound_switch" and "music_switch" under `within` and lives as a child of `owner`.
  static SwitchPanel* bind(engine::Node* owner, engine::Widget* within, MusicBack music);

  bool init() { return true; }
  void touchViberateEvent();
  void touchSoundEvent();
  void touchMusicEvent();

 private:
  void startMusic();
  void show(const char* name, int value);

  engine::Widget* within_ = nullptr;  // in the owner's tree, which outlives this child
  MusicBack music_ = MusicBack::Lobby;
};
