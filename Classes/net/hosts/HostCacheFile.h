#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The host cache's envelope: the styled JSON of {"cnt": Base64 of the text, "flag": its MD5}.
namespace host_cache {

std::string seal(const std::string& text);
/// The text inside; none when the file is empty, not JSON, or its digest does not match.
std::optional<std::string> open(std::string_view fileText);

}  // namespace host_cache
