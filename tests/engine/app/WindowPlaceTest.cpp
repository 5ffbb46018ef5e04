/*
 * Opens an offscreen window with a fake Java bridge in place and checks the "place" calls that the
 * host gets: one on opening, one more after a resize. The previous bridge is restored on both the
 * skip and the normal path.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Window.h"
#include "engine/director/Director.h"
#include "engine/jni/FakeJavaBridge.h"
#include "tests/support/KeepLoaded.h"

namespace engine {
namespace {

std::vector<int> placeOf(const JavaCall& call) {
  std::vector<int> place;
  for (const JavaValue& arg : call.args) place.push_back(std::get<std::int32_t>(arg));
  return place;
}

TEST(WindowPlace, TheHostHearsTheDrawingAreaWhenShownAndWhenResizedOnlyOnce) {
  auto fake = std::make_unique<FakeJavaBridge>();
  // A reference taken before the move, since the bridge is owned by JavaBridge afterwards.
  FakeJavaBridge& java = *fake;
  auto previous = JavaBridge::install(std::move(fake));
  Director::getInstance()->reset();
  auto window = Window::open({.offscreen = true});
  if (!window) {
    JavaBridge::install(std::move(previous));
    GTEST_SKIP() << "no offscreen GL ES 2.0 context can be made here";
  }
  test::keepLoadedLibraries();
  auto calls = java.callsOf("place");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].classPath, "cardhall/host/GameWindow");
  EXPECT_EQ(calls[0].signature, "(IIII)V");
  EXPECT_EQ(placeOf(calls[0])[2], 1280);
  EXPECT_EQ(placeOf(calls[0])[3], 720);

  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 960, 540);
  window->pollEvents();
  // The second poll finds the size unchanged and must not send another call.
  window->pollEvents();
  calls = java.callsOf("place");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(placeOf(calls[1])[2], 960);
  EXPECT_EQ(placeOf(calls[1])[3], 540);

  window.reset();
  JavaBridge::install(std::move(previous));
}

}  // namespace
}  // namespace engine
