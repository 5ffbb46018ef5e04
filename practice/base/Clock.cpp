/*
 * Reads wall time in milliseconds and numbers days by UTC+8.
 */
#include "practice/base/Clock.h"

namespace practice {

Time SystemClock::now() const {
  return std::chrono::duration_cast<Time>(std::chrono::system_clock::now().time_since_epoch());
}

int chinaDay(Time at) {
  constexpr auto kChinaOffset = std::chrono::hours(8);
  // 16:00 UTC on day 0 already counts as day 1.
  return static_cast<int>(std::chrono::floor<std::chrono::days>(at + kChinaOffset).count());
}

}  // namespace practice
