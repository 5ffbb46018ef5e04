#include "engine/app/FrameLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/InputSink.h"
#include "engine/base/Clock.h"

namespace engine {

int runFrameLoop(const WindowOptions& options, const LoopHooks& hooks, InputSink* input) {
  auto window = Window::open(options, hooks.prepare);
  if (!window) return 1;
  window->setInputSink(input);
  window->setLifecycle(hooks.background, hooks.foreground);
  if (hooks.launch) hooks.launch();
  Director* director = Director::getInstance();
  double last = Clock::seconds();
  while (!director->hasEnded() && window->pollEvents()) {
    const double interval = director->getAnimationInterval();
    if (Clock::stepped()) Clock::advance(interval);
    const double now = Clock::seconds();
    // A stall (a debugger, a suspended machine) counts as a quarter of a second, so that timers do not race.
    director->frame(static_cast<float>(std::min(now - last, 0.25)));
    last = now;
    const double spare = interval - (Clock::seconds() - now);
    if (spare > 0 && !Clock::stepped()) SDL_Delay(static_cast<Uint32>(spare * 1000));
  }
  return 0;
}

}  // namespace engine
