#pragma once

#include "practice/games/Heartbeats.h"
#include "practice/games/RoomDirectory.h"
#include "practice/games/TableRoom.h"
#include "practice/games/zjh/ZjhTable.h"

namespace practice::zjh {

/// The ZJH game of one venue: the room login, then a seat at a table with bots (a table of its own for each friend
/// room, numbered by its owner), the table's messages to the players who sit at it, a heartbeat every few seconds,
/// changing tables, and a seat kept for a player whose connection drops until he logs in again.
class ZjhRoom : public TableRoom<Table>, public RoomDirectory {
 public:
  /// The room's heartbeat; the client counts 8 s of silence as a lost connection.
  static constexpr Time kHeartbeatPeriod = std::chrono::seconds(3);

  ZjhRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox advance(Time now) override;
  std::optional<int> friendRoomOf(int uid) const override;
  std::vector<FriendRoomRow> friendRooms() const override;

  /// A server whose heartbeat has stopped, as a hung one looks to its players.
  void setHeartbeat(bool on) { heartbeat_ = on; }

 private:
  int64_t botGold() override;
  int64_t botFloor(const Table& table) const override;
  int companyWanted(const Table& table) const override;
  void loggedIn(ConnectionId connection, Time now) override { beats_.start(connection, now); }
  void loggedOut(ConnectionId connection) override { beats_.stop(connection); }
  /// The turn's flags come only with the turn: a player given his table in the middle of one gets it again.
  void tableInfoSent(int uid, const Table& table) override;
  /// The owner of a friend room takes his room with him.
  void leave(int uid, Time now) override;

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  /// A seat for a player who has none: the friend room he names or creates, or a table with room for him.
  std::optional<int> chooseTable(int uid, const Json::Value& login, int avoid, Time now);
  int newTable(TableRules rules, int bots, Time now);
  TableRules venueRules() const;
  void seat(int uid, int tableId, Time now);
  /// The player's own 4004: his seat is gone, for the reason of `type`.
  Json::Value leftSeat(int seat, int type) const;
  void switchTable(int uid, Time now);
  void dissolve(int tableId, Time now);

  Heartbeats beats_{kHeartbeatPeriod};
  bool heartbeat_ = true;
};

}  // namespace practice::zjh
