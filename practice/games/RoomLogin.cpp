/*
 * Decides whether a connection's first message is a valid login for the venue, and builds the
 * reply in the form that family of rooms uses. LoginOnlyRoom applies the check until a connection
 * is logged in, then keeps it mapped to its uid and stays silent.
 */
#include "practice/games/RoomLogin.h"

namespace practice {

namespace {

enum Command : int {
  kZjhLogin = 1001,
  kLeaveTable = 1002,
  kHundredLogin = 10000,
  kDragonTigerLogin = 3001,
  kRedBlackLogin = 6001,
  kZjhReply = 4000,
  kRefused = 4002,
  kHundredReply = 10001,
  kDragonTigerReply = 3002,
  kRedBlackReply = 6002,
};

int loginCommand(GameKind game) {
  switch (game) {
    case GameKind::HundredBull: return kHundredLogin;
    case GameKind::DragonTiger: return kDragonTigerLogin;
    case GameKind::RedBlack: return kRedBlackLogin;
    default: return kZjhLogin;
  }
}

int replyCommand(GameKind game) {
  switch (game) {
    case GameKind::HundredBull: return kHundredReply;
    case GameKind::DragonTiger: return kDragonTigerReply;
    case GameKind::RedBlack: return kRedBlackReply;
    default: return kZjhReply;
  }
}

// The object test comes first because JsonCpp's isMember fails on arrays and scalars. isInt also
// rejects numbers outside int, so a following asInt cannot throw.
bool intMember(const Json::Value& message, const char* name) {
  return message.isObject() && message.isMember(name) && message[name].isInt();
}

}  // namespace

RoomLoginResult checkRoomLogin(const Venue& venue, const Json::Value& message, Sessions& sessions, Time now) {
  const bool hundred =
      venue.game == GameKind::HundredBull || venue.game == GameKind::DragonTiger || venue.game == GameKind::RedBlack;
  // A negative gameType means the venue has no type to compare, so gtype is then not required.
  const bool typed = gameType(venue.game) >= 0;
  Json::Value reply(Json::objectValue);
  reply["cmd"] = replyCommand(venue.game);
  // Hundred-player rooms keep their usual reply command and put the reason in ret; the others
  // switch to 4002 with code. A dead session thus gives 10001 with ret 1, or 4002 with code 505.
  auto refuse = [&](int zjhCode, int hundredRet, const char* text) {
    if (hundred) {
      reply["ret"] = hundredRet;
    } else {
      reply["cmd"] = kRefused;
      reply["code"] = zjhCode;
    }
    reply["alertStr"] = text;
    return RoomLoginResult{0, reply};
  };
  const bool forThisRoom =
      intMember(message, "cmd") && message["cmd"].asInt() == loginCommand(venue.game) &&
      (!typed || (intMember(message, "gtype") && message["gtype"].asInt() == gameType(venue.game)));
  // Passing this proves the message is an object, which the direct skey lookups below rely on.
  if (!forThisRoom) return refuse(3, 4, "非法请求");
  if (!intMember(message, "uid") || !message.isMember("skey") || !message["skey"].isString()) {
    return refuse(3, 2, "uid 不存在");
  }
  const int uid = message["uid"].asInt();
  // The session key decides who the player is; the uid he sends must match its owner.
  std::optional<int> owner = sessions.uidOf(message["skey"].asString(), now);
  // 505 and 1 are what the rooms take for a failed authentication: they ask the player to log in again.
  if (!owner || *owner != uid) return refuse(505, 1, "登录已失效，请重新登录");
  reply["ret"] = 0;
  reply["uid"] = uid;
  reply["vid"] = venue.id;
  return {uid, reply};
}

Outbox LoginOnlyRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  // A logged connection never logs in twice: until it leaves the table, its messages get no
  // answer.
  if (players_.count(connection)) {
    // Leaving the table ends the seat; this room has nothing else to say.
    if (message.isObject() && message["cmd"].isInt() && message["cmd"].asInt() == kLeaveTable) {
      players_.erase(connection);
    }
    return {};
  }
  RoomLoginResult result = checkRoomLogin(venue_, message, sessions_, now);
  // A refused connection is not recorded, and closes once the reply is written.
  if (result.uid == 0) return {{connection, result.reply, true}};
  players_[connection] = result.uid;
  return {{connection, result.reply}};
}

// Erasing does nothing for a connection that never logged in.
Outbox LoginOnlyRoom::left(ConnectionId connection, Time) {
  players_.erase(connection);
  return {};
}

// Scans the whole map, as it is keyed by connection and one uid may appear under several.
std::vector<ConnectionId> loggedConnections(const std::map<ConnectionId, int>& logged, int uid) {
  std::vector<ConnectionId> connections;
  for (const auto& [connection, player] : logged) {
    if (player == uid) connections.push_back(connection);
  }
  return connections;
}

std::vector<ConnectionId> LoginOnlyRoom::connectionsOf(int uid) const { return loggedConnections(players_, uid); }

}  // namespace practice
