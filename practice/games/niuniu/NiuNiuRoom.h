#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"
#include "practice/games/Venues.h"
#include "practice/games/niuniu/NiuNiuTable.h"

namespace practice::niuniu {

/// The NiuNiu or crazy-NiuNiu game of one venue: the room login, a seat at a table with bots, the table's messages
/// to the players who sit at it, changing tables, asking for the table again, and a seat kept for a player whose
/// connection drops until he logs in again. These rooms send no heartbeat; their client neither answers nor
/// watches one.
class NiuNiuRoom : public Game {
 public:
  /// A player who lost his connection keeps his seat this long, or to the end of a game he is in.
  static constexpr Time kSeatKept = std::chrono::seconds(30);

  NiuNiuRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  Outbox joined(ConnectionId, Time) override { return {}; }
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time now) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override;

  /// The table a player sits at, for tests.
  const Table* tableOf(int uid) const;

 private:
  struct Player {
    std::optional<ConnectionId> connection;
    int table = 0;
    Time absentSince{};
  };

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  int chooseTable(int avoid, Time now);
  Sitter sitterFor(int uid) const;
  Sitter newBot(const Table& company);
  void seat(int uid, int tableId, Time now);
  void leave(int uid, Time now);
  void switchTable(int uid, Time now);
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
  std::map<int, Player> players_;       // seated players by uid
  std::map<int, std::unique_ptr<Table>> tables_;
  std::map<int, Time> nextBot_;  // when a table may take another bot
  int nextTableId_ = 1;
  int nextBotUid_ = 1000;
  Outbox out_;
};

}  // namespace practice::niuniu
