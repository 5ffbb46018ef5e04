#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// Loads the sprite sheets that a screen draws from, each named without its ".plist" and ".png"; their pictures are
/// decoded side by side.
void loadSheets(std::span<const char* const> sheets);
inline void loadSheets(std::initializer_list<const char*> sheets) {
  loadSheets(std::span<const char* const>(sheets.begin(), sheets.size()));
}
/// The same for a screen that reads `layout` next: the layout's pictures decode beside the sheets, so that reading
/// it waits only for what is left of them.
void loadSheets(std::span<const char* const> sheets, std::string_view layout);
inline void loadSheets(std::initializer_list<const char*> sheets, std::string_view layout) {
  loadSheets(std::span<const char* const>(sheets.begin(), sheets.size()), layout);
}

/// Starts decoding the pictures of these sheets on the worker pool and returns at once, for a screen about to be
/// built: loading the sheets later takes the decoded pictures. The pictures it asked for, as `loadSheets` names them.
std::vector<std::string> prefetchSheets(std::span<const char* const> sheets);
/// The pictures of these sheets, as `loadSheets` names them.
std::vector<std::string> sheetPictures(std::span<const char* const> sheets);

}  // namespace kit
