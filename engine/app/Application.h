#pragma once

namespace engine {

/// The program built on the engine hears of its own life through this: once at launch, and each time the window
/// goes to the background (minimised) and comes back.
class Application {
 public:
  virtual ~Application() = default;
  /// Builds the first scene; false ends the program.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
