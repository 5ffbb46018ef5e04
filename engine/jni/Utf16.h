#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Java strings are UTF-16; JNI's own UTF-8 functions use a modified form that writes characters beyond the basic
/// plane (emoji) as two 3-byte halves and the NUL as two bytes, which the rest of the engine would not read.
/// These conversions go by real UTF-8. Bytes that are not valid UTF-8, and unpaired surrogates, become U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace engine
