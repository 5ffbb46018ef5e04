#pragma once

#include <json/value.h>

#include <vector>

#include "practice/base/Clock.h"
#include "practice/base/Connection.h"

namespace practice {

/// One message for one connection; `closeAfter` closes it once the message has been written. A null message with
/// `closeAfter` only closes.
struct Outgoing {
  ConnectionId to = 0;
  Json::Value message;
  bool closeAfter = false;
};

using Outbox = std::vector<Outgoing>;

/// A game, or the loudspeaker: a plain state machine that turns what happens on its connections, and the passing of
/// time, into messages. It never sees a socket and never reads a clock, so a test drives it with exact messages and
/// times; its deck and its bots take their randomness from the seed it is built with.
class Game {
 public:
  virtual ~Game() = default;
  virtual Outbox joined(ConnectionId connection, Time now) = 0;
  virtual Outbox received(ConnectionId connection, const Json::Value& message, Time now) = 0;
  virtual Outbox left(ConnectionId connection, Time now) = 0;
  /// Timers: called on every turn of the server's loop with the current time.
  virtual Outbox advance(Time now) = 0;
  /// The connections of one player, for cutting him off; a game that keeps no players has none.
  virtual std::vector<ConnectionId> connectionsOf(int) const { return {}; }
};

/// A venue whose game is not built yet: it keeps its connections and answers nothing.
class EmptyRoom : public Game {
 public:
  Outbox joined(ConnectionId, Time) override { return {}; }
  Outbox received(ConnectionId, const Json::Value&, Time) override { return {}; }
  Outbox left(ConnectionId, Time) override { return {}; }
  Outbox advance(Time) override { return {}; }
};

}  // namespace practice
