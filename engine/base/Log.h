#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The engine's diagnostics: one line each, to standard error unless a sink is set.
void logLine(std::string_view line);
[[gnu::format(printf, 1, 2)]] void logf(const char* format, ...);
/// Where log lines go; an empty function restores standard error.
void setLogSink(std::function<void(std::string_view)> sink);

}  // namespace engine
