#pragma once

namespace engine {

/// The program built on the engine hears of its own life through this: at launch, in two steps, and each time the
/// window goes to the background (minimised) and comes back.
class Application {
 public:
  virtual ~Application() = default;
  /// The launch's first step, for what needs neither the window nor its GL context. The frame loop takes it once
  /// the display has answered, before it makes them, which takes a while, so that work handed from here to the
  /// worker pool (decoding the first scene's pictures) goes on meanwhile; where no window is made, whoever launches
  /// takes it just before the second step (the tests' harness does; `Director::launch` takes only the second). Should
  /// the window or its context then fail, the launch goes no further. Nothing by default.
  virtual void applicationWillLaunch() {}
  /// The second step, once the window is open: builds the first scene; false ends the program.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
