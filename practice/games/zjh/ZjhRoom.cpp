#include "practice/games/zjh/ZjhRoom.h"

#include <algorithm>
#include <array>

#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"
#include "practice/games/RoomLogin.h"

namespace practice::zjh {
namespace {

using namespace std::chrono_literals;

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

enum LeaveType : int { kLeftRoom = 0, kLeftTable = 1, kRebuild = 2 };

// The client's refusal code that it shows as a toast before it closes the table loader.
constexpr int kRefusedWithText = 506;
constexpr int kLastRobotUid = 9'999;
// A friend room's quick amounts for the free raise, and how many bots keep its owner company.
constexpr std::array<int64_t, 4> kQuickAmounts{10'000, 50'000, 100'000, 500'000};
constexpr int kFriendBots = 1;
constexpr std::array<int64_t, 5> kChipSteps{1, 2, 5, 10, 20};
constexpr Time kBotArrival = 6s;

constexpr std::array kBotNames{"清风", "老周", "阿杰", "小满", "大海", "云朵", "阿宝", "晴天", "小鹿", "老王",
                               "花花", "石头", "月半", "橙子", "木木", "北辰", "阿飞", "糖糖", "雷哥", "七七"};

Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

}  // namespace

ZjhRoom::ZjhRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : venue_(venue), sessions_(sessions), wallet_(wallet), random_(seed) {}

Outbox ZjhRoom::joined(ConnectionId, Time) { return {}; }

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
  if (auto still = tables_.find(tableId); still != tables_.end()) route(tableId, *still->second);
  return std::exchange(out_, {});
}

Outbox ZjhRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  RoomLoginResult result = checkRoomLogin(venue_, message, sessions_, now);
  if (result.uid == 0) return {{connection, result.reply, true}};
  const int uid = result.uid;
  // A player who comes back finds his seat; he may have logged in again on a new connection.
  if (auto known = players_.find(uid); known != players_.end()) {
    if (known->second.connection && *known->second.connection != connection) logged_.erase(*known->second.connection);
    known->second.connection = connection;
    logged_[connection] = uid;
    beats_[connection] = now + kHeartbeatPeriod;
    if (Table* table = tableFor(uid)) table->setPresent(*table->seatOf(uid), true);
    out_.push_back({connection, result.reply});
    sendTableInfo(uid);
    return std::exchange(out_, {});
  }
  std::optional<int> tableId = chooseTable(uid, message, 0, now);
  if (!tableId) {
    Json::Value refused = command(kLoginRefused);
    refused["code"] = kRefusedWithText;
    refused["alertStr"] = "房间不存在或已满员";
    return {{connection, refused}};
  }
  logged_[connection] = uid;
  beats_[connection] = now + kHeartbeatPeriod;
  players_[uid].connection = connection;
  out_.push_back({connection, result.reply});
  seat(uid, *tableId, now);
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
    if (id != avoid && table->freeSeat() && table->humans() < 2) return id;
  }
  return newTable(venueRules(), 2 + static_cast<int>(random_() % 2), now);
}

int ZjhRoom::newTable(TableRules rules, int bots, Time now) {
  const int id = nextTableId_++;
  auto table = std::make_unique<Table>(std::move(rules), wallet_, random_());
  for (int i = 0; i < bots; ++i) table->sit(newBot(table.get()), now);
  table->take();  // nobody sits there yet to hear it
  tables_[id] = std::move(table);
  nextBot_[id] = now + kBotArrival;
  return id;
}

Sitter ZjhRoom::sitterFor(int uid) const {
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

Sitter ZjhRoom::newBot(const Table* company) {
  Sitter bot;
  bot.bot = true;
  bot.uid = nextBotUid_;
  nextBotUid_ = nextBotUid_ >= kLastRobotUid ? 1000 : nextBotUid_ + 1;
  // A name that nobody at the table has yet.
  for (int tries = 0; tries < 8; ++tries) {
    bot.name = kBotNames[random_() % kBotNames.size()];
    if (!company || !company->hasName(bot.name)) break;
  }
  bot.sex = random_() % 2 == 0 ? 1 : 2;
  bot.avatar = (bot.sex == 1 ? "gg_" : "mm_") + std::to_string(1 + random_() % 3) + ".png";
  bot.vipLevel = static_cast<int>(random_() % 6);
  const int64_t floor = std::max<int64_t>(venue_.minMoney, venue_.baseMoney * 20);
  bot.botGold = floor * (5 + static_cast<int64_t>(random_() % 40));
  bot.games = static_cast<int>(random_() % 400);
  bot.wins = bot.games / 3;
  return bot;
}

void ZjhRoom::seat(int uid, int tableId, Time now) {
  Table& table = *tables_[tableId];
  players_[uid].table = tableId;
  table.sit(sitterFor(uid), now);
  route(tableId, table);
  sendTableInfo(uid);
}

void ZjhRoom::sendTableInfo(int uid) {
  Table* table = tableFor(uid);
  if (table) send(uid, table->tableInfo(*table->seatOf(uid)));
}

Table* ZjhRoom::tableFor(int uid) {
  auto player = players_.find(uid);
  if (player == players_.end()) return nullptr;
  auto table = tables_.find(player->second.table);
  return table == tables_.end() ? nullptr : table->second.get();
}

const Table* ZjhRoom::tableOf(int uid) const {
  auto player = players_.find(uid);
  if (player == players_.end()) return nullptr;
  auto table = tables_.find(player->second.table);
  return table == tables_.end() ? nullptr : table->second.get();
}

void ZjhRoom::send(int uid, Json::Value message) {
  auto player = players_.find(uid);
  if (player != players_.end() && player->second.connection) out_.push_back({*player->second.connection, message});
}

void ZjhRoom::route(int tableId, Table& table) {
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
  if (!table) return;
  const int tableId = players_[uid].table;
  const int seatId = *table->seatOf(uid);
  // The owner of a friend room takes his room with him; he hears it as his own departure.
  if (table->rules().roomId == uid) {
    send(uid, leftSeat(seatId, kLeftRoom));
    dissolve(tableId, now);
    return;
  }
  table->stand(seatId, now);
  route(tableId, *table);
  players_.erase(uid);
}

void ZjhRoom::dissolve(int tableId, Time now) {
  Table& table = *tables_[tableId];
  std::vector<int> seatedHere;
  for (const auto& [uid, player] : players_) {
    if (player.table == tableId) seatedHere.push_back(uid);
  }
  const int owner = table.rules().roomId;
  if (auto ownerSeat = table.seatOf(owner)) table.stand(*ownerSeat, now);
  route(tableId, table);
  for (int uid : seatedHere) {
    if (uid == owner) continue;
    send(uid, leftSeat(*table.seatOf(uid), kLeftTable));
  }
  for (int uid : seatedHere) players_.erase(uid);
  tables_.erase(tableId);
  nextBot_.erase(tableId);
}

void ZjhRoom::switchTable(int uid, Time now) {
  Table* table = tableFor(uid);
  const int from = players_[uid].table;
  const int seatId = *table->seatOf(uid);
  send(uid, leftSeat(seatId, kRebuild));
  table->stand(seatId, now);
  route(from, *table);
  const std::optional<int> to = chooseTable(uid, Json::Value(Json::objectValue), from, now);
  seat(uid, *to, now);
}

Outbox ZjhRoom::left(ConnectionId connection, Time now) {
  auto who = logged_.find(connection);
  if (who == logged_.end()) return {};
  const int uid = who->second;
  logged_.erase(who);
  beats_.erase(connection);
  auto player = players_.find(uid);
  if (player == players_.end() || player->second.connection != connection) return {};
  player->second.connection.reset();
  player->second.absentSince = now;
  if (Table* table = tableFor(uid)) table->setPresent(*table->seatOf(uid), false);
  return {};
}

Outbox ZjhRoom::advance(Time now) {
  for (auto& [connection, next] : beats_) {
    if (now < next) continue;
    next = now + kHeartbeatPeriod;
    if (heartbeat_) out_.push_back({connection, command(kHeartbeat)});
  }
  for (auto& [id, table] : tables_) {
    table->advance(now);
    route(id, *table);
  }
  tend(now);
  return std::exchange(out_, {});
}

void ZjhRoom::tend(Time now) {
  // Who has been gone too long loses his seat, once no hand of his is running.
  std::vector<int> gone;
  for (const auto& [uid, player] : players_) {
    if (player.connection || now < player.absentSince + kSeatKept) continue;
    const Table* table = tableOf(uid);
    if (!table || !table->inHand(*table->seatOf(uid))) gone.push_back(uid);
  }
  for (int uid : gone) {
    if (Table* table = tableFor(uid)) {
      if (table->rules().roomId == uid) {
        dissolve(players_[uid].table, now);
        continue;
      }
      table->stand(*table->seatOf(uid), now);
      route(players_[uid].table, *table);
    }
    players_.erase(uid);
  }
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
    // Bots that cannot pay the ante go; others come while there is room.
    for (int seatId = 0; seatId < Table::kSeats; ++seatId) {
      const int uid = table.uidAt(seatId);
      if (uid != 0 && uid <= kLastRobotUid && !players_.count(uid) &&
          table.money(seatId) < std::max(table.rules().minMoney, table.rules().ante)) {
        table.stand(seatId, now);
      }
    }
    const int wanted = table.rules().roomId != 0 ? kFriendBots + 1 : 4;
    if (table.seated() < wanted && table.freeSeat() && now >= nextBot_[id]) {
      table.sit(newBot(&table), now);
      nextBot_[id] = now + kBotArrival;
    }
    route(id, table);
  }
}

std::vector<ConnectionId> ZjhRoom::connectionsOf(int uid) const {
  std::vector<ConnectionId> connections;
  for (const auto& [connection, player] : logged_) {
    if (player == uid) connections.push_back(connection);
  }
  return connections;
}

std::optional<int> ZjhRoom::friendRoomOf(int uid) const {
  const Table* table = tableOf(uid);
  if (!table || table->rules().roomId == 0) return std::nullopt;
  return table->rules().roomId;
}

}  // namespace practice::zjh
