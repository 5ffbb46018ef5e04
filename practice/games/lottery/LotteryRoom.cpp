#include "practice/games/lottery/LotteryRoom.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"

namespace practice {
namespace {

enum Command : int {
  kHeartbeat = -1,
  kLogin = 10000,
  kLoginAnswer = 10001,
  kTableInfo = 10002,
  kPhaseChange = 10006,
  kSettlement = 10011,
};

enum LoginResult : int { kLoggedIn = 0, kAuthFailed = 1 };

constexpr int kBetIds = 6;
constexpr int kRecentDraws = 20;
constexpr int64_t kJackpotGrowth = 12'000;  // what the house adds each round while nobody bets
constexpr int kChips[] = {1'000, 5'000, 10'000, 50'000, 100'000};
constexpr int kFollowRounds[] = {5, 10, 20};
/// The payout of each bet id: the jackpot's share in percent for the leopard, a multiple for the others.
constexpr int kPayouts[kBetIds] = {20, 100, 10, 6, 3, 1};

Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

Json::Value intArray(std::initializer_list<int> values) {
  Json::Value list(Json::arrayValue);
  for (int value : values) list.append(value);
  return list;
}

/// The last draw's big winner, one of the hall's regulars.
Json::Value bigWinner() {
  Json::Value player(Json::objectValue);
  player["uid"] = 90'002;
  player["name"] = "老周";
  player["avatar"] = "gg_3.png";
  player["avatar_1"] = "";
  player["viplevel"] = 5;
  player["sex"] = 1;
  player["money"] = Json::Int64(1'260'000);
  return player;
}

}  // namespace

LotteryType lotteryTypeOf(const std::array<int, 3>& cards) {
  std::array<int, 3> ranks{};
  for (int i = 0; i < 3; ++i) ranks[i] = cards[i] & 0x0f;
  std::sort(ranks.begin(), ranks.end());
  const bool flush = (cards[0] >> 4) == (cards[1] >> 4) && (cards[1] >> 4) == (cards[2] >> 4);
  const bool straight = (ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1) ||
                        (ranks[0] == 1 && ranks[1] == 12 && ranks[2] == 13);  // Q K A
  if (ranks[0] == ranks[2]) return LotteryType::Leopard;
  if (straight && flush) return LotteryType::StraightFlush;
  if (flush) return LotteryType::Flush;
  if (straight) return LotteryType::Straight;
  if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) return LotteryType::Pair;
  return LotteryType::HighCard;
}

Outbox LotteryRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const int cmd = static_cast<int>(readInt(message, "cmd"));
  if (cmd == kLogin) return login(connection, message, now);
  // Answers to the heartbeat, and what the window asks, need nothing more here.
  return {};
}

Outbox LotteryRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  const auto uid = static_cast<int>(readInt(message, "uid"));
  const auto owner = sessions_.uidOf(readText(message, "skey"), now);
  Json::Value answer = command(kLoginAnswer);
  if (!owner || *owner != uid) {
    answer["ret"] = kAuthFailed;
    return {{connection, answer}};
  }
  if (!started_) advance(now);
  answer["ret"] = kLoggedIn;
  players_[connection] = Player{uid, now + rules::kHeartbeatPeriod};
  return {{connection, answer}, {connection, tableInfo(now)}, {connection, command(kHeartbeat)}};
}

Outbox LotteryRoom::left(ConnectionId connection, Time) {
  players_.erase(connection);
  return {};
}

std::vector<ConnectionId> LotteryRoom::connectionsOf(int uid) const {
  std::vector<ConnectionId> connections;
  for (const auto& [connection, player] : players_) {
    if (player.uid == uid) connections.push_back(connection);
  }
  return connections;
}

int LotteryRoom::secondsLeft(Time now) const {
  return static_cast<int>(
      std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(phaseEnds_ - now).count()));
}

Json::Value LotteryRoom::tableInfo(Time now) const {
  Json::Value table = command(kTableInfo);
  table["state"] = state();
  table["cd"] = secondsLeft(now);
  table["betminmoney"] = 5'000;
  table["callCount"] = 0;
  table["canbetcount"] = Json::Value(Json::arrayValue);
  for (int rounds : kFollowRounds) table["canbetcount"].append(rounds);
  table["lastBetMoneys"] = intArray({0, 0, 0, 0, 0, 0});
  table["canbetmoneys"] = Json::Value(Json::arrayValue);
  for (int chip : kChips) table["canbetmoneys"].append(chip);
  table["curbet"] = kChips[0];
  table["bigplayerinfo"] = bigWinner();
  table["rewardmoney"] = Json::Int64(jackpot_);
  table["rewardtimeStr"] = jackpotTime_;
  table["cardinfos"]["cards"] = intArray({lastCards_[0], lastCards_[1], lastCards_[2]});
  table["cardinfos"]["cardtype"] = static_cast<int>(lastType_);
  table["betinfos"] = Json::Value(Json::arrayValue);
  for (int betId = 0; betId < kBetIds; ++betId) {
    Json::Value entry(Json::objectValue);
    entry["betid"] = betId;
    entry["totalbet"] = 0;
    entry["mybet"] = 0;
    entry["fanbei"] = kPayouts[betId];
    entry["fanbeistr"] = betId == 0 ? std::to_string(kPayouts[betId]) + "%" : "x" + std::to_string(kPayouts[betId]);
    table["betinfos"].append(entry);
  }
  return table;
}

Json::Value LotteryRoom::settlement(int uid) const {
  Json::Value result = command(kSettlement);
  result["res"] = 1;  // no bet, no win
  result["winmoney"] = 0;
  result["hasmoney"] = Json::Int64(wallet_.gold(uid));
  result["rewardmoney"] = Json::Int64(jackpot_);
  result["rewardtimeStr"] = jackpotTime_;
  result["lastBetMoneys"] = intArray({0, 0, 0, 0, 0, 0});
  result["bigplayerinfo"] = bigWinner();
  result["cardinfos"]["cards"] = intArray({lastCards_[0], lastCards_[1], lastCards_[2]});
  result["cardinfos"]["cardtype"] = static_cast<int>(lastType_);
  return result;
}

void LotteryRoom::draw() {
  std::vector<int> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit << 4 | rank);
  }
  std::shuffle(deck.begin(), deck.end(), random_);
  lastCards_ = {deck[0], deck[1], deck[2]};
  lastType_ = lotteryTypeOf(lastCards_);
  history_.push_front(static_cast<int>(lastType_));
  if (history_.size() > kRecentDraws) history_.pop_back();
  jackpot_ += kJackpotGrowth;
}

Outbox LotteryRoom::toEverybody(const std::function<Json::Value(int uid)>& message) const {
  Outbox out;
  for (const auto& [connection, player] : players_) out.push_back({connection, message(player.uid)});
  return out;
}

Outbox LotteryRoom::advance(Time now) {
  Outbox out;
  if (!started_) {
    started_ = true;
    betting_ = true;
    phaseEnds_ = now + kBetting;
  }
  while (now >= phaseEnds_) {
    betting_ = !betting_;
    phaseEnds_ += betting_ ? kBetting : kSettling;
    if (!betting_) draw();
    const int seconds = secondsLeft(now);
    for (auto& message : toEverybody([&](int) {
           Json::Value change = command(kPhaseChange);
           change["state"] = state();
           change["cd"] = seconds;
           return change;
         })) {
      out.push_back(std::move(message));
    }
    if (!betting_) {
      for (auto& message : toEverybody([this](int uid) { return settlement(uid); })) out.push_back(std::move(message));
    }
  }
  for (auto& [connection, player] : players_) {
    if (now < player.nextHeartbeat) continue;
    player.nextHeartbeat = now + rules::kHeartbeatPeriod;
    out.push_back({connection, command(kHeartbeat)});
  }
  return out;
}

}  // namespace practice
