/*
 * Runs the real frame loop offscreen and notes at each of the two launch steps whether a GL
 * context exists, expecting none in prepare and one in launch.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/director/Director.h"
#include "engine/jni/FakeJavaBridge.h"
#include "tests/support/KeepLoaded.h"

namespace engine {
namespace {

TEST(FrameLoop, TakesTheLaunchsFirstStepBeforeTheWindowIsMadeAndTheSecondOnceItIs) {
  auto previous = JavaBridge::install(std::make_unique<FakeJavaBridge>());
  Director::getInstance()->reset();
  std::vector<bool> contextAtStep;
  LoopHooks hooks;
  hooks.prepare = [&] { contextAtStep.push_back(SDL_GL_GetCurrentContext() != nullptr); };
  hooks.launch = [&] {
    test::keepLoadedLibraries();
    contextAtStep.push_back(SDL_GL_GetCurrentContext() != nullptr);
    // Ends the loop from within, or runFrameLoop would not return.
    Director::getInstance()->end();
  };
  const int code = runFrameLoop({.offscreen = true}, hooks);
  Director::getInstance()->reset();
  // Put back before a possible skip, so later tests get their own bridge.
  JavaBridge::install(std::move(previous));
  if (code != 0) GTEST_SKIP() << "no offscreen GL ES 2.0 context can be made here";
  EXPECT_EQ(contextAtStep, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine
