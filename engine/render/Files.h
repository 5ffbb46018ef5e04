#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a resource file, or nothing when it cannot be read. Pictures, sheets, fonts and shaders are read
/// through this one function.
std::optional<std::string> readResource(std::string_view path);

/// The folder part of a path, with its slash, or "" for a bare name.
std::string folderOf(std::string_view path);

}  // namespace engine
