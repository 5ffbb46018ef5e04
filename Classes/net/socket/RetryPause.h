#pragma once

#include <atomic>

namespace net {

/// Seconds that the back-off connect waits after a failed attempt, with `retriesLeft` the retries still unused
/// before that failure is counted. Only a long series (more than 7 retries) waits, and only over its last five
/// attempts, longer each time: the first few failures are often a server that is just restarting.
int backoffPause(int retries, int retriesLeft, bool backoff);

/// Waits on the engine clock, so that a stepped clock (tests, the practice server) decides when it is over.
void pauseOnClock(double seconds);

/// Makes the calling thread's pauses set `ends` to the clock time at which they end, and back to minus infinity
/// once the thread is past them, so that another thread can tell a wait for the clock from work under way: a
/// harness that steps the clock must not hold it for a pause, but must hold it from the moment the pause is over
/// until the thread has seen that and gone on.
void reportPausesTo(std::atomic<double>* ends);

}  // namespace net
