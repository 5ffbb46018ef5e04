#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"
#include "practice/games/RoomDirectory.h"
#include "practice/games/Venues.h"
#include "practice/games/zjh/ZjhTable.h"

namespace practice::zjh {

/// The ZJH game of one venue: the room login, then a seat at a table with bots (a table of its own for each friend
/// room, numbered by its owner), the table's messages to the players who sit at it, a heartbeat every few seconds,
/// changing tables, and a seat kept for a player whose connection drops until he logs in again.
class ZjhRoom : public Game, public RoomDirectory {
 public:
  /// The room's heartbeat; the client counts 8 s of silence as a lost connection.
  static constexpr Time kHeartbeatPeriod = std::chrono::seconds(3);
  /// A player who lost his connection keeps his seat this long, or to the end of a hand he is in.
  static constexpr Time kSeatKept = std::chrono::seconds(30);

  ZjhRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  Outbox joined(ConnectionId connection, Time now) override;
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time now) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override;
  std::optional<int> friendRoomOf(int uid) const override;

  /// The table a player sits at, for tests.
  const Table* tableOf(int uid) const;
  /// A server whose heartbeat has stopped, as a hung one looks to its players.
  void setHeartbeat(bool on) { heartbeat_ = on; }

 private:
  struct Player {
    std::optional<ConnectionId> connection;
    int table = 0;
    Time absentSince{};
  };

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  /// A seat for a player who has none: the friend room he names or creates, or a table with room for him.
  std::optional<int> chooseTable(int uid, const Json::Value& login, int avoid, Time now);
  int newTable(TableRules rules, int bots, Time now);
  TableRules venueRules() const;
  Sitter sitterFor(int uid) const;
  Sitter newBot(const Table* company);
  void seat(int uid, int tableId, Time now);
  /// The player's own 4004: his seat is gone, for the reason of `type`.
  Json::Value leftSeat(int seat, int type) const;
  void leave(int uid, Time now);
  void switchTable(int uid, Time now);
  void dissolve(int tableId, Time now);
  void sendTableInfo(int uid);
  void tend(Time now);
  Table* tableFor(int uid);
  void route(int tableId, Table& table);
  void send(int uid, Json::Value message);

  const Venue& venue_;
  Sessions& sessions_;
  Wallet& wallet_;
  std::mt19937_64 random_;
  std::map<ConnectionId, int> logged_;  // connection -> uid
  std::map<ConnectionId, Time> beats_;  // the next heartbeat of each logged connection
  std::map<int, Player> players_;       // seated players by uid
  std::map<int, std::unique_ptr<Table>> tables_;
  std::map<int, Time> nextBot_;  // when a table may take another bot
  bool heartbeat_ = true;
  int nextTableId_ = 1;
  int nextBotUid_ = 1000;
  Outbox out_;
};

}  // namespace practice::zjh
