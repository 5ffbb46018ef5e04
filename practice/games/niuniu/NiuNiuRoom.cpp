/*
 * Brings logged-in players to tables: it admits them, picks or creates a table, passes their
 * commands on and hands back the resulting messages. logged_ leads from a connection to a uid,
 * players_ from the uid to a table id, and tables_ from there to the table. The handlers fill
 * out_, which received returns and empties.
 */
#include "practice/games/niuniu/NiuNiuRoom.h"

#include "practice/base/Json.h"

namespace practice::niuniu {
namespace {

enum Command : int {
  kLogin = 1001,
  kLeave = 1002,
  kSwitchTable = 1007,
  kStoodUp = 4004,
  kResync = 4067,
};

// 4004 to the player himself: his seat moves to another table.
constexpr int kMoved = 2;

}  // namespace

NiuNiuRoom::NiuNiuRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : TableRoom(venue, sessions, wallet, seed) {}

Outbox NiuNiuRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const auto cmd = static_cast<int>(readInt(message, "cmd"));
  if (cmd == kLogin) return login(connection, message, now);
  auto who = logged_.find(connection);
  if (who == logged_.end()) return {};
  const int uid = who->second;
  Table* table = tableFor(uid);
  if (!table) return {};
  // Read before the command runs, because a switch seats the player elsewhere while this table may
  // still have messages to route.
  const int tableId = players_[uid].table;
  switch (cmd) {
    case kLeave: leave(uid, now); break;
    case kSwitchTable: switchTable(uid, now); break;
    case kResync: sendTableInfo(uid); break;
    default: table->received(*table->seatOf(uid), message, now); break;
  }
  routeIfStanding(tableId);
  return std::exchange(out_, {});
}

Outbox NiuNiuRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  RoomLoginResult result = checkRoomLogin(venue_, message, sessions_, now);
  if (result.uid == 0) return {{connection, result.reply, true}};
  if (!logIn(connection, result.uid, result.reply, now)) seat(result.uid, chooseTable(0, now), now);
  return std::exchange(out_, {});
}

// Takes the first table with a free seat and fewer than two humans, passing over avoid; if there
// is none, it opens a table with two or three bots.
int NiuNiuRoom::chooseTable(int avoid, Time now) {
  for (const auto& [id, table] : tables_) {
    if (id != avoid && table->freeSeat() && table->humans() < 2) return id;
  }
  TableRules rules;
  rules.venueId = venue_.id;
  rules.crazy = venue_.game == GameKind::CrazyNiuNiu;
  rules.base = venue_.baseMoney;
  rules.minMoney = venue_.minMoney;
  rules.magicCost = venue_.baseMoney;
  auto table = makeTable(rules);
  const int bots = 2 + static_cast<int>(random_() % 2);
  return addTable(std::move(table), bots, now);
}

// Gives 3 to 22 times the venue's minimum.
int64_t NiuNiuRoom::botGold() { return venue_.minMoney * (3 + static_cast<int64_t>(random_() % 20)); }

void NiuNiuRoom::seat(int uid, int tableId, Time now) {
  sitAt(uid, tableId, now);
  // The table info comes first: it tells the player where he sits before the table speaks to him.
  sendTableInfo(uid);
  route(tableId, *tables_[tableId]);
}

void NiuNiuRoom::switchTable(int uid, Time now) {
  Table* table = tableFor(uid);
  const int from = players_[uid].table;
  const int seatId = *table->seatOf(uid);
  // A player in a game finishes it first.
  if (table->inHand(seatId)) return;
  Json::Value moved(Json::objectValue);
  moved["cmd"] = kStoodUp;
  moved["seatid"] = seatId;
  moved["type"] = kMoved;
  moved["alertStr"] = "";
  send(uid, moved);
  // stand tells everybody except the seat itself, so the player learns of the move from the
  // message above. The old table's messages are routed before he is seated again.
  table->stand(seatId, now);
  route(from, *table);
  seat(uid, chooseTable(from, now), now);
}

}  // namespace practice::niuniu
