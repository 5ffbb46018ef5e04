#pragma once

#include <vector>

#include "tests/support/Registry.h"

namespace harness {

/// The kit's own dialogs, each opened as a screen would open it: over the running scene, once the library runs.
std::vector<ScreenEntry> kitScreens();

}  // namespace harness
