/*
 * Gives the rest of the program its logging, clock, random number and small file helpers as thin
 * layers over the engine. File names are resolved against the writable folder, and both ways of
 * writing report a failure with the same log line.
 */
#include "core/util/Utils.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <span>
#include <string_view>
#include <vector>

#include "core/config/RQ_ChannelManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr std::size_t kLogBuffer = 16'385;
constexpr const char* kFailed = "save file error.";
}  // namespace

void Utils::log(const char* format, ...) {
  if (format == nullptr || !RQ_ChannelManager::loggingOn()) return;
  // On the heap, to keep 16 KB off the caller's stack.
  std::vector<char> line(kLogBuffer, '\0');
  va_list args;
  va_start(args, format);
  std::vsnprintf(line.data(), kLogBuffer - 1, format, args);
  va_end(args);
  engine::logLine(line.data());
}

void Utils::getCurTimeHMS(char* out) {
  // Whole seconds since the epoch; localtime_r fills the local struct, so no static buffer is
  // shared between threads.
  std::time_t now = static_cast<std::time_t>(engine::Clock::epochMillis() / 1000);
  std::tm local{};
  localtime_r(&now, &local);
  std::snprintf(out, 9, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
}

int Utils::getCurrentTime() {
  // Counted from the first call, so that it never starts again and never reads 0, which callers take for "none".
  static const double origin = engine::Clock::seconds();
  return 1 + static_cast<int>(engine::Clock::seconds() - origin);
}

int Utils::random(int low, int high) {
  if (high <= low) return low;
  // Widened before the subtraction, as a wide range would overflow an int. For 1 to 6 the span is
  // 6, and a draw of 13 gives 1 + 13 % 6 = 2.
  long long span = static_cast<long long>(high) - low + 1;
  return static_cast<int>(low + lrand48() % span);
}

std::string Utils::readFromFile(const char* name) {
  if (name == nullptr) return "";
  std::string path = engine::FileUtils::shared().writablePathFor(name);
  return engine::FileUtils::shared().readText(path);
}

void Utils::writeToFileLater(const char* content, const char* name) {
  // A null name becomes an empty path, so that one test below refuses both.
  const std::string path = name == nullptr ? std::string() : engine::FileUtils::shared().writablePathFor(name);
  if (content == nullptr || path.empty()) {
    engine::logLine(kFailed);
    return;
  }
  const std::string_view text(content);
  engine::FileUtils::replaceFileLater(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                      engine::FileUtils::kFileMode, kFailed);
}

bool Utils::writeToFile(const char* content, const char* name) {
  // The null tests come first, so writeText only gets real strings.
  if (content == nullptr || name == nullptr || !engine::FileUtils::shared().writeText(name, content)) {
    engine::logLine(kFailed);
    return false;
  }
  return true;
}
