#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The length in bytes of the UTF-8 character that starts at `text[at]`; a broken sequence counts one byte, so that
/// every count stays within the text.
std::size_t utf8CharacterLength(std::string_view text, std::size_t at);
std::size_t utf8Length(std::string_view text);
/// The first `characters` characters.
std::string_view utf8Prefix(std::string_view text, std::size_t characters);
/// The text without its last character.
std::string_view utf8DropLast(std::string_view text);

}  // namespace engine
