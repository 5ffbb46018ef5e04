#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps the options the application was started with, each option followed by its value, for the program built
/// on the engine to read. runApplication sets them; a program run without it (a test, the driver) sets its own.
void setLaunchOptions(std::vector<std::string> args);
/// The value that follows `name` ("--server"), or "" when it was not given.
std::string launchOption(std::string_view name);

}  // namespace engine
