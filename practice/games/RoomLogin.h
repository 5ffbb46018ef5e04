#pragma once

#include <json/value.h>

#include <map>
#include <vector>

#include "practice/accounts/Sessions.h"
#include "practice/games/Game.h"
#include "practice/games/Venues.h"

namespace practice {

/// The first message on a room's socket: the player names himself by uid and session key, for the game of the
/// venue. Its reply is the first frame the room sends; nothing else goes out before it.
struct RoomLoginResult {
  int uid = 0;  // 0 when refused
  Json::Value reply;
};

/// Checks a room login against the venue and the live sessions. ZJH-family rooms answer 4000 (ret 0) or refuse
/// with 4002: `code` 1 for a session that is not live, 3 for a login that is not for this room. The hundred-player
/// rooms answer 10001 or 3002 with `ret` 0, 1 (session), 2 (uid unknown) or 4 (not for this room).
RoomLoginResult checkRoomLogin(const Venue& venue, const Json::Value& message, Sessions& sessions, Time now);

/// The connections that `logged` (connection -> uid) holds for the player.
std::vector<ConnectionId> loggedConnections(const std::map<ConnectionId, int>& logged, int uid);

/// A venue whose game is not played here yet: it answers the room login and keeps the player's connection.
class LoginOnlyRoom : public Game {
 public:
  LoginOnlyRoom(const Venue& venue, Sessions& sessions) : venue_(venue), sessions_(sessions) {}

  Outbox joined(ConnectionId, Time) override { return {}; }
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time) override;
  Outbox advance(Time) override { return {}; }
  std::vector<ConnectionId> connectionsOf(int uid) const override;

 private:
  const Venue& venue_;
  Sessions& sessions_;
  std::map<ConnectionId, int> players_;
};

}  // namespace practice
