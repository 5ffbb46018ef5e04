#pragma once

#include <cstdint>

namespace engine {

/// The one source of time. It follows the system's clocks, or, once stepped, moves only when told to, so that
/// tests and the practice server can run hours of play in moments. Safe to read from any thread.
class Clock {
 public:
  /// Seconds on a monotonic scale.
  static double seconds();
  /// Milliseconds since the Unix epoch.
  static int64_t epochMillis();

  /// From now on time moves only through `advance`.
  static void useSteppedTime();
  static void useSystemTime();
  static bool stepped();
  static void advance(double seconds);
};

}  // namespace engine
