#pragma once

#include <vector>

#include "tests/support/Registry.h"

namespace harness {

/// The rows of the red-black room's dialogs, each over a stand-in of the room with a while of play in its data.
std::vector<ScreenEntry> redBlackDialogScreens();

}  // namespace harness
