#pragma once

#include <functional>

#include "engine/app/Window.h"

namespace engine {

struct LoopHooks {
  /// The launch's two steps: `prepare` once the display has answered, before the window and its GL context are made;
  /// `launch` once they are, before the first frame.
  std::function<void()> prepare;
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
