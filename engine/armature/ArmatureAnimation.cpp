/*
 * Keeps the playing state of one armature and turns elapsed time into poses. A call to play picks
 * the movement and poses it at once, update first uses up the blend and then advances the frame,
 * and fire tells the listeners. Serial numbers given to listeners decide who hears a start.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/base/Missing.h"

namespace engine {

void ArmatureAnimation::play(std::string_view name, int durationTo, int loop) {
  const MovementData* movement = armature_.data().movement(name);
  if (!movement) {
    Missing::record(Missing::Kind::Movement, armature_.getArmatureName() + "/" + std::string(name));
    return;
  }
  if (durationTo > 0 && movement_) {
    armature_.capturePose();
    blendFrames_ = blendLeft_ = static_cast<float>(durationTo);
  } else {
    blendFrames_ = blendLeft_ = 0;
  }
  movement_ = movement;
  frame_ = 0;
  // A negative loop takes the file's setting, 0 plays once and a positive value loops.
  loop_ = loop < 0 ? movement->loop : loop > 0;
  playing_ = true;
  paused_ = false;
  complete_ = false;
  startPending_ = true;
  // Holds the serial the next listener will get. With listeners 0 and 1 attached it is 2, so one
  // added after this call gets serial 2 and fails the serial < audience test in fire.
  startAudience_ = nextSerial_;
  ++plays_;
  armature_.pose(movement_, 0, blendLeft_ > 0 ? 0 : 1);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
  const auto& movements = armature_.data().movements;
  if (index < 0 || static_cast<std::size_t>(index) >= movements.size()) {
    Missing::record(Missing::Kind::Movement, armature_.getArmatureName() + "/#" + std::to_string(index));
    return;
  }
  play(movements[static_cast<std::size_t>(index)].name, durationTo, loop);
}

// The movement and the pose stay, so a later play can still blend from here. A start not yet
// reported is dropped.
void ArmatureAnimation::stop() {
  playing_ = false;
  startPending_ = false;
}

std::string ArmatureAnimation::getCurrentMovementID() const { return movement_ ? movement_->name : std::string(); }

int ArmatureAnimation::getMovementCount() const { return static_cast<int>(armature_.data().movements.size()); }

void ArmatureAnimation::addMovementEventListener(Listener listener) {
  listeners_.push_back({std::move(listener), nextSerial_++});
}

void ArmatureAnimation::setMovementEventCallFunc(Listener listener) {
  listeners_.clear();
  addMovementEventListener(std::move(listener));
}

void ArmatureAnimation::fire(MovementEventType type, uint64_t audience) {
  // Copied first, because a listener that plays another movement would change the name for those
  // told after it.
  const std::string id = getCurrentMovementID();
  // Listeners may add or remove listeners, or remove the armature, while they are told.
  std::vector<Entry> told = listeners_;
  for (const Entry& entry : told) {
    if (entry.serial < audience) entry.listener(&armature_, type, id);
  }
}

void ArmatureAnimation::update(float dt) {
  if (!movement_ || !playing_ || paused_) return;
  const uint64_t play = plays_;
  if (startPending_) {
    startPending_ = false;
    fire(MovementEventType::Start, startAudience_);
    // A listener that played or stopped a movement has said what happens next.
    if (play != plays_ || !playing_) return;
  }
  float frames = dt * movement_->fps * speed_;
  // The frame stays at 0 while blending. With 10 blend frames, a step of 4 leaves 6 and poses at
  // 0.4; with 2 left, a step of 5 finishes the blend and passes 3 on to the movement.
  if (blendLeft_ > 0) {
    const float used = std::min(frames, blendLeft_);
    blendLeft_ -= used;
    frames -= used;
    armature_.pose(movement_, 0, 1 - blendLeft_ / blendFrames_);
    if (frames <= 0) return;
  }
  frame_ += frames;
  const auto length = static_cast<float>(movement_->frames);
  if (frame_ >= length) {
    if (loop_) {
      // One report a lap, however long the step.
      while (frame_ >= length) frame_ -= length;
      armature_.pose(movement_, frame_);
      fire(MovementEventType::LoopComplete, nextSerial_);
      return;
    }
    // All state is settled before the report, and nothing is touched after it, so a listener may
    // call play from inside the event.
    frame_ = length;
    playing_ = false;
    complete_ = true;
    armature_.pose(movement_, frame_);
    fire(MovementEventType::Complete, nextSerial_);
    return;
  }
  armature_.pose(movement_, frame_);
}

}  // namespace engine
