#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Wrapping by columns, as the toast and the chat lines do it: a one-byte character is one column wide, any longer
/// one two. Plain functions without an engine include.
namespace kit {

/// The length of the UTF-8 character that begins with `first`: 1 when its top bit is clear, else the number of its
/// leading one bits.
int utf8Length(unsigned char first);
/// The length of the character at `at`, never past the end of the text.
std::size_t characterLength(std::string_view text, std::size_t at);
/// Puts a line break before each character that brings a line to `columns` or more; that character then opens
/// the next line. So 30 columns hold 29 one-byte characters or 14 wide ones.
std::string breakBefore(std::string_view text, int columns);
/// Puts a line break after each character that brings a line to `columns` or more, so that character still ends
/// the line: 10 columns hold 10 one-byte characters or 5 wide ones.
std::string breakAfter(std::string_view text, int columns);
/// The longest beginning of the text, in whole characters, that is at most `columns` wide.
std::string_view prefixWithin(std::string_view text, int columns);

}  // namespace kit
