#pragma once

#include <map>

#include "practice/base/Clock.h"
#include "practice/base/Connection.h"
#include "practice/games/Game.h"

namespace practice {

/// A room's heartbeat to each logged connection every `period`: the command -1 alone. Their clients count a few
/// seconds of silence as a lost connection.
class Heartbeats {
 public:
  explicit Heartbeats(Time period) : period_(period) {}

  /// The first beat goes one period after the login.
  void start(ConnectionId connection, Time now) { next_[connection] = now + period_; }
  void stop(ConnectionId connection) { next_.erase(connection); }
  /// The beats that are due; with `sending` off they pass in silence, as a hung server's do.
  void due(Time now, Outbox& out, bool sending = true);

 private:
  Time period_;
  std::map<ConnectionId, Time> next_;  // the next beat of each connection
};

}  // namespace practice
