/*
 * Connects players to the ZJH tables of one venue. A login is checked first, then a table is found
 * or made, and later commands are looked up by connection, then by player, then by seat, before
 * they reach the table. Tables queue their own messages, which route passes on, while replies from
 * the room itself go through send; received and login hand back what has gathered in out_. Friend
 * rooms are ordinary tables whose rules carry the owner's uid as roomId, and a roomId of 0 marks a
 * venue table.
 */
#include "practice/games/zjh/ZjhRoom.h"

#include <algorithm>
#include <array>

#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"
#include "practice/games/RoomLogin.h"

namespace practice::zjh {
namespace {

enum Command : int {
  kHeartbeat = -1,
  kLogin = 1001,
  kLeave = 1002,
  kBet = 1004,
  kChat = 1005,
  kFace = 1006,
  kSwitchTable = 1007,
  kRefreshMoney = 1009,
  kResync = 1010,
  kMagic = 1011,
  kLoginRefused = 4002,
  kStoodUp = 4004,
  kJackpot = 5001,
  kReady = 5006,
  kFriendSwitch = 5015,
  kFriendSwitched = 5016,
};

// The reason sent in `type` of the player's own kStoodUp: his owner's room is closed by him, the
// table was closed under him, or he is moving to another table.
enum LeaveType : int { kLeftRoom = 0, kLeftTable = 1, kRebuild = 2 };

// The client's refusal code that it shows as a toast before it closes the table loader.
constexpr int kRefusedWithText = 506;
// A friend room's quick amounts for the free raise, and how many bots keep its owner company.
constexpr std::array<int64_t, 4> kQuickAmounts{10'000, 50'000, 100'000, 500'000};
constexpr int kFriendBots = 1;
// Multiples of the ante that become a friend room's chips: an ante of 1000 gives 1000, 2000, 5000,
// 10000 and 20000.
constexpr std::array<int64_t, 5> kChipSteps{1, 2, 5, 10, 20};

Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

}  // namespace

ZjhRoom::ZjhRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : TableRoom(venue, sessions, wallet, seed) {}

// Login is the one command taken from a connection that is not logged in; others are dropped
// without a reply. The money request is answered before the table check, so it works for a player
// without a table too.
Outbox ZjhRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const auto cmd = static_cast<int>(readInt(message, "cmd"));
  auto who = logged_.find(connection);
  if (cmd == kLogin) return login(connection, message, now);
  if (who == logged_.end()) return {};
  const int uid = who->second;
  Table* table = tableFor(uid);
  if (cmd == kHeartbeat) return {};
  if (cmd == kRefreshMoney) {
    Json::Value money = command(kJackpot);
    money["money"] = Json::Int64(wallet_.gold(uid));
    money["jackpotmoney"] = -1;
    return {{connection, money}};
  }
  if (!table) return {};
  // Kept by value, because a leave or a switch below can remove the player's entry or the whole
  // table, and the routing at the end still needs the id.
  const int tableId = players_[uid].table;
  const int seatId = *table->seatOf(uid);
  switch (cmd) {
    case kLeave: leave(uid, now); break;
    case kBet: table->act(seatId, message, now); break;
    case kChat: table->chat(seatId, message); break;
    case kFace: table->face(seatId, message); break;
    case kMagic: table->magic(seatId, message); break;
    case kReady: table->ready(seatId, now); break;
    case kResync: sendTableInfo(uid); break;
    case kSwitchTable:
      // A friend room's players cannot hop tables this way. Their own command, kFriendSwitch,
      // leaves them where they are and sends the table again.
      if (table->rules().roomId == 0) switchTable(uid, now);
      break;
    case kFriendSwitch:
      if (table->rules().roomId != 0) {
        Json::Value switched = command(kFriendSwitched);
        switched["res"] = 0;
        switched["roomid"] = table->rules().roomId;
        send(uid, switched);
        sendTableInfo(uid);
      }
      break;
    default: break;
  }
  // The command may have taken the player, or his whole table, away.
  routeIfStanding(tableId);
  return std::exchange(out_, {});
}

// Outside a turn table.turn() is empty, and nothing extra is sent.
void ZjhRoom::tableInfoSent(int uid, const Table& table) {
  if (std::optional<Json::Value> turn = table.turn()) send(uid, *turn);
}

// A failed check closes with the checker's own reply. The table is chosen before logIn runs, so a
// player refused for want of a room is never logged in by this call.
Outbox ZjhRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  RoomLoginResult result = checkRoomLogin(venue_, message, sessions_, now);
  if (result.uid == 0) return {{connection, result.reply, true}};
  const int uid = result.uid;
  std::optional<int> tableId;
  if (!players_.count(uid)) {
    tableId = chooseTable(uid, message, 0, now);
    if (!tableId) {
      Json::Value refused = command(kLoginRefused);
      refused["code"] = kRefusedWithText;
      refused["alertStr"] = "房间不存在或已满员";
      return {{connection, refused}};
    }
  }
  // tableId was filled only for a player with no entry in players_, so logIn has to return true
  // for one who already has an entry; otherwise there is no id to seat him with.
  if (!logIn(connection, uid, result.reply, now)) seat(uid, *tableId, now);
  return std::exchange(out_, {});
}

TableRules ZjhRoom::venueRules() const {
  TableRules rules;
  rules.venueId = venue_.id;
  rules.ante = venue_.baseMoney;
  rules.minMoney = venue_.minMoney;
  rules.chips = venue_.chips;
  rules.magicCost = venue_.baseMoney;
  return rules;
}

// In the friend venue a nonzero roomid means join that room or get nothing, and zero means the
// player's own room. Elsewhere it always finds a table, making a new one if need be.
std::optional<int> ZjhRoom::chooseTable(int uid, const Json::Value& login, int avoid, Time now) {
  if (venue_.id == rules::kFriendVenue) {
    const auto wanted = static_cast<int>(readInt(login, "roomid"));
    if (wanted != 0) {
      for (const auto& [id, table] : tables_) {
        if (table->rules().roomId == wanted && table->freeSeat()) return id;
      }
      return std::nullopt;
    }
    // A new friend room, numbered by its owner, on his terms; a second creation gives him back his own.
    for (const auto& [id, table] : tables_) {
      if (table->rules().roomId == uid && table->freeSeat()) return id;
    }
    TableRules rules = venueRules();
    const int64_t base = readInt(login, "basebet");
    // A base bet outside 1 to 1,000,000 leaves the venue's ante in force. The chips are worked out
    // after this, so they follow whichever ante was settled.
    if (base > 0 && base <= 1'000'000) rules.ante = base;
    for (std::size_t i = 0; i < kChipSteps.size(); ++i) rules.chips[i] = rules.ante * kChipSteps[i];
    const int64_t minimum = readInt(login, "minmomey");
    rules.minMoney = minimum > 0 ? minimum : rules.ante * 20;
    if (int64_t allIn = readInt(login, "allin_rn"); allIn > 0 && allIn <= 19)
      rules.allInRound = static_cast<int>(allIn);
    if (int64_t see = readInt(login, "see_rn"); see > 0 && see <= 19) rules.seeRound = static_cast<int>(see);
    rules.roomId = uid;
    rules.quickAmounts.assign(kQuickAmounts.begin(), kQuickAmounts.end());
    return newTable(rules, kFriendBots, now);
  }
  for (const auto& [id, table] : tables_) {
    // A table with two humans takes no third from here, even with a seat free. `avoid` keeps a
    // switching player from landing at the table he has just left.
    if (id != avoid && table->freeSeat() && table->humans() < 2) return id;
  }
  // Two or three bots.
  return newTable(venueRules(), 2 + static_cast<int>(random_() % 2), now);
}

int ZjhRoom::newTable(TableRules rules, int bots, Time now) { return addTable(makeTable(std::move(rules)), bots, now); }

// Between 5 and 44 times the floor. With a minimum of 1000 and a base of 100 the floor is
// max(1000, 2000) = 2000, so a bot brings 10,000 to 88,000.
int64_t ZjhRoom::botGold() {
  const int64_t floor = std::max<int64_t>(venue_.minMoney, venue_.baseMoney * 20);
  return floor * (5 + static_cast<int64_t>(random_() % 40));
}

int64_t ZjhRoom::botFloor(const Table& table) const {
  // A bot must be able to pay the ante.
  return std::max(table.rules().minMoney, table.rules().ante);
}

int ZjhRoom::companyWanted(const Table& table) const { return table.rules().roomId != 0 ? kFriendBots + 1 : 4; }

// The messages caused by sitting down are routed before the player gets the table's state.
void ZjhRoom::seat(int uid, int tableId, Time now) {
  sitAt(uid, tableId, now);
  route(tableId, *tables_[tableId]);
  sendTableInfo(uid);
}

Json::Value ZjhRoom::leftSeat(int seat, int type) const {
  Json::Value gone = command(kStoodUp);
  gone["seatid"] = seat;
  gone["type"] = type;
  gone["alertStr"] = "";
  gone["vid"] = venue_.id;
  return gone;
}

void ZjhRoom::leave(int uid, Time now) {
  Table* table = tableFor(uid);
  // The owner of a friend room takes his room with him; he hears it as his own departure.
  if (table && table->rules().roomId == uid) {
    send(uid, leftSeat(*table->seatOf(uid), kLeftRoom));
    dissolve(players_[uid].table, now);
    return;
  }
  TableRoom::leave(uid, now);
}

// Closes a friend room for everybody. The uids are collected first, since players_ is emptied of
// them at the end.
void ZjhRoom::dissolve(int tableId, Time now) {
  Table& table = *tables_[tableId];
  std::vector<int> seatedHere;
  for (const auto& [uid, player] : players_) {
    if (player.table == tableId) seatedHere.push_back(uid);
  }
  const int owner = table.rules().roomId;
  // The owner stands up first, so that a running hand is settled for him and the others hear of it
  // through route while they still belong to the table.
  if (auto ownerSeat = table.seatOf(owner)) table.stand(*ownerSeat, now);
  route(tableId, table);
  for (int uid : seatedHere) {
    if (uid == owner) continue;
    send(uid, leftSeat(*table.seatOf(uid), kLeftTable));
  }
  // Erasing comes last: `table` refers into tables_, and the seats of the others were still needed
  // for their messages.
  for (int uid : seatedHere) players_.erase(uid);
  tables_.erase(tableId);
  nextBot_.erase(tableId);
}

// The seat number must be read before stand clears the seat. The old table's messages are routed
// before the player is seated at the next one.
void ZjhRoom::switchTable(int uid, Time now) {
  Table* table = tableFor(uid);
  const int from = players_[uid].table;
  const int seatId = *table->seatOf(uid);
  send(uid, leftSeat(seatId, kRebuild));
  table->stand(seatId, now);
  route(from, *table);
  const std::optional<int> to = chooseTable(uid, Json::Value(Json::objectValue), from, now);
  // This holds a value because only tables with roomId 0 get here, and outside the friend venue
  // chooseTable falls back on a new table.
  seat(uid, *to, now);
}

// Due heartbeats are queued in out_ before the tables move on; heartbeat_ tells beats_ whether
// they are to be sent.
Outbox ZjhRoom::advance(Time now) {
  beats_.due(now, out_, heartbeat_);
  return TableRoom::advance(now);
}

std::optional<int> ZjhRoom::friendRoomOf(int uid) const {
  const Table* table = tableOf(uid);
  if (!table || table->rules().roomId == 0) return std::nullopt;
  return table->rules().roomId;
}

std::vector<FriendRoomRow> ZjhRoom::friendRooms() const {
  std::vector<FriendRoomRow> rows;
  for (const auto& [id, table] : tables_) {
    const TableRules& rules = table->rules();
    if (rules.roomId == 0) continue;
    rows.push_back({.roomId = rules.roomId,
                    .baseMoney = rules.ante,
                    .allInRound = rules.allInRound,
                    .seeRound = rules.seeRound,
                    .players = table->seated()});
  }
  return rows;
}

}  // namespace practice::zjh
