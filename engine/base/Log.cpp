/*
 * Writes each log line under one mutex, so lines from different threads do not interleave.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {
std::mutex lock;
std::function<void(std::string_view)> sink;
}  // namespace

void logLine(std::string_view line) {
  std::lock_guard guard(lock);
  if (sink) {
    // Runs with the lock held, so a sink must not log or set the sink itself.
    sink(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void logf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // This pass only measures, and uses up the copy so that `args` is still unread for the second.
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  logLine(text);
}

void setLogSink(std::function<void(std::string_view)> newSink) {
  std::lock_guard guard(lock);
  sink = std::move(newSink);
}

}  // namespace engine
