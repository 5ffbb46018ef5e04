#pragma once

namespace net {

/// Seconds that the back-off connect waits after a failed attempt, with `retriesLeft` the retries still unused
/// before that failure is counted. Only a long series (more than 7 retries) waits, and only over its last five
/// attempts, longer each time: the first few failures are often a server that is just restarting.
int backoffPause(int retries, int retriesLeft, bool backoff);

/// Waits on the engine clock, so that a stepped clock (tests, the practice server) decides when it is over.
void pauseOnClock(double seconds);

}  // namespace net
