/*
 * Computes the pause between connect attempts and sleeps it out against the engine clock,
 * publishing its end through the atomic that the thread registered, if any.
 */
#include "net/socket/RetryPause.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Wakeup.h"

namespace net {

int backoffPause(int retries, int retriesLeft, bool backoff) {
  if (!backoff || retries <= 7 || retriesLeft < 1 || retriesLeft > 5) return 0;
  return 6 - retriesLeft;
}

namespace {
// One per thread, so that each request thread reports only its own pauses.
thread_local std::atomic<double>* pauseEnds = nullptr;
}

void reportPausesTo(std::atomic<double>* ends) { pauseEnds = ends; }

void pauseOnClock(double seconds) {
  const double until = engine::Clock::seconds() + seconds;
  if (pauseEnds) {
    *pauseEnds = until;
    // Rung after the store, so that a woken thread finds the new end.
    engine::Wakeup::ring();
  }
  for (double left = seconds; left > 0; left = until - engine::Clock::seconds()) {
    // Short naps, so that a stepped clock is seen soon after it moves.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, 0.01)));
  }
  if (pauseEnds) *pauseEnds = -std::numeric_limits<double>::infinity();
}

}  // namespace net
