#pragma once

#include <functional>

namespace engine {

/// Work handed to the main thread by other threads. It runs, in the order posted, before the next frame. Each post
/// rings the Wakeup.
class MainQueue {
 public:
  static void post(std::function<void()> work);
  /// Runs what was posted before this call; work posted meanwhile waits for the next drain.
  static void drain();
  static bool empty();
};

}  // namespace engine
