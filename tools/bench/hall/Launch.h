#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// One start of a program up to its first finished frame.
struct Launch {
  double seconds = 0;        // from the start of the process to its first buffer swap
  double peakMegabytes = 0;  // the process's peak resident memory by then
};

/// Starts `command` with the first-frame probe preloaded and waits for its first frame, at most `patience` seconds;
/// nullopt, with `error` set, when it ended or hung before showing one. Its output goes to `log`.
std::optional<Launch> launchToFirstFrame(const std::vector<std::string>& command, const std::string& log,
                                         double patience, std::string& error);

}  // namespace bench
