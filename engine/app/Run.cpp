#include "engine/app/Run.h"

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/LaunchOptions.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
LoopHooks applicationHooks;
InputSink* applicationInput = nullptr;
}  // namespace

void setApplicationHooks(LoopHooks hooks, InputSink* input) {
  applicationHooks = std::move(hooks);
  applicationInput = input;
}

// Weak, so that a test program can stand in for the application with its own.
[[gnu::weak]] int runApplication(const std::vector<std::string>& args) {
  setLaunchOptions(args);
  if (std::string home = launchOption("--home"); !home.empty()) FileUtils::shared().setWritablePath(home);
  WindowOptions options;
  // Tests and the driver run without a display.
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string_view(driver) == "offscreen") {
    options.offscreen = true;
  }
  LoopHooks hooks = applicationHooks;
  // The director's application, when there is one, hears the launch and the trips to the background.
  if (Application* application = Director::getInstance()->getApplication()) {
    hooks.prepare = [application] { application->applicationWillLaunch(); };
    hooks.launch = [application] {
      if (!application->applicationDidFinishLaunching()) Director::getInstance()->end();
    };
    hooks.background = [application] { application->applicationDidEnterBackground(); };
    hooks.foreground = [application] { application->applicationWillEnterForeground(); };
  }
  const int status = runFrameLoop(options, hooks, applicationInput);
  // The host may end the process as soon as this returns.
  FileUtils::finishWrites();
  return status;
}

}  // namespace engine
