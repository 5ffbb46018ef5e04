#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace kit {

/// Loads the sprite sheets that a screen draws from, each named without its ".plist" and ".png"; their pictures are
/// decoded side by side.
void loadSheets(std::span<const char* const> sheets);
inline void loadSheets(std::initializer_list<const char*> sheets) {
  loadSheets(std::span<const char* const>(sheets.begin(), sheets.size()));
}

/// Starts decoding the pictures of these sheets on the worker pool and returns at once, for a screen about to be
/// built: loading the sheets later takes the decoded pictures.
void prefetchSheets(std::span<const char* const> sheets);
/// The pictures of these sheets, as `loadSheets` names them.
std::vector<std::string> sheetPictures(std::span<const char* const> sheets);

}  // namespace kit
