#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/app/Application.h"

namespace app {

/// The library's application object: at launch it builds the runtime in a fixed order and starts decoding the first
/// scene's pictures, which need no window, and then runs the first scene; on the way to the background it silences
/// the game and closes what the platform shows over it; on the way back it reads the string files again and lets the
/// model take up the game. It keeps no state of its own.
class AppDelegate : public engine::Application {
 public:
  AppDelegate();
  ~AppDelegate() override;

  void applicationWillLaunch() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

/// The four 32-bit words of a 128-bit key written as 32 hex digits, first word first; zeros when the text is not
/// such a key.
std::array<uint32_t, 4> keyWords(std::string_view hex);

}  // namespace app
