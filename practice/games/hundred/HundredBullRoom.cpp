#include "practice/games/hundred/HundredBullRoom.h"

#include <algorithm>

#include "practice/base/Json.h"
#include "practice/games/RoomLogin.h"
#include "practice/games/hundred/BullProtocol.h"

namespace practice::hundred {
using namespace std::chrono_literals;
using namespace protocol;

HundredBullRoom::HundredBullRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : venue_(venue), sessions_(sessions), wallet_(wallet), random_(seed) {
  std::uniform_int_distribution<int64_t> purse(200, 2'000);
  for (int n = 0; n < kRichBots + kCrowdBots; ++n) {
    const int uid = kFirstBotUid + n;
    players_[uid] = {.uid = uid,
                     .name = kBotNames[static_cast<std::size_t>(n) % kBotNames.size()],
                     .sex = n % 2 ? 1 : 2,
                     .vip = n % 4,
                     .bot = true,
                     .botGold = purse(random_) * 10'000};
    if (n < kRichBots) rich_[static_cast<std::size_t>(n)] = uid;
  }
  players_[kHouseBanker] = {.uid = kHouseBanker, .name = "系统坐庄", .bot = true, .botGold = kHouseStake};
  banker_.stake = kHouseStake;
}

Outbox HundredBullRoom::joined(ConnectionId, Time) { return {}; }

Outbox HundredBullRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const auto cmd = static_cast<int>(readInt(message, "cmd"));
  if (cmd == kLogin) return login(connection, message, now);
  const auto who = logged_.find(connection);
  if (who == logged_.end()) return {};
  now_ = now;
  handle(who->second, cmd, message);
  return std::exchange(out_, {});
}

Outbox HundredBullRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  RoomLoginResult result = checkRoomLogin(venue_, message, sessions_, now);
  if (result.uid == 0) return {{connection, result.reply, true}};
  now_ = now;
  const int uid = result.uid;
  Player& player = players_[uid];
  if (player.connection && *player.connection != connection) {
    logged_.erase(*player.connection);
    beats_.stop(*player.connection);
  }
  const std::optional<Account> account = wallet_.account(uid);
  player.uid = uid;
  player.name = account ? account->name : std::to_string(uid);
  player.sex = account ? account->sex : 1;
  player.vip = account ? account->vipLevel : 0;
  player.avatar = account ? account->avatar : "";
  player.connection = connection;
  logged_[connection] = uid;
  beats_.start(connection, now);
  out_.push_back({connection, result.reply});
  send(uid, ownInfo(uid));
  send(uid, seats());
  send(uid, tableInfo(uid));
  return std::exchange(out_, {});
}

void HundredBullRoom::handle(int uid, int cmd, const Json::Value& message) {
  switch (cmd) {
    case kResync:
      send(uid, ownInfo(uid));
      send(uid, seats());
      send(uid, tableInfo(uid));
      break;
    case kBet: placeBet(uid, static_cast<int>(readInt(message, "seatid")), readInt(message, "money"), true); break;
    case kSit: sit(uid, static_cast<int>(readInt(message, "seatid"))); break;
    case kLeaveRoom: leaveRoom(uid); break;
    case kRepeatBets: repeatBets(uid); break;
    case kRedPacketTap: openRedPacket(uid); break;
    case kBankerListAsk: send(uid, bankerQueue()); break;
    case kBankerApply: applyForBanker(uid, readInt(message, "bankermoney")); break;
    case kLeaveBanker: leaveBanker(uid); break;
    case kChat: chat(uid, readText(message, "chatstr")); break;
    case kFaceAsk: showFace(uid, message); break;
    case kMagicAsk: throwMagic(uid, message); break;
    case kJackpotAsk: send(uid, jackpotInfo()); break;
    case kTrendAsk: send(uid, trend()); break;
    case kRefreshMoney: {
      Json::Value money = command(kMoney);
      money["money"] = Json::Int64(gold(uid));
      send(uid, money);
      break;
    }
    case kUnseatedList: {
      Json::Value list = command(kUnseated);
      list["infos"] = Json::arrayValue;
      int count = 0;
      for (const auto& [id, player] : players_) {
        if (id == kHouseBanker || richSeatOf(id) || (!player.bot && !player.connection)) continue;
        list["infos"].append(playerKeys(id));
        ++count;
      }
      list["noSeatNum"] = count;
      send(uid, list);
      break;
    }
    default: break;
  }
}

Outbox HundredBullRoom::left(ConnectionId connection, Time) {
  if (const auto who = logged_.find(connection); who != logged_.end()) {
    // The seat and the bets stay: a player who logs in again finds them.
    players_[who->second].connection.reset();
    logged_.erase(who);
  }
  beats_.stop(connection);
  return {};
}

std::vector<ConnectionId> HundredBullRoom::connectionsOf(int uid) const { return loggedConnections(logged_, uid); }

Outbox HundredBullRoom::advance(Time now) {
  beats_.due(now, out_);
  now_ = now;
  if (!started_) {
    started_ = true;
    startBetting(now);
  } else {
    if (now >= phaseEnds_) {
      switch (phase_) {
        case Phase::Betting: startSettling(now); break;
        case Phase::Settling: startRest(now); break;
        case Phase::Rest: startBetting(now); break;
      }
    } else if (phase_ == Phase::Betting && now >= nextTick_) {
      tick(now);
    }
  }
  return std::exchange(out_, {});
}

void HundredBullRoom::startBetting(Time now) {
  phase_ = Phase::Betting;
  phaseEnds_ = now + kBetting;
  nextTick_ = now + 1s;
  round_ = {};
  result_.reset();
  if (++rounds_ % kRedPacketRounds == 0) redPacketAt_ = now + kRedPacketAfter;
  Json::Value state = command(kState);
  state["state"] = static_cast<int>(phase_);
  state["cd"] = seconds(kBetting);
  sendAll(state);
}

void HundredBullRoom::tick(Time now) {
  nextTick_ = now + 1s;
  if (redPacketAt_ && now >= *redPacketAt_) {
    redPacketAt_.reset();
    redPacketUntil_ = now + std::chrono::seconds(kRedPacketSeconds);
    redPacketTaken_.clear();
    Json::Value packet = command(kRedPacket);
    packet["cd"] = kRedPacketSeconds;
    sendAll(packet);
  }
  botsBet();
  for (const auto& [connection, uid] : logged_) out_.push_back({connection, betBroadcast(uid)});
}

void HundredBullRoom::startSettling(Time now) {
  phase_ = Phase::Settling;
  phaseEnds_ = now + kSettling;
  Json::Value state = command(kState);
  state["state"] = static_cast<int>(phase_);
  state["cd"] = seconds(kSettling);
  sendAll(state);
  settle(now);
}

void HundredBullRoom::startRest(Time now) {
  changeBanker();
  phase_ = Phase::Rest;
  phaseEnds_ = now + kRest;
  Json::Value state = command(kState);
  state["state"] = static_cast<int>(phase_);
  state["cd"] = seconds(kRest);
  sendAll(state);
}

void HundredBullRoom::placeBet(int uid, int area, int64_t amount, bool reply) {
  int64_t total = 0;
  for (int a = 0; a < kAreas; ++a) total += round_.areaTotal(a);
  const AreaBets own = round_.betsOf(uid);
  int64_t ownTotal = 0;
  for (int64_t bet : own) ownTotal += bet;
  int result = kBetTaken;
  std::string alert;
  if (phase_ != Phase::Betting || area < 0 || area >= kAreas || amount <= 0 || uid == banker_.uid) {
    result = kBetRefused;
    alert = "当前不能下注";
  } else if ((ownTotal + amount) * kMostMultiple > gold(uid) + ownTotal) {
    // A bettor must be able to lose the most any hand takes.
    result = kBetRefused;
    alert = "您的金币不足";
  } else if ((total + amount) * kMostMultiple > banker_.stake) {
    result = kBankerFull;
  } else if (round_.areaTotal(area) + amount > kAreaLimit) {
    result = kAreaFull;
  } else if (!takeGold(uid, amount)) {
    result = kBetRefused;
    alert = "您的金币不足";
  }
  if (result == kBetTaken) round_.bet(uid, area, amount);
  if (!reply) return;
  Json::Value answer = command(kBetReply);
  answer["res"] = result;
  answer["betid"] = area;
  answer["money"] = Json::Int64(result == kBetTaken ? round_.betsOf(uid)[static_cast<std::size_t>(area)] : 0);
  answer["hasmoney"] = Json::Int64(gold(uid));
  answer["alertStr"] = alert;
  send(uid, answer);
}

void HundredBullRoom::repeatBets(int uid) {
  const auto last = lastBets_.find(uid);
  int64_t wanted = 0;
  int64_t staked = 0;
  if (last != lastBets_.end()) {
    for (int64_t bet : last->second) wanted += bet;
  }
  for (int64_t bet : round_.betsOf(uid)) staked += bet;
  // The last round's bets go down whole or not at all.
  const bool able = phase_ == Phase::Betting && uid != banker_.uid && wanted > 0 &&
                    (staked + wanted) * kMostMultiple <= gold(uid) + staked &&
                    (round_.total() + wanted) * kMostMultiple <= banker_.stake && takeGold(uid, wanted);
  Json::Value answer = command(kRepeated);
  answer["ret"] = able ? 0 : 1;
  if (able) {
    for (int area = 0; area < kAreas; ++area) round_.bet(uid, area, last->second[static_cast<std::size_t>(area)]);
    for (int64_t bet : round_.betsOf(uid)) answer["lastBetMoneys"].append(Json::Int64(bet));
  }
  answer["hasmoney"] = Json::Int64(gold(uid));
  send(uid, answer);
}

void HundredBullRoom::openRedPacket(int uid) {
  Json::Value answer = command(kRedPacketOpened);
  answer["money"] = 0;
  if (redPacketUntil_ && now_ < *redPacketUntil_ && redPacketTaken_.insert(uid).second) {
    std::uniform_int_distribution<int64_t> gift(kRedPacketLeast / 100, kRedPacketMost / 100);
    const int64_t amount = gift(random_) * 100;
    addGold(uid, amount);
    answer["money"] = Json::Int64(amount);
    answer["alertStr"] = "恭喜您抢到红包" + std::to_string(amount) + "金币";
  } else {
    answer["alertStr"] = "红包已经抢完了";
  }
  send(uid, answer);
}

void HundredBullRoom::standIdlePlayers() {
  bool changed = false;
  for (int seat = 0; seat < kRichSeats; ++seat) {
    const int uid = rich_[static_cast<std::size_t>(seat)];
    if (uid == 0 || players_[uid].bot) continue;
    int& idle = idleRounds_[uid];
    idle = round_.betsOf(uid) == AreaBets{} ? idle + 1 : 0;
    if (idle < kIdleRoundsOnSeat) continue;
    idle = 0;
    rich_[static_cast<std::size_t>(seat)] = 0;
    Json::Value stood = command(kStoodUp);
    stood["res"] = 0;
    send(uid, stood);
    changed = true;
  }
  if (changed) sendAll(seats());
}

void HundredBullRoom::botsBet() {
  std::uniform_int_distribution<int> chance(0, 3);
  std::uniform_int_distribution<int> area(0, kAreas - 1);
  std::uniform_int_distribution<std::size_t> chip(0, 2);
  for (auto& [uid, player] : players_) {
    if (!player.bot || uid == kHouseBanker || uid == banker_.uid || chance(random_) != 0) continue;
    placeBet(uid, area(random_), venue_.chips[chip(random_)], false);
  }
}

void HundredBullRoom::sit(int uid, int seat) {
  idleRounds_[uid] = 0;
  int result = kSat;
  if (uid == banker_.uid) {
    result = kSitAsBanker;
  } else if (richSeatOf(uid)) {
    result = kSitAlready;
  } else if (gold(uid) < kRichSeatMinimum) {
    result = kSitTooPoor;
  } else if (seat < 0 || seat >= kRichSeats ||
             (rich_[static_cast<std::size_t>(seat)] != 0 && !players_[rich_[static_cast<std::size_t>(seat)]].bot)) {
    result = kSitTaken;
  }
  Json::Value answer = command(kSitReply);
  answer["res"] = result;
  send(uid, answer);
  if (result != kSat) return;
  // A bot makes room and joins the crowd.
  rich_[static_cast<std::size_t>(seat)] = uid;
  sendAll(seats());
}

void HundredBullRoom::leaveRoom(int uid) {
  if (const auto seat = richSeatOf(uid)) {
    rich_[static_cast<std::size_t>(*seat)] = 0;
    sendAll(seats());
  }
  std::erase_if(queue_, [uid](const Queued& q) { return q.uid == uid; });
  if (uid == banker_.uid) banker_.leaving = true;
}

void HundredBullRoom::applyForBanker(int uid, int64_t stake) {
  const bool known = uid == banker_.uid || std::ranges::any_of(queue_, [uid](auto& q) { return q.uid == uid; });
  const bool able = stake >= kApplyBanker && stake <= gold(uid);
  Json::Value answer = command(kApplied);
  answer["res"] = known || !able ? 1 : 0;
  send(uid, answer);
  if (!known && able) queue_.push_back({uid, stake});
}

void HundredBullRoom::leaveBanker(int uid) {
  Json::Value answer = command(kLeftBanker);
  if (uid == banker_.uid) {
    banker_.leaving = true;
    answer["res"] = kLeavesAfterRound;
  } else if (std::erase_if(queue_, [uid](const Queued& q) { return q.uid == uid; }) > 0) {
    answer["res"] = kLeftQueue;
  } else {
    answer["res"] = kNotQueued;
  }
  send(uid, answer);
}

void HundredBullRoom::changeBanker() {
  const bool house = banker_.uid == kHouseBanker;
  const bool due = banker_.leaving || bankerBust_ || (!house && banker_.rounds >= kBankerTerm) ||
                   (house && !queue_.empty()) || (!house && gold(banker_.uid) < banker_.stake);
  bankerBust_ = false;
  if (!due) return;
  banker_ = {.uid = kHouseBanker, .stake = kHouseStake};
  while (!queue_.empty()) {
    const Queued next = queue_.front();
    queue_.erase(queue_.begin());
    if (gold(next.uid) < next.stake) continue;
    banker_ = {.uid = next.uid, .stake = next.stake};
    if (const auto seat = richSeatOf(next.uid)) rich_[static_cast<std::size_t>(*seat)] = 0;
    break;
  }
  Json::Value changed = playerKeys(banker_.uid);
  changed["cmd"] = kBankerChanged;
  changed["bankermoney"] = Json::Int64(banker_.stake);
  changed["bankerflagmoney"] = Json::Int64(kApplyBanker);
  sendAll(changed);
  sendAll(bankerQueue());
  sendAll(seats());
}

void HundredBullRoom::chat(int uid, const std::string& text) {
  if (gold(uid) < kSpeakerMinimum) {
    Json::Value refused = command(kChatRefused);
    refused["res"] = 1;
    refused["alertStr"] = "金币不足，不能发言";
    send(uid, refused);
    return;
  }
  Json::Value line = command(kChatLine);
  line["viplevel"] = players_[uid].vip;
  line["name"] = players_[uid].name;
  line["chatstr"] = text;
  line["seatid"] = seatSeenBy(uid, 0);
  sendAll(line);
}

void HundredBullRoom::showFace(int uid, const Json::Value& message) {
  Json::Value face = command(kFaceShown);
  face["uid"] = uid;
  face["expressionid"] = static_cast<int>(readInt(message, "expressionid"));
  for (const auto& [connection, viewer] : logged_) {
    face["seatid"] = seatSeenBy(uid, viewer);
    out_.push_back({connection, face});
  }
}

void HundredBullRoom::throwMagic(int uid, const Json::Value& message) {
  const int target = static_cast<int>(readInt(message, "reciveseatid"));
  if (target < 0 || target > kBankerSeat) return;
  // A banker pays from his stake, anyone else from his gold; who cannot pay throws nothing.
  const bool banker = uid == banker_.uid;
  if (banker ? banker_.stake < kMagicCost : !takeGold(uid, kMagicCost)) return;
  if (banker) banker_.stake -= kMagicCost;
  Json::Value charged = command(kMagicCharged);
  charged["money"] = Json::Int64(banker ? banker_.stake : gold(uid));
  send(uid, charged);
  Json::Value thrown = command(kMagicThrown);
  thrown["uid"] = uid;
  thrown["sex"] = players_[uid].sex;
  thrown["reciveseatid"] = target;
  thrown["expressionid"] = static_cast<int>(readInt(message, "expressionid"));
  for (const auto& [connection, viewer] : logged_) {
    thrown["sendseatid"] = seatSeenBy(uid, viewer);
    out_.push_back({connection, thrown});
  }
}

void HundredBullRoom::settle(Time now) {
  result_ = round_.settle(random_, jackpot_);
  const RoundResult& result = *result_;
  standIdlePlayers();
  for (const auto& [uid, bets] : round_.bets()) lastBets_[uid] = bets;
  for (const auto& [uid, payout] : result.payouts) {
    const AreaBets bets = round_.betsOf(uid);
    int64_t staked = 0;
    for (int64_t bet : bets) staked += bet;
    // The stakes were taken with the bets; what comes back is the stakes and the result.
    const int64_t back = staked + payout.net + payout.reward;
    if (back > 0) addGold(uid, back);
    if (back < 0) takeGold(uid, std::min(-back, gold(uid)));
    Player& player = players_[uid];
    ++player.rounds;
    if (payout.net > 0) ++player.wins;
    if (payout.reward > 0) {
      int best = kNoBull;
      for (std::size_t a = 0; a < kAreas; ++a) {
        if (result.areaWins[a] && bets[a] > 0) best = std::min(best, result.areas[a].type);
      }
      jackpotWinners_.push_front({uid, payout.reward, best, seconds(now)});
      if (jackpotWinners_.size() > kJackpotWinnersKept) jackpotWinners_.pop_back();
    }
    if (player.bot && player.botGold < kBotTopUp) player.botGold += 100 * kBotTopUp;
  }
  jackpot_ += result.jackpotAdded - result.jackpotPaid;
  banker_.stake += result.bankerNet;
  ++banker_.rounds;
  if (banker_.uid == kHouseBanker) {
    banker_.stake = kHouseStake;
  } else {
    if (result.bankerNet > 0) addGold(banker_.uid, result.bankerNet);
    if (result.bankerNet < 0) takeGold(banker_.uid, std::min(-result.bankerNet, gold(banker_.uid)));
    if (banker_.stake < kBankerMinimum) {
      bankerBust_ = true;
      sendAll(command(kBankerBust));
    }
  }
  std::array<int, kAreas> flags{};
  for (std::size_t a = 0; a < kAreas; ++a) flags[a] = result.areaWins[a] ? kAreaWon : kAreaLost;
  trend_.push_front(flags);
  if (trend_.size() > kTrendLimit) trend_.pop_back();

  Json::Value cards = command(kShowCards);
  cards["bankercardinfos"]["cardtype"] = result.banker.type;
  cards["bankercardinfos"]["cards"] = cardList(result.bankerCards);
  for (std::size_t a = 0; a < kAreas; ++a) {
    Json::Value hand;
    hand["seatid"] = static_cast<int>(a);
    hand["flag"] = flags[a];
    hand["fanbei"] = result.multiples[a];
    hand["cardtype"] = result.areas[a].type;
    hand["winmoney"] = Json::Int64(result.areaNet[a]);
    hand["cards"] = cardList(result.areaCards[a]);
    cards["cardinfos"].append(hand);
  }
  sendAll(cards);
  for (const auto& [connection, uid] : logged_) out_.push_back({connection, gameEnd(uid)});
}

int64_t HundredBullRoom::gold(int uid) const {
  const auto found = players_.find(uid);
  if (found != players_.end() && found->second.bot) return found->second.botGold;
  return wallet_.gold(uid);
}

void HundredBullRoom::addGold(int uid, int64_t amount) {
  if (auto found = players_.find(uid); found != players_.end() && found->second.bot) {
    found->second.botGold += amount;
  } else {
    wallet_.credit(uid, amount);
  }
}

bool HundredBullRoom::takeGold(int uid, int64_t amount) {
  if (auto found = players_.find(uid); found != players_.end() && found->second.bot) {
    if (found->second.botGold < amount) return false;
    found->second.botGold -= amount;
    return true;
  }
  return wallet_.pay(uid, amount);
}

std::optional<int> HundredBullRoom::richSeatOf(int uid) const {
  const auto seat = std::ranges::find(rich_, uid);
  if (uid == 0 || seat == rich_.end()) return std::nullopt;
  return static_cast<int>(seat - rich_.begin());
}

int HundredBullRoom::seatSeenBy(int uid, int viewer) const {
  if (uid == banker_.uid) return kBankerSeat;
  if (const auto seat = richSeatOf(uid)) return *seat;
  return uid == viewer ? kOwnSeat : kCrowdSeat;
}

void HundredBullRoom::send(int uid, Json::Value message) {
  const auto found = players_.find(uid);
  if (found == players_.end() || !found->second.connection) return;
  out_.push_back({*found->second.connection, std::move(message)});
}

void HundredBullRoom::sendAll(const Json::Value& message) {
  for (const auto& [connection, uid] : logged_) out_.push_back({connection, message});
}

}  // namespace practice::hundred
