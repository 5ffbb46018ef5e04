#pragma once

#include <cstdint>

/// The widget layers of the hall's windows, their pages and their dialogs are built with this level: their widgets
/// sit at -51 and swallow, a page over its window being served first because it registers later.
inline constexpr int kHallWindowLevel = 50;

/// How dark the hall's windows make the screen below them.
inline constexpr uint8_t kHallWindowBackdrop = 150;
