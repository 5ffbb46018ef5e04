/*
 * Runs a lottery table on three cards, alternating a betting phase with a settling phase and
 * keeping a jackpot that grows from round to round. Time moves through advance, which flips the
 * phases, draws the cards, replays followed bets and sends heartbeats, while received handles what
 * a connection asks for. Both return an Outbox of messages addressed to connections instead of
 * sending anything themselves. Connections live in players_, but stakes and follow counts live in
 * betters_ by uid, so they outlast a connection. Gold leaves the wallet when a bet is placed and
 * comes back only through the payout in draw.
 */
#include "practice/games/lottery/LotteryRoom.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"

namespace practice {
namespace {

// These values travel as "cmd". Some answers also go out unasked: kFollowAnswer is sent whenever a
// followed round is staked at the start of betting.
enum Command : int {
  kHeartbeat = -1,
  kLogin = 10000,
  kLoginAnswer = 10001,
  kTableInfo = 10002,
  kBet = 10003,
  kBetAnswer = 10004,
  kAllBets = 10005,
  kPhaseChange = 10006,
  kStartFollow = 10007,
  kFollowAnswer = 10008,
  kStopFollow = 10009,
  kStopFollowAnswer = 10010,
  kSettlement = 10011,
  kAskRecord = 10012,
  kRecord = 10013,
  kAskHistory = 10014,
  kHistory = 10015,
  kAskTableState = 10016,
  kTableState = 10017,
};

// The login answer carries its outcome in "ret", while the bet, follow and settlement messages use
// "res"; 0 is success in both.
enum LoginResult : int { kLoggedIn = 0, kAuthFailed = 1 };
enum Result : int { kAccepted = 0, kRefused = 1 };

constexpr int kRecentDraws = 20;
constexpr int kRecordRows = 10;
constexpr int64_t kJackpotGrowth = 12'000;  // what the house adds each round
constexpr int kRakePercent = 5;             // of every stake, into the jackpot
constexpr int kLeopardSharePercent = 20;
// Ascending order matters: regularsBet picks from the first three entries only.
constexpr int kChips[] = {1'000, 5'000, 10'000, 50'000, 100'000};
constexpr int kFollowRounds[] = {5, 10, 20};
// Shown to the client as the minimum, and used by followRound as the gold that must remain beyond
// the followed stakes.
constexpr int64_t kMinBetMoney = 5'000;
/// The payout of each bet id: the jackpot's share in percent for the leopard, a multiple for the others.
constexpr int kPayouts[kLotteryBetIds] = {kLeopardSharePercent, 100, 10, 6, 3, 1};
constexpr Time kRegularsEvery = std::chrono::seconds(10);

Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

Json::Value refusal(int cmd, const char* text) {
  Json::Value message = command(cmd);
  message["res"] = kRefused;
  message["alertStr"] = text;
  return message;
}

/// The hall's regulars, who bet beside the players and now and then win big.
struct Regular {
  int uid;
  const char* name;
  const char* avatar;
  int vip;
  int sex;
};
// The first entry is the big winner shown while winners_ is empty, so the list needs at least one;
// draw picks from its full length.
constexpr Regular kRegulars[] = {
    {90'002, "老周", "gg_3.png", 5, 1}, {90'003, "清风", "mm_2.png", 3, 2},   {90'004, "阿杰", "gg_1.png", 1, 1},
    {90'005, "小满", "mm_1.png", 7, 2}, {90'006, "大富翁", "gg_2.png", 9, 1},
};

std::string clockText(Time now) {
  const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%m-%d %H:%M", &parts);
  return text;
}

// Tells a player who took part in a round from one who merely has an entry in betters_, since
// asking to follow or stop also creates an entry.
bool anyStake(const LotteryStakes& stakes) {
  return std::any_of(stakes.begin(), stakes.end(), [](int64_t stake) { return stake > 0; });
}

}  // namespace

LotteryType lotteryTypeOf(const std::array<int, 3>& cards) {
  std::array<int, 3> ranks{};
  // The low four bits hold the rank, 1 for the ace to 13 for the king, and the bits above hold the
  // suit. Once the ranks are sorted, equal ends mean three equal cards and any pair is adjacent.
  for (int i = 0; i < 3; ++i) ranks[i] = cards[i] & 0x0f;
  std::sort(ranks.begin(), ranks.end());
  const bool flush = (cards[0] >> 4) == (cards[1] >> 4) && (cards[1] >> 4) == (cards[2] >> 4);
  // The ace counts low in A 2 3 and high only in Q K A, which sorts to 1 12 13; K A 2 is no
  // straight.
  const bool straight = (ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1) ||
                        (ranks[0] == 1 && ranks[1] == 12 && ranks[2] == 13);  // Q K A
  if (ranks[0] == ranks[2]) return LotteryType::Leopard;
  // The combined case must come before the flush and the straight, or either of those would claim
  // the hand first.
  if (straight && flush) return LotteryType::StraightFlush;
  if (flush) return LotteryType::Flush;
  if (straight) return LotteryType::Straight;
  if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) return LotteryType::Pair;
  return LotteryType::HighCard;
}

// Returns the gross amount to credit. The stake was already taken when the bet was placed, so a
// multiple of 1 merely gives it back.
int64_t lotteryPayout(const LotteryStakes& own, LotteryType drawn, int64_t jackpot, int64_t allLeopardStakes) {
  // Bet ids run one below the card types, so the drawn type picks the single stake that can win;
  // stakes on other ids pay nothing.
  const int betId = static_cast<int>(drawn) - 1;
  const int64_t stake = own[betId];
  if (stake <= 0) return 0;
  if (drawn != LotteryType::Leopard) return stake * kPayouts[betId];
  if (allLeopardStakes <= 0) return 0;
  // The leopard's winners divide a fifth of the jackpot by stake: with 5,000,000 in it the share
  // is 1,000,000, and 20,000 out of 50,000 staked receives 400,000.
  const int64_t share = jackpot * kLeopardSharePercent / 100;
  // The product is taken in long double because share times stake could overflow 64-bit integers;
  // the cast then drops the fraction.
  return static_cast<int64_t>(static_cast<long double>(share) * stake / allLeopardStakes);
}

Outbox LotteryRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const int cmd = static_cast<int>(readInt(message, "cmd"));
  if (cmd == kLogin) return login(connection, message, now);
  auto player = players_.find(connection);
  // Nothing but the login is heard from a connection that has not logged in.
  if (player == players_.end()) return {};
  return answer(connection, player->second.uid, message, now);
}

Outbox LotteryRoom::answer(ConnectionId connection, int uid, const Json::Value& message, Time now) {
  switch (readInt(message, "cmd")) {
    case kBet: return bet(connection, uid, static_cast<int>(readInt(message, "betid")), readInt(message, "money"));
    case kStartFollow: return startFollow(connection, uid, static_cast<int>(readInt(message, "betcount")));
    case kStopFollow: return stopFollow(connection, uid);
    case kAskRecord: return {{connection, rewardRecord()}};
    case kAskHistory: return {{connection, history()}};
    // A window opened again on a live connection needs the table as well as its own state.
    case kAskTableState: return {{connection, tableInfo(uid, now)}, {connection, tableState(uid)}};
    default: return {};  // the heartbeat's answer
  }
}

Outbox LotteryRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  const auto uid = static_cast<int>(readInt(message, "uid"));
  const auto owner = sessions_.uidOf(readText(message, "skey"), now);
  Json::Value answer = command(kLoginAnswer);
  // The session key must belong to the very uid that is claimed; an unknown key and another
  // player's key get the same answer, and the connection stays unregistered.
  if (!owner || *owner != uid) {
    answer["ret"] = kAuthFailed;
    return {{connection, answer}};
  }
  Outbox out;
  // The first login may arrive before any call of advance. Starting the table here gives tableInfo
  // a running phase to report, and doing it before the connection is registered keeps a second
  // heartbeat out of this answer.
  if (!started_) out = advance(now);
  answer["ret"] = kLoggedIn;
  // The first heartbeat goes out below with this answer, so the next one is due a full period
  // later. Logging in again on the same connection replaces its entry.
  players_[connection] = Player{uid, now + rules::kHeartbeatPeriod};
  out.push_back({connection, answer});
  out.push_back({connection, tableInfo(uid, now)});
  // While bets are open, everybody's bets too: they tell the client the round is open to bets.
  if (betting_) out.push_back({connection, allBets()});
  out.push_back({connection, command(kHeartbeat)});
  return out;
}

Outbox LotteryRoom::bet(ConnectionId connection, int uid, int betId, int64_t money) {
  if (!betting_) return {{connection, refusal(kBetAnswer, "本轮下注已结束，请等待下一轮")}};
  if (betId < 0 || betId >= kLotteryBetIds || money < 0) return {{connection, refusal(kBetAnswer, "下注失败")}};
  // Creates the player's entry on his first bet. An entry whose stakes are all zero does not count
  // as taking part in the draw.
  Better& better = betters_[uid];
  // A repeat sends every bet id, the empty ones with 0: they are taken and change nothing.
  if (money > 0 && !wallet_.pay(uid, money)) return {{connection, refusal(kBetAnswer, "金币不足，无法下注")}};
  // Recorded only after the wallet has paid, so a refused bet leaves the stakes, the totals and
  // the jackpot unchanged.
  stake(better, betId, money);
  Outbox out{{connection, betAnswer(uid, better, betId)}};
  if (money > 0) {
    for (auto& message : toEverybody([this](int) { return allBets(); })) out.push_back(std::move(message));
  }
  return out;
}

// Expects the gold to be taken already. It keeps the player's stakes, the table's totals and the
// jackpot in step: 10,000 adds 500 to the jackpot at once, and integer division drops any
// fraction.
void LotteryRoom::stake(Better& better, int betId, int64_t money) {
  better.stakes[betId] += money;
  totals_[betId] += money;
  jackpot_ += money * kRakePercent / 100;
}

Json::Value LotteryRoom::betAnswer(int uid, const Better& better, int betId) const {
  Json::Value accepted = command(kBetAnswer);
  accepted["res"] = kAccepted;
  accepted["alertStr"] = "";
  accepted["hasmoney"] = Json::Int64(wallet_.gold(uid));
  // This is the player's whole stake on the area in this round, not the amount just added: after
  // bets of 1,000 and 5,000 it says 6,000.
  accepted["money"] = Json::Int64(better.stakes[betId]);
  accepted["betid"] = betId;
  return accepted;
}

Outbox LotteryRoom::startFollow(ConnectionId connection, int uid, int rounds) {
  Better& better = betters_[uid];
  // The last stakes are those of the latest drawn round he took part in, so rounds he sat out do
  // not prevent following.
  if (!anyStake(better.last)) return {{connection, refusal(kFollowAnswer, "上一轮没有下注，无法自动跟注")}};
  if (rounds < 1) return {{connection, refusal(kFollowAnswer, "跟注次数不对")}};
  better.followRounds = rounds;
  // A round still open to bets, and without his stakes yet, is the first one followed.
  if (betting_ && !anyStake(better.stakes)) return followRound(uid, better);
  Json::Value accepted = command(kFollowAnswer);
  accepted["res"] = kAccepted;
  accepted["alertStr"] = "";
  accepted["betcount"] = rounds;
  accepted["lastBetMoneys"] = stakesOf(better.stakes);
  return {{connection, accepted}};
}

Outbox LotteryRoom::stopFollow(ConnectionId connection, int uid) {
  // Stakes already placed in the current round stand; only later rounds are no longer followed.
  betters_[uid].followRounds = 0;
  Json::Value answer = command(kStopFollowAnswer);
  answer["res"] = kAccepted;
  return {{connection, answer}};
}

/// Each player on auto-follow stakes his last round again, while his gold lasts.
Outbox LotteryRoom::followAtRoundStart() {
  Outbox out;
  for (auto& [uid, better] : betters_) {
    // This runs after the previous draw has cleared the stakes, so the followed stakes are the
    // first of the new round.
    if (better.followRounds <= 0) continue;
    for (auto& message : followRound(uid, better)) out.push_back(std::move(message));
  }
  return out;
}

// Replays the last stakes as a whole or not at all. It works for a player without a connection
// too: the stakes are placed and there is simply nobody to tell.
Outbox LotteryRoom::followRound(int uid, Better& better) {
  int64_t sum = 0;
  for (int64_t stake : better.last) sum += stake;
  const std::vector<ConnectionId> connections = connectionsOf(uid);
  Outbox out;
  // Last stakes of 20,000 need 25,000 in the wallet. Checking the full sum first means the
  // payments below cannot run out halfway through the areas.
  if (wallet_.gold(uid) < sum + kMinBetMoney) {
    better.followRounds = 0;
    // The refusal alone would leave the client counting rounds and its areas closed.
    Json::Value stopped = command(kStopFollowAnswer);
    stopped["res"] = kAccepted;
    for (ConnectionId connection : connections) {
      out.push_back({connection, refusal(kFollowAnswer, "金币不足，自动跟注已停止")});
      out.push_back({connection, stopped});
    }
    return out;
  }
  // Counted down before the answers are built, so "betcount" tells how many rounds are still to
  // come.
  --better.followRounds;
  for (int betId = 0; betId < kLotteryBetIds; ++betId) {
    if (better.last[betId] <= 0) continue;
    wallet_.pay(uid, better.last[betId]);
    stake(better, betId, better.last[betId]);
  }
  for (ConnectionId connection : connections) {
    Json::Value state = command(kFollowAnswer);
    state["res"] = kAccepted;
    state["alertStr"] = "";
    state["betcount"] = better.followRounds;
    state["lastBetMoneys"] = stakesOf(better.stakes);
    out.push_back({connection, state});
    // A bet answer describes a single area, so each staked area needs its own, and every
    // connection of the player gets the full set.
    for (int betId = 0; betId < kLotteryBetIds; ++betId) {
      if (better.stakes[betId] > 0) out.push_back({connection, betAnswer(uid, better, betId)});
    }
  }
  for (auto& message : toEverybody([this](int) { return allBets(); })) out.push_back(std::move(message));
  return out;
}

Outbox LotteryRoom::regularsBet() {
  // Three bets of 1,000, 5,000 or 10,000 each, with the area drawn by weights that add up to 22,
  // so the last id comes up 8 times in 22.
  std::uniform_int_distribution<int> chip(0, 2);
  std::discrete_distribution<int> area({1, 1, 3, 3, 6, 8});
  // Only the totals move: no wallet pays and the jackpot gets no rake. Regulars' stakes on id 0
  // still count in the leopard's divisor, so their part of the share stays in the jackpot.
  for (int i = 0; i < 3; ++i) totals_[area(random_)] += kChips[chip(random_)];
  return toEverybody([this](int) { return allBets(); });
}

Outbox LotteryRoom::left(ConnectionId connection, Time) {
  // Only the connection goes. The player's stakes are still settled at the draw and his follow
  // goes on without him.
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
  // Whole seconds rounded down, so 4.9 s reads as 4, and never negative when the phase is overdue.
  return static_cast<int>(
      std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(phaseEnds_ - now).count()));
}

Json::Value LotteryRoom::stakesOf(const LotteryStakes& stakes) const {
  Json::Value list(Json::arrayValue);
  for (int64_t stake : stakes) list.append(Json::Int64(stake));
  return list;
}

// The totals include the regulars' bets, so they can exceed what the players have staked.
Json::Value LotteryRoom::allBets() const {
  Json::Value message = command(kAllBets);
  message["betinfos"] = Json::Value(Json::arrayValue);
  for (int betId = 0; betId < kLotteryBetIds; ++betId) {
    Json::Value entry(Json::objectValue);
    entry["betid"] = betId;
    entry["totalbet"] = Json::Int64(totals_[betId]);
    message["betinfos"].append(entry);
  }
  return message;
}

// Gives a winner the same fields in each message; the callers add the amount themselves, as
// "money" or as "rewardmoney".
Json::Value playerObject(int uid, const std::string& name, const std::string& avatar, int vip, int sex) {
  Json::Value player(Json::objectValue);
  player["uid"] = uid;
  player["name"] = name;
  player["avatar"] = avatar;
  player["avatar_1"] = "";
  player["viplevel"] = vip;
  player["sex"] = sex;
  return player;
}

Json::Value LotteryRoom::tableInfo(int uid, Time now) const {
  auto better = betters_.find(uid);
  const Better none;
  // A player without an entry is shown empty stakes and no follow. Looking him up must not create
  // an entry, and the empty object has to live as long as the reference.
  const Better& own = better == betters_.end() ? none : better->second;
  Json::Value table = command(kTableInfo);
  table["state"] = state();
  table["cd"] = secondsLeft(now);
  table["betminmoney"] = Json::Int64(kMinBetMoney);
  table["callCount"] = own.followRounds;
  table["canbetcount"] = Json::Value(Json::arrayValue);
  for (int rounds : kFollowRounds) table["canbetcount"].append(rounds);
  table["lastBetMoneys"] = stakesOf(own.last);
  table["canbetmoneys"] = Json::Value(Json::arrayValue);
  for (int chip : kChips) table["canbetmoneys"].append(chip);
  if (winners_.empty()) {
    const Regular& regular = kRegulars[0];
    table["bigplayerinfo"] = playerObject(regular.uid, regular.name, regular.avatar, regular.vip, regular.sex);
    table["bigplayerinfo"]["money"] = Json::Int64(1'260'000);
  } else {
    // New winners are pushed to the front, so this is the latest big win, not the largest.
    const Winner& winner = winners_.front();
    table["bigplayerinfo"] = playerObject(winner.uid, winner.name, winner.avatar, winner.vip, winner.sex);
    table["bigplayerinfo"]["money"] = Json::Int64(winner.money);
  }
  table["rewardmoney"] = Json::Int64(jackpot_);
  table["rewardtimeStr"] = jackpotTime_;
  table["cardinfos"]["cards"] = Json::Value(Json::arrayValue);
  for (int card : lastCards_) table["cardinfos"]["cards"].append(card);
  table["cardinfos"]["cardtype"] = static_cast<int>(lastType_);
  table["betinfos"] = Json::Value(Json::arrayValue);
  for (int betId = 0; betId < kLotteryBetIds; ++betId) {
    Json::Value entry(Json::objectValue);
    entry["betid"] = betId;
    entry["totalbet"] = Json::Int64(totals_[betId]);
    entry["mybet"] = Json::Int64(own.stakes[betId]);
    entry["fanbei"] = kPayouts[betId];
    // Id 0 pays a percentage of the jackpot and the others a multiple, so the texts read "20%" and
    // "x100".
    entry["fanbeistr"] = betId == 0 ? std::to_string(kPayouts[betId]) + "%" : "x" + std::to_string(kPayouts[betId]);
    table["betinfos"].append(entry);
  }
  return table;
}

Json::Value LotteryRoom::tableState(int uid) const {
  auto better = betters_.find(uid);
  const Better none;
  const Better& own = better == betters_.end() ? none : better->second;
  Json::Value state = command(kTableState);
  state["res"] = kAccepted;
  state["alertStr"] = "";
  state["betcount"] = own.followRounds;
  state["hasmoney"] = Json::Int64(wallet_.gold(uid));
  // While he has stakes in the round they are what he sees; else the last round's.
  state["lastBetMoneys"] = stakesOf(anyStake(own.stakes) ? own.stakes : own.last);
  return state;
}

// Called once draw has credited the winnings and adjusted the jackpot, so both amounts are the
// final ones. "res" does not mean winning or losing: it is kRefused for a player who had no
// stakes.
Json::Value LotteryRoom::settlement(int uid, int64_t won, bool tookPart) const {
  auto better = betters_.find(uid);
  Json::Value result = command(kSettlement);
  result["res"] = tookPart ? kAccepted : kRefused;
  result["winmoney"] = Json::Int64(won);
  result["hasmoney"] = Json::Int64(wallet_.gold(uid));
  result["rewardmoney"] = Json::Int64(jackpot_);
  result["rewardtimeStr"] = jackpotTime_;
  // Read from the last stakes because draw has already moved the round's stakes there and cleared
  // them.
  result["lastBetMoneys"] = stakesOf(better == betters_.end() ? LotteryStakes{} : better->second.last);
  if (!winners_.empty()) {
    const Winner& winner = winners_.front();
    result["bigplayerinfo"] = playerObject(winner.uid, winner.name, winner.avatar, winner.vip, winner.sex);
    result["bigplayerinfo"]["money"] = Json::Int64(winner.money);
  } else {
    result["bigplayerinfo"] = playerObject(0, "", "", 0, 0);
    result["bigplayerinfo"]["money"] = 0;
  }
  result["cardinfos"]["cards"] = Json::Value(Json::arrayValue);
  for (int card : lastCards_) result["cardinfos"]["cards"].append(card);
  result["cardinfos"]["cardtype"] = static_cast<int>(lastType_);
  return result;
}

Json::Value LotteryRoom::history() const {
  Json::Value message = command(kHistory);
  message["cardtypelist"] = Json::Value(Json::arrayValue);
  // Newest first, as the card types' numbers.
  for (int type : history_) message["cardtypelist"].append(type);
  return message;
}

Json::Value LotteryRoom::rewardRecord() const {
  Json::Value message = command(kRecord);
  message["playerinfos"] = Json::Value(Json::arrayValue);
  for (const Winner& winner : winners_) {
    Json::Value player = playerObject(winner.uid, winner.name, winner.avatar, winner.vip, winner.sex);
    player["rewardmoney"] = Json::Int64(winner.money);
    player["lastime"] = winner.time;
    message["playerinfos"].append(player);
  }
  return message;
}

// Settles the round that has just closed and readies the table for the next. The given time serves
// only for the texts of the records, which lets advance date its opening rounds in the past.
Outbox LotteryRoom::draw(Time at) {
  std::vector<int> deck;
  for (int suit = 0; suit < 4; ++suit) {
    // Builds the encoding that lotteryTypeOf takes apart: suit 2 with rank 12 is 2 * 16 + 12 = 44.
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit << 4 | rank);
  }
  std::shuffle(deck.begin(), deck.end(), random_);
  lastCards_ = {deck[0], deck[1], deck[2]};
  lastType_ = lotteryTypeOf(lastCards_);
  history_.push_front(static_cast<int>(lastType_));
  if (history_.size() > kRecentDraws) history_.pop_back();
  ++round_;

  // Both figures are fixed before anybody is paid. Otherwise each leopard payout would shrink the
  // jackpot for the players after him, and the shares would depend on the order of the loop.
  const int64_t leopardStakes = totals_[0];
  const int64_t jackpotBefore = jackpot_;
  std::map<int, std::pair<int64_t, bool>> results;  // uid -> won, took part
  for (auto& [uid, better] : betters_) {
    const bool tookPart = anyStake(better.stakes);
    const int64_t won = tookPart ? lotteryPayout(better.stakes, lastType_, jackpotBefore, leopardStakes) : 0;
    if (won > 0) wallet_.credit(uid, won);
    // Only the leopard is paid out of the jackpot; the multiples leave it untouched.
    if (lastType_ == LotteryType::Leopard) jackpot_ -= won;
    // Must happen before the stakes are cleared, and only for those who took part, or one idle
    // round would wipe the stakes a follow repeats.
    if (tookPart) better.last = better.stakes;
    better.stakes = {};
    results[uid] = {won, tookPart};
    // The gross payout counts, stake included: 10,000 on an area paying tenfold reaches the
    // record.
    if (won >= 100'000) {
      const auto account = wallet_.account(uid);
      winners_.push_front(
          {uid, account ? account->name : "", account ? account->avatar : "", 0, 1, won, clockText(at)});
    }
  }
  if (lastType_ == LotteryType::Leopard) jackpotTime_ = clockText(at);
  // The house's addition comes after the payouts, so it first counts in the next round.
  jackpot_ = std::max<int64_t>(jackpot_ + kJackpotGrowth, 0);
  // A regular wins now and then, so the record and the big winner move.
  if (round_ % 3 == 0) {
    const Regular& regular = kRegulars[std::uniform_int_distribution<int>(0, std::size(kRegulars) - 1)(random_)];
    // The amount goes from 50,000 to 350,000 with the round number: round 9 gives 50,000 * 3 =
    // 150,000. It is only listed; no wallet is credited and the jackpot does not change.
    winners_.push_front({regular.uid, regular.name, regular.avatar, regular.vip, regular.sex, 50'000 * (1 + round_ % 7),
                         clockText(at)});
  }
  while (winners_.size() > kRecordRows) winners_.pop_back();
  // Cleared before the next betting phase, whose followed stakes add to the totals straight away.
  totals_ = {};
  // Built last, when balances, jackpot and winners are final. A connection whose player has no
  // entry in betters_ still gets the cards, marked as not having taken part.
  return toEverybody([&](int uid) {
    auto found = results.find(uid);
    return found == results.end() ? settlement(uid, 0, false)
                                  : settlement(uid, found->second.first, found->second.second);
  });
}

Outbox LotteryRoom::toEverybody(const std::function<Json::Value(int uid)>& message) const {
  Outbox out;
  // The message is built per connection from the player's uid, so a player with two connections
  // receives it on both.
  for (const auto& [connection, player] : players_) out.push_back({connection, message(player.uid)});
  return out;
}

// Has to be called regularly, as phases, follows, regulars and heartbeats move only here. Several
// things may fall due in one call, and their messages keep the order in which they happened.
Outbox LotteryRoom::advance(Time now) {
  Outbox out;
  auto add = [&out](Outbox more) {
    for (auto& message : more) out.push_back(std::move(message));
  };
  if (!started_) {
    started_ = true;
    betting_ = true;
    phaseEnds_ = now + kBetting;
    nextRegulars_ = now + kRegularsEvery;
    // Some earlier rounds, so the history and the record are not empty.
    for (int i = kRecentDraws - 4; i > 0; --i) draw(now - i * (kBetting + kSettling));
  }
  // A late call plays each missed phase in turn, so no draw is skipped.
  while (now >= phaseEnds_) {
    betting_ = !betting_;
    // Counted from the old end rather than from now, so delays between calls do not add up. It has
    // to precede secondsLeft, which would otherwise report 0 for the new phase.
    phaseEnds_ += betting_ ? kBetting : kSettling;
    const int seconds = secondsLeft(now);
    // Announced before the follow answers or the settlement, so a client knows the new phase when
    // they arrive.
    add(toEverybody([&](int) {
      Json::Value change = command(kPhaseChange);
      change["state"] = state();
      change["cd"] = seconds;
      return change;
    }));
    if (betting_) {
      nextRegulars_ = now + kRegularsEvery;
      add(followAtRoundStart());
    } else {
      add(draw(now));
    }
  }
  if (betting_ && now >= nextRegulars_) {
    // At most one batch of bets per call; if the time has slipped by more than a period, later
    // calls make up for it.
    nextRegulars_ += kRegularsEvery;
    add(regularsBet());
  }
  for (auto& [connection, player] : players_) {
    // Each connection keeps its own rhythm, counted from its login and then from the call that
    // last sent it a heartbeat.
    if (now < player.nextHeartbeat) continue;
    player.nextHeartbeat = now + rules::kHeartbeatPeriod;
    out.push_back({connection, command(kHeartbeat)});
  }
  return out;
}

}  // namespace practice
