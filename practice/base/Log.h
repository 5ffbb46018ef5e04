#pragma once

#include <string_view>

namespace practice {

/// One line on standard error. Callers never pass a password, key or session key.
void logLine(std::string_view text);

}  // namespace practice
