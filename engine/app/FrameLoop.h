#pragma once

#include <functional>

#include "engine/app/Window.h"

namespace engine {

struct LoopHooks {
  std::function<void()> launch;
  std::function<void()> background;
  std::function<void()> foreground;
};

/// Opens the window and runs frames at the director's interval (1/60 s) until Director::end() or the window is
/// closed. Returns 0, or 1 when no window could be opened.
int runFrameLoop(const WindowOptions& options, const LoopHooks& hooks, InputSink* input = nullptr);

/// What runApplication starts: the application registers its callbacks and input here before the host runs it.
void setApplicationHooks(LoopHooks hooks, InputSink* input = nullptr);

}  // namespace engine
