#pragma once

#include <string>
#include <vector>

namespace engine {

/// Runs the application's frame loop on the calling thread until it ends, and gives the process's exit code.
/// `args` are the options the host passed on, each option followed by its value: "--home DIR" (the writable
/// folder) and "--server HOST:PORT" (the server to use). They are kept for the application (LaunchOptions.h).
int runApplication(const std::vector<std::string>& args);

}  // namespace engine
