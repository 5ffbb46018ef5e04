/*
 * Runs a cancellable wait around the model's resumedFlag, which RQ_Sound::canPlay reads:
 * startScheduler raises it, and setPause or stopScheduler lowers it.
 */
#include "core/sound/PauseTimer.h"

#include "core/model/RQ_ZJHModel.h"
#include "core/sound/SoundOutput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

constexpr float kQuietSeconds = 5.0f;

PauseTimer* instance = nullptr;

engine::Scheduler& scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

PauseTimer* PauseTimer::getInstance() {
  if (instance == nullptr) instance = new PauseTimer();
  return instance;
}

void PauseTimer::destroyInstance() {
  if (instance != nullptr) instance->release();
}

PauseTimer::~PauseTimer() {
  // Clearing the pointer on destruction lets the next getInstance make a new timer.
  if (instance == this) instance = nullptr;
}

void PauseTimer::startScheduler() {
  RQ_ZJHModel::getInstance()->resumedFlag = 1;
  scheduler().schedule(this, &PauseTimer::setPause, kQuietSeconds);
}

void PauseTimer::setPause(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->resumedFlag = 0;
  // Unscheduling itself makes the wait a single shot. It comes before the music check, so it also
  // happens with music off.
  scheduler().unschedule(this, &PauseTimer::setPause);
  if (model->musicOn != 1) return;
  engine::logLine("music resum");
  core::sound::output().resumeMusic();
}

void PauseTimer::stopScheduler() {
  RQ_ZJHModel::getInstance()->resumedFlag = 0;
  scheduler().unschedule(this, &PauseTimer::setPause);
}
