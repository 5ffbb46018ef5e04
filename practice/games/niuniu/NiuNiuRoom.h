#pragma once

#include "practice/games/TableRoom.h"
#include "practice/games/niuniu/NiuNiuTable.h"

namespace practice::niuniu {

/// The NiuNiu or crazy-NiuNiu game of one venue: the room login, a seat at a table with bots, the table's messages
/// to the players who sit at it, changing tables, asking for the table again, and a seat kept for a player whose
/// connection drops until he logs in again. These rooms send no heartbeat; their client neither answers nor
/// watches one.
class NiuNiuRoom : public TableRoom<Table> {
 public:
  NiuNiuRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;

 private:
  int64_t botGold() override;
  int64_t botFloor(const Table& table) const override { return table.rules().minMoney; }

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  int chooseTable(int avoid, Time now);
  void seat(int uid, int tableId, Time now);
  void switchTable(int uid, Time now);
};

}  // namespace practice::niuniu
