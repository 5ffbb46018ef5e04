/*
 * Holds the frame's start and whether work ahead was already done in it, from which the deadline
 * and the permission for the next piece follow.
 */
#include "engine/base/FrameBudget.h"

namespace engine {

namespace {
// The main thread's alone.
FrameBudget::Clock::time_point frameStart;
bool inFrame = false;
bool spent = false;
}  // namespace

void FrameBudget::startFrame(Clock::time_point now) {
  frameStart = now;
  inFrame = true;
  spent = false;
}

void FrameBudget::endFrame() {
  inFrame = false;
  spent = false;
}

FrameBudget::Clock::time_point FrameBudget::until() {
  if (inFrame) return frameStart + kAhead;
  // Between frames the budget starts afresh, so earlier work must not count against it.
  spent = false;
  return Clock::now() + kAhead;
}

bool FrameBudget::allows(Clock::duration cost, Clock::time_point until) {
  return !spent || Clock::now() + cost <= until;
}

void FrameBudget::spend() { spent = true; }

}  // namespace engine
