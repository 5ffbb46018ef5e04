#pragma once

#include <initializer_list>
#include <span>

namespace kit {

/// Loads the sprite sheets that a screen draws from, each named without its ".plist" and ".png"; their pictures are
/// decoded side by side.
void loadSheets(std::span<const char* const> sheets);
inline void loadSheets(std::initializer_list<const char*> sheets) {
  loadSheets(std::span<const char* const>(sheets.begin(), sheets.size()));
}

}  // namespace kit
