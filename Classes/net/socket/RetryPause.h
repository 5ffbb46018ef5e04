#pragma once

#include <atomic>

namespace net {

/// Seconds that the back-off connect waits after a failed attempt, with `retriesLeft` the retries still unused
/// before that failure is counted. Only a long series (more than 7 retries) waits, and only over its last five
/// attempts, longer each time: the first few failures are often a server that is just restarting.
int backoffPause(int retries, int retriesLeft, bool backoff);

/// Waits on the engine clock, so that a stepped clock (tests, the practice server) decides when it is over.
void pauseOnClock(double seconds);

/// Makes the calling thread's pauses set `flag` while they last, so that another thread can tell a wait for the
/// clock from work under way: a harness that steps the clock must not hold it for a pause.
void reportPausesTo(std::atomic<bool>* flag);

}  // namespace net
