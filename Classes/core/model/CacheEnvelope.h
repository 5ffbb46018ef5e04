#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The form of the reply caches and the host cache: the styled JSON of {"cnt": Base64 of a text, "flag": MD5 of
/// that text}. The digest only detects damage; there is no key.
namespace core {

std::string sealCache(const std::string& text);
/// The text inside; none when the file is empty, not JSON, or the digest does not match.
std::optional<std::string> openCache(std::string_view fileText);

}  // namespace core
