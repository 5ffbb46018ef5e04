#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace harness {

/// Writes into `folder` a game_config.xml whose given entries come first, followed by every entry of the built one,
/// and puts the folder first among the search paths. The library keeps the first value of a key, so the given
/// ones win. Throws Failure when the built file cannot be read as plain XML.
void overlayGameConfig(const std::filesystem::path& folder,
                       const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace harness
