#include "practice/games/niuniu/NiuNiuRoom.h"

#include <algorithm>
#include <array>

#include "practice/base/Json.h"
#include "practice/games/RoomLogin.h"

namespace practice::niuniu {
namespace {

using namespace std::chrono_literals;

enum Command : int {
  kLogin = 1001,
  kLeave = 1002,
  kSwitchTable = 1007,
  kStoodUp = 4004,
  kResync = 4067,
};

// 4004 to the player himself: his seat moves to another table.
constexpr int kMoved = 2;
constexpr int kLastRobotUid = 9'999;
constexpr Time kBotArrival = 6s;

constexpr std::array kBotNames{"清风", "老周", "阿杰", "小满", "大海", "云朵", "阿宝", "晴天", "小鹿", "老王",
                               "花花", "石头", "月半", "橙子", "木木", "北辰", "阿飞", "糖糖", "雷哥", "七七"};

}  // namespace

NiuNiuRoom::NiuNiuRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : venue_(venue), sessions_(sessions), wallet_(wallet), random_(seed) {}

Outbox NiuNiuRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const auto cmd = static_cast<int>(readInt(message, "cmd"));
  if (cmd == kLogin) return login(connection, message, now);
  auto who = logged_.find(connection);
  if (who == logged_.end()) return {};
  const int uid = who->second;
  Table* table = tableFor(uid);
  if (!table) return {};
  const int tableId = players_[uid].table;
  switch (cmd) {
    case kLeave: leave(uid, now); break;
    case kSwitchTable: switchTable(uid, now); break;
    case kResync: sendTableInfo(uid); break;
    default: table->received(*table->seatOf(uid), message, now); break;
  }
  if (auto still = tables_.find(tableId); still != tables_.end()) route(tableId, *still->second);
  return std::exchange(out_, {});
}

Outbox NiuNiuRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  RoomLoginResult result = checkRoomLogin(venue_, message, sessions_, now);
  if (result.uid == 0) return {{connection, result.reply, true}};
  const int uid = result.uid;
  logged_[connection] = uid;
  out_.push_back({connection, result.reply});
  // A player who comes back finds his seat; he may have logged in again on a new connection.
  if (auto known = players_.find(uid); known != players_.end()) {
    if (known->second.connection && *known->second.connection != connection) logged_.erase(*known->second.connection);
    known->second.connection = connection;
    if (Table* table = tableFor(uid)) table->setPresent(*table->seatOf(uid), true);
    sendTableInfo(uid);
    return std::exchange(out_, {});
  }
  players_[uid].connection = connection;
  seat(uid, chooseTable(0, now), now);
  return std::exchange(out_, {});
}

int NiuNiuRoom::chooseTable(int avoid, Time now) {
  for (const auto& [id, table] : tables_) {
    if (id != avoid && table->freeSeat() && table->humans() < 2) return id;
  }
  const int id = nextTableId_++;
  TableRules rules;
  rules.venueId = venue_.id;
  rules.crazy = venue_.game == GameKind::CrazyNiuNiu;
  rules.base = venue_.baseMoney;
  rules.minMoney = venue_.minMoney;
  rules.magicCost = venue_.baseMoney;
  auto table = std::make_unique<Table>(rules, wallet_, random_());
  const int bots = 2 + static_cast<int>(random_() % 2);
  for (int i = 0; i < bots; ++i) table->sit(newBot(*table), now);
  table->take();  // nobody sits there yet to hear it
  tables_[id] = std::move(table);
  nextBot_[id] = now + kBotArrival;
  return id;
}

Sitter NiuNiuRoom::sitterFor(int uid) const {
  Sitter sitter;
  sitter.uid = uid;
  if (auto account = wallet_.account(uid)) {
    sitter.name = account->name;
    sitter.sex = account->sex;
    sitter.avatar = account->avatar;
    sitter.signature = account->signature;
    sitter.vipLevel = account->vipLevel;
    sitter.games = account->games;
    sitter.wins = account->wins;
  }
  return sitter;
}

Sitter NiuNiuRoom::newBot(const Table& company) {
  Sitter bot;
  bot.bot = true;
  bot.uid = nextBotUid_;
  nextBotUid_ = nextBotUid_ >= kLastRobotUid ? 1000 : nextBotUid_ + 1;
  for (int tries = 0; tries < 8; ++tries) {
    bot.name = kBotNames[random_() % kBotNames.size()];
    if (!company.hasName(bot.name)) break;
  }
  bot.sex = random_() % 2 == 0 ? 1 : 2;
  bot.avatar = (bot.sex == 1 ? "gg_" : "mm_") + std::to_string(1 + random_() % 3) + ".png";
  bot.vipLevel = static_cast<int>(random_() % 6);
  bot.botGold = venue_.minMoney * (3 + static_cast<int64_t>(random_() % 20));
  bot.games = static_cast<int>(random_() % 400);
  bot.wins = bot.games / 3;
  return bot;
}

void NiuNiuRoom::seat(int uid, int tableId, Time now) {
  Table& table = *tables_[tableId];
  players_[uid].table = tableId;
  table.sit(sitterFor(uid), now);
  // The table info comes first: it tells the player where he sits before the table speaks to him.
  sendTableInfo(uid);
  route(tableId, table);
}

void NiuNiuRoom::sendTableInfo(int uid) {
  Table* table = tableFor(uid);
  if (table) send(uid, table->tableInfo(*table->seatOf(uid)));
}

Table* NiuNiuRoom::tableFor(int uid) {
  auto player = players_.find(uid);
  if (player == players_.end()) return nullptr;
  auto table = tables_.find(player->second.table);
  return table == tables_.end() ? nullptr : table->second.get();
}

const Table* NiuNiuRoom::tableOf(int uid) const {
  auto player = players_.find(uid);
  if (player == players_.end()) return nullptr;
  auto table = tables_.find(player->second.table);
  return table == tables_.end() ? nullptr : table->second.get();
}

void NiuNiuRoom::send(int uid, Json::Value message) {
  auto player = players_.find(uid);
  if (player != players_.end() && player->second.connection) out_.push_back({*player->second.connection, message});
}

void NiuNiuRoom::route(int tableId, Table& table) {
  for (TableMessage& message : table.take()) {
    for (const auto& [uid, player] : players_) {
      if (player.table != tableId || !player.connection) continue;
      const std::optional<int> at = table.seatOf(uid);
      if (!at) continue;
      const bool wanted = message.seat == TableMessage::kEveryone ? *at != message.except : *at == message.seat;
      if (wanted) out_.push_back({*player.connection, message.message});
    }
  }
}

void NiuNiuRoom::leave(int uid, Time now) {
  Table* table = tableFor(uid);
  const int tableId = players_[uid].table;
  table->stand(*table->seatOf(uid), now);
  route(tableId, *table);
  players_.erase(uid);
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
  table->stand(seatId, now);
  route(from, *table);
  seat(uid, chooseTable(from, now), now);
}

Outbox NiuNiuRoom::left(ConnectionId connection, Time now) {
  auto who = logged_.find(connection);
  if (who == logged_.end()) return {};
  const int uid = who->second;
  logged_.erase(who);
  auto player = players_.find(uid);
  if (player == players_.end() || player->second.connection != connection) return {};
  player->second.connection.reset();
  player->second.absentSince = now;
  if (Table* table = tableFor(uid)) table->setPresent(*table->seatOf(uid), false);
  return {};
}

Outbox NiuNiuRoom::advance(Time now) {
  for (auto& [id, table] : tables_) {
    table->advance(now);
    route(id, *table);
  }
  tend(now);
  return std::exchange(out_, {});
}

void NiuNiuRoom::tend(Time now) {
  // Who has been gone too long loses his seat, once no game of his is running.
  std::vector<int> gone;
  for (const auto& [uid, player] : players_) {
    if (player.connection || now < player.absentSince + kSeatKept) continue;
    const Table* table = tableOf(uid);
    if (!table || !table->inHand(*table->seatOf(uid))) gone.push_back(uid);
  }
  for (int uid : gone) leave(uid, now);
  for (auto it = tables_.begin(); it != tables_.end();) {
    Table& table = *it->second;
    const int id = it->first;
    if (table.humans() == 0) {
      nextBot_.erase(id);
      it = tables_.erase(it);
      continue;
    }
    ++it;
    if (table.handRunning()) continue;
    // Bots that cannot cover the table's minimum go; others come while there is room.
    for (int seatId = 0; seatId < Table::kSeats; ++seatId) {
      const int uid = table.uidAt(seatId);
      if (uid != 0 && uid <= kLastRobotUid && !players_.count(uid) && table.money(seatId) < table.rules().minMoney) {
        table.stand(seatId, now);
      }
    }
    if (table.seated() < 4 && table.freeSeat() && now >= nextBot_[id]) {
      table.sit(newBot(table), now);
      nextBot_[id] = now + kBotArrival;
    }
    route(id, table);
  }
}

std::vector<ConnectionId> NiuNiuRoom::connectionsOf(int uid) const {
  std::vector<ConnectionId> connections;
  for (const auto& [connection, player] : logged_) {
    if (player == uid) connections.push_back(connection);
  }
  return connections;
}

}  // namespace practice::niuniu
