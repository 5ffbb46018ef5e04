#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

/// The picture folders on the API host, below the data folder.
inline constexpr std::string_view kAvatarFolder = "avatar";
inline constexpr std::string_view kWebPictureFolder = "webImg";

/// A file name that stays inside its folder: letters, digits, '_', '-' and '.', not starting with a dot.
bool isSafeFileName(std::string_view name);

/// The file's bytes, or null when the name is unsafe or no such picture exists.
std::optional<std::string> readPicture(const std::filesystem::path& dataDir, std::string_view folder,
                                       std::string_view name);

/// The name of a player's uploaded avatar in the avatar folder; the desktop host names its copy the same way.
std::string avatarFileName(int uid);

/// PNG or JPEG, told by their first bytes.
bool looksLikePicture(std::string_view bytes);

/// Writes beside the file and renames, so that a reader sees the old picture or the new one.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace practice
