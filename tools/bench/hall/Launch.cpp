/*
 * Times a program's launch by spawning it with the probe in its environment and waiting for it to
 * end. The probe leaves its clock reading and peak memory in a temporary report, and the launch
 * time is that reading less the one taken here just before the spawn. This works because both come
 * from the system-wide monotonic clock. A spawn failure, a timeout and a missing report each give
 * their own error.
 */
#include "tools/bench/hall/Launch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace bench {

namespace {

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The environment of this process, with the probe preloaded and told where to write.
std::vector<std::string> probedEnvironment(const std::string& report) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    // Inherited values are left out, so that each name appears once, with the value added below.
    if (text.starts_with("LD_PRELOAD=") || text.starts_with("CARDHALL_FIRST_FRAME=")) continue;
    entries.emplace_back(text);
  }
  entries.push_back("LD_PRELOAD=" CARDHALL_FIRST_FRAME_PROBE);
  entries.push_back("CARDHALL_FIRST_FRAME=" + report);
  return entries;
}

// The pointers reach into `texts`, which must stay alive and unchanged until the spawn; the null
// ends the list as posix_spawn expects.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> list;
  for (auto& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

}  // namespace

std::optional<Launch> launchToFirstFrame(const std::vector<std::string>& command, const std::string& log,
                                         double patience, std::string& error) {
  const std::string report =
      (std::filesystem::temp_directory_path() / ("cardhall-first-frame-" + std::to_string(::getpid()))).string();
  // A report left by an earlier launch would otherwise pass for this one's.
  std::filesystem::remove(report);
  std::vector<std::string> arguments = command;
  std::vector<std::string> environment = probedEnvironment(report);
  auto argv = pointers(arguments);
  auto envp = pointers(environment);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Must follow the opening of the log, since it copies whatever standard output is by then.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const double started = monotonicSeconds();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    error = "cannot start " + command[0];
    return std::nullopt;
  }
  int status = 0;
  bool ended = false;
  // The 2 ms polling does not blur the result, as the probe itself notes the frame's time.
  while (!ended && monotonicSeconds() - started < patience) {
    ended = ::waitpid(child, &status, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    error =
        command[0] + " showed no frame within " + std::to_string(static_cast<int>(patience)) + " s (see " + log + ")";
    return std::nullopt;
  }
  std::ifstream in(report);
  double frameAt = 0;
  double peakKilobytes = 0;
  // The report alone decides; the exit status is not looked at.
  if (!(in >> frameAt >> peakKilobytes)) {
    error = command[0] + " ended without a frame (see " + log + ")";
    return std::nullopt;
  }
  std::filesystem::remove(report);
  // A frame at 105.25 s from a start at 104.00 s gives 1.25 s.
  return Launch{.seconds = frameAt - started, .peakMegabytes = peakKilobytes / 1024};
}

}  // namespace bench
