#include "core/Screens.h"

#include "core/RecordingScreens.h"

namespace core {

namespace {

std::unique_ptr<Screens>& installed() {
  static std::unique_ptr<Screens> screens;
  return screens;
}

}  // namespace

Screens& screens() {
  auto& current = installed();
  if (!current) current = std::make_unique<RecordingScreens>();
  return *current;
}

// Destroys the implementation that was in place, so a reference obtained earlier from screens()
// must not be used afterwards.
void setScreens(std::unique_ptr<Screens> implementation) { installed() = std::move(implementation); }

}  // namespace core
