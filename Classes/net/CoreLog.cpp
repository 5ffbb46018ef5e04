#include "net/CoreLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace net {

namespace {
std::mutex lock;
std::function<void(std::string_view)> sink;
}  // namespace

void coreLog(const char* format, ...) {
  std::lock_guard guard(lock);
  if (!sink) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  sink(text);
}

void setCoreLogSink(std::function<void(std::string_view)> newSink) {
  std::lock_guard guard(lock);
  sink = std::move(newSink);
}

}  // namespace net
