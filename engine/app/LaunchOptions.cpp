/*
 * Holds one process-wide list, searched in steps of two so that a value is not matched as a name;
 * the first match wins.
 */
#include "engine/app/LaunchOptions.h"

namespace engine {

namespace {
std::vector<std::string>& options() {
  static std::vector<std::string> kept;
  return kept;
}
}  // namespace

void setLaunchOptions(std::vector<std::string> args) { options() = std::move(args); }

std::string launchOption(std::string_view name) {
  const auto& args = options();
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == name) return args[i + 1];
  }
  return {};
}

}  // namespace engine
