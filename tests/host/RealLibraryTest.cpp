// The real libcardhall.so in a real JVM under -Xcheck:jni, started the way the host starts it, drawing offscreen.
// The program stands between the library and SDL for one call, the buffer swap: there it reads what the frame
// shows, and then asks the window to go to the background, come back and close, so that the frame loop ends.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "tests/engine/jni/Jvm.h"

namespace {

std::atomic<int> frames{0};
std::array<unsigned char, 4> centre{};

void push(SDL_Window* window, SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window);
  event.window.event = static_cast<Uint8>(what);
  SDL_PushEvent(&event);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (frames.fetch_add(1) == 0) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre.data());
    push(window, SDL_WINDOWEVENT_MINIMIZED);
    push(window, SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  if (real) real(window);
}

namespace {

TEST(RealLibrary, StartsInTheJvmAndDrawsTheStartSceneWithoutAWarning) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::testing::Jvm* jvm = engine::testing::Jvm::shared();
  ASSERT_NE(jvm, nullptr);
  JNIEnv* env = jvm->env();

  // Through the host's own entry, so that the library is loaded for the host's classes and runs as it would.
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("cardhall-jvm-" + std::to_string(getpid()));
  jclass main = env->FindClass("cardhall/host/Main");
  ASSERT_NE(main, nullptr);
  jmethodID run = env->GetStaticMethodID(main, "run", "([Ljava/lang/String;)I");
  ASSERT_NE(run, nullptr);
  jclass string = env->FindClass("java/lang/String");
  const std::array<std::string, 6> options{"--library",   CARDHALL_LIBRARY, "--home",
                                           home.string(), "--server",       "127.0.0.1:9"};
  jobjectArray args = env->NewObjectArray(static_cast<jsize>(options.size()), string, nullptr);
  for (std::size_t i = 0; i < options.size(); ++i) {
    jstring option = env->NewStringUTF(options[i].c_str());
    env->SetObjectArrayElement(args, static_cast<jsize>(i), option);
    env->DeleteLocalRef(option);
  }

  jint code = env->CallStaticIntMethod(main, run, args);

  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    FAIL() << "the host's entry threw";
  }
  EXPECT_EQ(code, 0);
  EXPECT_GE(frames.load(), 1) << "no frame was drawn";
  // The night background, a deep violet, and not the black of an empty frame.
  EXPECT_GT(centre[2], 60) << int(centre[0]) << " " << int(centre[1]) << " " << int(centre[2]);
  EXPECT_GT(centre[2], centre[1]);
  std::string output = jvm->output();
  EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
  std::filesystem::remove_all(home);
}

}  // namespace
