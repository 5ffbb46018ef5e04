#pragma once

namespace engine {

/// Rung by other threads each time they hand the main thread something or finish work it may be waiting for: a
/// reply posted to the MainQueue, a socket response queued. Its descriptor is readable from a ring until `clear`,
/// so a loop that steps the clock can wait on it together with its own sockets instead of sleeping.
class Wakeup {
 public:
  /// Safe from any thread, and cheap: nothing listens in a normal run.
  static void ring();
  /// An eventfd, open for the life of the process; -1 when the system would not give one.
  static int descriptor();
  /// Takes back the rings so far; the descriptor is not readable until the next one.
  static void clear();
};

}  // namespace engine
