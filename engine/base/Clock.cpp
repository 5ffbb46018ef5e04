/*
 * Readings come in whole nanoseconds either from the system's clocks or from two counters held
 * still, with one atomic flag choosing the source for both scales.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
using std::chrono::duration_cast;
using std::chrono::nanoseconds;

std::atomic<bool> steppedMode{false};
// While stepped, both scales stand still at the moment stepping began plus what was advanced since.
std::atomic<int64_t> steppedMonotonicNs{0};
std::atomic<int64_t> steppedEpochNs{0};

int64_t systemMonotonicNs() {
  return duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
int64_t systemEpochNs() {
  return duration_cast<nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

double Clock::seconds() {
  int64_t ns = steppedMode ? steppedMonotonicNs.load() : systemMonotonicNs();
  return static_cast<double>(ns) * 1e-9;
}

int64_t Clock::epochMillis() { return (steppedMode ? steppedEpochNs.load() : systemEpochNs()) / 1'000'000; }

void Clock::useSteppedTime() {
  // Capturing the moment a second time would throw away what had been advanced so far.
  if (steppedMode) return;
  steppedMonotonicNs = systemMonotonicNs();
  steppedEpochNs = systemEpochNs();
  // Raised last, so that a thread which sees the flag reads the captured moments and not the
  // initial zeros.
  steppedMode = true;
}

void Clock::useSystemTime() { steppedMode = false; }

bool Clock::stepped() { return steppedMode; }

void Clock::advance(double seconds) {
  // Anything finer than a nanosecond is dropped. While time is not stepped the sums go unread, and
  // the next `useSteppedTime` overwrites them.
  auto ns = static_cast<int64_t>(seconds * 1e9);
  steppedMonotonicNs += ns;
  steppedEpochNs += ns;
}

}  // namespace engine
