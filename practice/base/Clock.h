#pragma once

#include <chrono>

namespace practice {

/// Milliseconds since the Unix epoch: the one time unit of the server.
using Time = std::chrono::milliseconds;

/// Where the server reads the time. The program runs on the system clock; a test harness steps its own, so that
/// heartbeats, expiries and daily resets happen without sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Time now() const = 0;
};

class SystemClock : public Clock {
 public:
  Time now() const override;
};

class SteppedClock : public Clock {
 public:
  explicit SteppedClock(Time start) : now_(start) {}
  Time now() const override { return now_; }
  void advance(Time step) { now_ += step; }

 private:
  Time now_;
};

/// The day number in China's time zone, where the hall's players live: daily counters reset at their midnight.
int chinaDay(Time at);

}  // namespace practice
