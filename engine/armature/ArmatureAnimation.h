#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

class Armature;
struct MovementData;

enum class MovementEventType { Start, Complete, LoopComplete };

/// Plays an armature's movements. Frames advance by the movement's frames per second times the speed scale. The
/// start of a movement is reported on the next update, not inside `play`, and only to the listeners that were
/// there when `play` was called: listeners often remove their node at the first event of any kind, so one that
/// is attached after `play` must not hear that play's start. A movement that does not loop stops on its last frame
/// and reports its completion; a looping one reports each lap.
class ArmatureAnimation {
 public:
  using Listener = Callback<void(Armature*, MovementEventType, const std::string&)>;

  explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}

  /// `durationTo` frames blend from the current pose (-1 or 0: none); `loop` -1 as the file says, 0 once, 1 looping.
  /// An unknown movement is recorded as missing and changes nothing.
  void play(std::string_view movement, int durationTo = -1, int loop = -1);
  /// By the index in name order.
  void playWithIndex(int index, int durationTo = -1, int loop = -1);
  void stop();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPlaying() const { return movement_ && playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isComplete() const { return complete_; }
  std::string getCurrentMovementID() const;
  float getCurrentFrame() const { return frame_; }
  void setSpeedScale(float scale) { speed_ = scale; }
  float getSpeedScale() const { return speed_; }
  int getMovementCount() const;

  /// Adds a listener of movement events.
  void addMovementEventListener(Listener listener);
  /// Replaces every listener by this one.
  void setMovementEventCallFunc(Listener listener);

  void update(float dt);

 private:
  void fire(MovementEventType type, uint64_t audience);

  struct Entry {
    Listener listener;
    uint64_t serial;
  };
  Armature& armature_;
  const MovementData* movement_ = nullptr;
  float frame_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool complete_ = false;
  float speed_ = 1;
  bool startPending_ = false;
  uint64_t startAudience_ = 0;
  uint64_t nextSerial_ = 0;
  uint64_t plays_ = 0;
  float blendFrames_ = 0;
  float blendLeft_ = 0;
  std::vector<Entry> listeners_;
};

}  // namespace engine
