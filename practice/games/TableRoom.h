#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"
#include "practice/games/RoomLogin.h"
#include "practice/games/Seating.h"
#include "practice/games/Venues.h"

namespace practice {

/// What the ZJH-family rooms share around their tables: the logged connections, the players by uid with their
/// connection and table, a returning player who finds his seat again, the tables' messages to those who sit at
/// them, bots that come while there is room and go when they cannot cover the table, and the seat of a player whose
/// connection dropped kept for `kSeatKept`, or to the end of a game he is in. A game reads its own commands, chooses
/// its tables and says through the hooks below what its bots carry and how many keep a table company.
///
/// `TableT` sits `Sitter`s on seats and hands out `TableMessage`s by `take`, as the ZJH and NiuNiu tables do.
template <class TableT>
class TableRoom : public Game {
 public:
  using Table = TableT;

  /// A player who lost his connection keeps his seat this long, or to the end of a game he is in.
  static constexpr Time kSeatKept = std::chrono::seconds(30);

  Outbox joined(ConnectionId, Time) override { return {}; }
  Outbox left(ConnectionId connection, Time now) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override { return loggedConnections(logged_, uid); }

  /// The table a player sits at, for tests.
  const Table* tableOf(int uid) const;

 protected:
  struct Player {
    std::optional<ConnectionId> connection;
    int table = 0;
    Time absentSince{};
  };

  static constexpr int kLastRobotUid = 9'999;
  /// How often a table may take another bot.
  static constexpr Time kBotArrival = std::chrono::seconds(6);

  TableRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
      : venue_(venue), sessions_(sessions), wallet_(wallet), random_(seed) {}

  /// The gold a new bot brings, drawn from `random_`.
  virtual int64_t botGold() = 0;
  /// Below this a bot leaves the table between games.
  virtual int64_t botFloor(const Table& table) const = 0;
  /// Bots come to a table while fewer than this sit there.
  virtual int companyWanted(const Table&) const { return 4; }
  /// A connection is logged in, or has gone.
  virtual void loggedIn(ConnectionId, Time) {}
  virtual void loggedOut(ConnectionId) {}
  /// The player gives up his seat and the room forgets him.
  virtual void leave(int uid, Time now);
  /// The player has been sent his table anew; what else restores it follows.
  virtual void tableInfoSent(int, const Table&) {}

  /// Logs the connection in for the player and answers it with `reply`; a player who still has a seat finds it
  /// and his table, on this connection from now on. False for a player who has no seat yet: the game seats him.
  bool logIn(ConnectionId connection, int uid, const Json::Value& reply, Time now);
  /// A table of `rules` on a seed of its own.
  template <class Rules>
  std::unique_ptr<Table> makeTable(Rules rules) {
    return std::make_unique<Table>(std::move(rules), wallet_, random_());
  }
  /// Opens the table with `bots` bots on it, whom nobody hears sit down; its id.
  int addTable(std::unique_ptr<Table> table, int bots, Time now);
  /// Sits the player down at the table; the game then sends him the table and routes what the others hear.
  void sitAt(int uid, int tableId, Time now);
  void sendTableInfo(int uid);
  Table* tableFor(int uid);
  /// The table's messages to the players who sit there.
  void route(int tableId, Table& table);
  /// The same for a table that a command may have taken away.
  void routeIfStanding(int tableId);
  void send(int uid, Json::Value message);

  const Venue& venue_;
  Sessions& sessions_;
  Wallet& wallet_;
  std::mt19937_64 random_;
  std::map<ConnectionId, int> logged_;  // connection -> uid
  std::map<int, Player> players_;       // seated players by uid
  std::map<int, std::unique_ptr<Table>> tables_;
  std::map<int, Time> nextBot_;  // when a table may take another bot
  Outbox out_;

 private:
  static constexpr std::array<const char*, 20> kBotNames{"清风", "老周", "阿杰", "小满", "大海", "云朵", "阿宝",
                                                         "晴天", "小鹿", "老王", "花花", "石头", "月半", "橙子",
                                                         "木木", "北辰", "阿飞", "糖糖", "雷哥", "七七"};

  Sitter sitterFor(int uid) const;
  Sitter newBot(const Table& company);
  /// Drops who has been gone too long, clears away tables nobody sits at, and lets bots go and come.
  void tend(Time now);

  int nextTableId_ = 1;
  int nextBotUid_ = 1000;
};

template <class TableT>
Outbox TableRoom<TableT>::left(ConnectionId connection, Time now) {
  auto who = logged_.find(connection);
  if (who == logged_.end()) return {};
  const int uid = who->second;
  logged_.erase(who);
  loggedOut(connection);
  auto player = players_.find(uid);
  if (player == players_.end() || player->second.connection != connection) return {};
  player->second.connection.reset();
  player->second.absentSince = now;
  if (Table* table = tableFor(uid)) table->setPresent(*table->seatOf(uid), false);
  return {};
}

template <class TableT>
Outbox TableRoom<TableT>::advance(Time now) {
  for (auto& [id, table] : tables_) {
    table->advance(now);
    route(id, *table);
  }
  tend(now);
  return std::exchange(out_, {});
}

template <class TableT>
const TableT* TableRoom<TableT>::tableOf(int uid) const {
  auto player = players_.find(uid);
  if (player == players_.end()) return nullptr;
  auto table = tables_.find(player->second.table);
  return table == tables_.end() ? nullptr : table->second.get();
}

template <class TableT>
TableT* TableRoom<TableT>::tableFor(int uid) {
  return const_cast<Table*>(std::as_const(*this).tableOf(uid));
}

template <class TableT>
void TableRoom<TableT>::leave(int uid, Time now) {
  if (Table* table = tableFor(uid)) {
    const int tableId = players_[uid].table;
    table->stand(*table->seatOf(uid), now);
    route(tableId, *table);
  }
  players_.erase(uid);
}

template <class TableT>
bool TableRoom<TableT>::logIn(ConnectionId connection, int uid, const Json::Value& reply, Time now) {
  logged_[connection] = uid;
  loggedIn(connection, now);
  out_.push_back({connection, reply});
  auto known = players_.find(uid);
  if (known == players_.end()) {
    players_[uid].connection = connection;
    return false;
  }
  // He may have logged in again on a new connection.
  if (known->second.connection && *known->second.connection != connection) logged_.erase(*known->second.connection);
  known->second.connection = connection;
  if (Table* table = tableFor(uid)) table->setPresent(*table->seatOf(uid), true);
  sendTableInfo(uid);
  return true;
}

template <class TableT>
int TableRoom<TableT>::addTable(std::unique_ptr<Table> table, int bots, Time now) {
  const int id = nextTableId_++;
  for (int i = 0; i < bots; ++i) table->sit(newBot(*table), now);
  table->take();  // nobody sits there yet to hear it
  tables_[id] = std::move(table);
  nextBot_[id] = now + kBotArrival;
  return id;
}

template <class TableT>
void TableRoom<TableT>::sitAt(int uid, int tableId, Time now) {
  players_[uid].table = tableId;
  tables_[tableId]->sit(sitterFor(uid), now);
}

template <class TableT>
Sitter TableRoom<TableT>::sitterFor(int uid) const {
  const std::optional<Account> account = wallet_.account(uid);
  if (!account) return {.uid = uid};
  return {.uid = uid,
          .name = account->name,
          .sex = account->sex,
          .avatar = account->avatar,
          .signature = account->signature,
          .vipLevel = account->vipLevel,
          .games = account->games,
          .wins = account->wins};
}

template <class TableT>
Sitter TableRoom<TableT>::newBot(const Table& company) {
  Sitter bot;
  bot.bot = true;
  bot.uid = nextBotUid_;
  nextBotUid_ = nextBotUid_ >= kLastRobotUid ? 1000 : nextBotUid_ + 1;
  // A name that nobody at the table has yet.
  for (int tries = 0; tries < 8; ++tries) {
    bot.name = kBotNames[random_() % kBotNames.size()];
    if (!company.hasName(bot.name)) break;
  }
  bot.sex = random_() % 2 == 0 ? 1 : 2;
  bot.avatar = (bot.sex == 1 ? "gg_" : "mm_") + std::to_string(1 + random_() % 3) + ".png";
  bot.vipLevel = static_cast<int>(random_() % 6);
  bot.botGold = botGold();
  bot.games = static_cast<int>(random_() % 400);
  bot.wins = bot.games / 3;
  return bot;
}

template <class TableT>
void TableRoom<TableT>::sendTableInfo(int uid) {
  Table* table = tableFor(uid);
  if (!table) return;
  send(uid, table->tableInfo(*table->seatOf(uid)));
  tableInfoSent(uid, *table);
}

template <class TableT>
void TableRoom<TableT>::send(int uid, Json::Value message) {
  auto player = players_.find(uid);
  if (player != players_.end() && player->second.connection) out_.push_back({*player->second.connection, message});
}

template <class TableT>
void TableRoom<TableT>::route(int tableId, Table& table) {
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

template <class TableT>
void TableRoom<TableT>::routeIfStanding(int tableId) {
  if (auto still = tables_.find(tableId); still != tables_.end()) route(tableId, *still->second);
}

template <class TableT>
void TableRoom<TableT>::tend(Time now) {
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
    for (int seatId = 0; seatId < Table::kSeats; ++seatId) {
      const int uid = table.uidAt(seatId);
      if (uid != 0 && uid <= kLastRobotUid && !players_.count(uid) && table.money(seatId) < botFloor(table)) {
        table.stand(seatId, now);
      }
    }
    if (table.seated() < companyWanted(table) && table.freeSeat() && now >= nextBot_[id]) {
      table.sit(newBot(table), now);
      nextBot_[id] = now + kBotArrival;
    }
    route(id, table);
  }
}

}  // namespace practice
