/*
 * Runs everything a hundred-player table shares whatever its game: logins, seats, bets, bots, the
 * banker's queue, red packets and the phases of a round. Incoming messages go through received()
 * to handle(), while time moves only through advance(), which enters phases and ticks once a
 * second during betting. Both collect replies in out_ and hand the whole batch back when they
 * return. A game plugs in through its command numbers and through the covers(), bankerCovers(),
 * settle() and handleGame() hooks. Gold has two homes, the bots' own purses and the wallet for
 * real players, and gold(), addGold() and takeGold() hide the difference.
 */
#include "practice/games/hundred/HundredRoom.h"

#include <algorithm>

#include "practice/base/Json.h"
#include "practice/games/RoomLogin.h"
#include "practice/games/hundred/HundredProtocol.h"

namespace practice::hundred {
using namespace std::chrono_literals;
using namespace protocol;

HundredRoom::HundredRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed,
                         const HundredCommands& commands, HundredTiming timing, int areas, HundredSeats seats)
    : venue_(venue),
      layout_(seats),
      random_(seed),
      sessions_(sessions),
      wallet_(wallet),
      commands_(commands),
      timing_(timing),
      areas_(areas) {
  // The purse is drawn in units of 10,000, so a bot starts with 2,000,000 to 20,000,000 gold.
  std::uniform_int_distribution<int64_t> purse(200, 2'000);
  for (int n = 0; n < kRichBots + kCrowdBots; ++n) {
    const int uid = kFirstBotUid + n;
    players_[uid] = {.uid = uid,
                     .name = kBotNames[static_cast<std::size_t>(n) % kBotNames.size()],
                     .sex = n % 2 ? 1 : 2,
                     .vip = n % 4,
                     .bot = true,
                     .botGold = purse(random_) * 10'000};
    // The first bots take the rich seats in order and the rest belong to the crowd, which has no
    // list of its own: whoever is not found in rich_ is in it.
    if (n < layout_.richBots) rich_[static_cast<std::size_t>(n)] = uid;
  }
  // The house banker gets a player entry marked as a bot, so gold() and playerKeys() work for it
  // like for anyone else. Code that walks the bots has to skip it by uid.
  players_[kHouseBanker] = {.uid = kHouseBanker, .name = "系统坐庄", .bot = true, .botGold = kHouseStake};
  banker_.stake = kHouseStake;
}

Outbox HundredRoom::joined(ConnectionId, Time) { return {}; }

Outbox HundredRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const auto cmd = static_cast<int>(readInt(message, "cmd"));
  if (cmd == commands_.login) return login(connection, message, now);
  const auto who = logged_.find(connection);
  // Before a login nothing but the login command is answered.
  if (who == logged_.end()) return {};
  now_ = now;
  handle(who->second, cmd, message);
  // Taking the messages out empties out_, so the next call starts clean and nothing is delivered
  // twice.
  return std::exchange(out_, {});
}

Outbox HundredRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  RoomLoginResult result = checkRoomLogin(venue_, message, sessions_, now);
  // A uid of 0 means the login was refused. The reply is returned directly, as this connection has
  // no player yet and the room's state stays untouched.
  if (result.uid == 0) return {{connection, result.reply, true}};
  now_ = now;
  const int uid = result.uid;
  Player& player = players_[uid];
  // The same player came in over a second connection. Dropping the old one from logged_ means its
  // later messages are ignored, and its closing cannot cut off the new connection in left().
  if (player.connection && *player.connection != connection) {
    logged_.erase(*player.connection);
    beats_.stop(*player.connection);
  }
  // Without an account the player still gets in, named by his uid, with sex 1 and VIP level 0.
  const std::optional<Account> account = wallet_.account(uid);
  player.uid = uid;
  player.name = account ? account->name : std::to_string(uid);
  player.sex = account ? account->sex : 1;
  player.vip = account ? account->vipLevel : 0;
  player.avatar = account ? account->avatar : "";
  player.connection = connection;
  logged_[connection] = uid;
  beats_.start(connection, now);
  // The login reply goes first, and then the own info, the seats and the table follow in the same
  // order as for a resync.
  out_.push_back({connection, result.reply});
  send(uid, ownInfo(uid));
  send(uid, seats());
  send(uid, tableInfo(uid));
  return std::exchange(out_, {});
}

// Sorts a logged-in player's message by the command numbers of this game. Whatever matches none of
// the shared ones goes to handleGame(), so a game must not reuse a shared number for its own
// request.
void HundredRoom::handle(int uid, int cmd, const Json::Value& message) {
  const HundredCommands& c = commands_;
  if (cmd == c.resync) {
    send(uid, ownInfo(uid));
    send(uid, seats());
    send(uid, tableInfo(uid));
  } else if (cmd == c.bet) {
    placeBet(uid, static_cast<int>(readInt(message, "seatid")), readInt(message, "money"), true);
  } else if (cmd == c.sit) {
    sit(uid, static_cast<int>(readInt(message, "seatid")));
  } else if (cmd == c.leaveRoom) {
    leaveRoom(uid);
  } else if (cmd == c.repeat) {
    repeatBets(uid);
  } else if (cmd == c.redPacketTap) {
    openRedPacket(uid);
  } else if (cmd == c.bankerListAsk) {
    send(uid, bankerQueue());
  } else if (cmd == c.bankerApply) {
    applyForBanker(uid, readInt(message, "bankermoney"));
  } else if (cmd == c.leaveBanker) {
    leaveBanker(uid);
  } else if (cmd == c.chat) {
    chat(uid, readText(message, "chatstr"));
  } else if (cmd == c.refreshMoney) {
    Json::Value money = command(kMoney);
    money["money"] = Json::Int64(gold(uid));
    send(uid, money);
  } else if (cmd == c.face) {
    showFace(uid, message);
  } else if (cmd == c.magic) {
    throwMagic(uid, message);
  } else if (cmd == c.unseatedAsk) {
    send(uid, unseated());
  } else {
    handleGame(uid, cmd, message);
  }
}

void HundredRoom::showFace(int uid, const Json::Value& message) {
  Json::Value face = command(commands_.faceShown);
  face["uid"] = uid;
  face["expressionid"] = static_cast<int>(readInt(message, "expressionid"));
  // Seat numbers depend on who is looking, so the one message is given a new seat for each viewer
  // and returned as a copy.
  sendEach([&](int viewer) {
    face["seatid"] = seatSeenBy(uid, viewer);
    return face;
  });
}

void HundredRoom::throwMagic(int uid, const Json::Value& message) {
  const int target = static_cast<int>(readInt(message, "reciveseatid"));
  if (target < 0 || target > std::max(layout_.own, layout_.banker)) return;
  // A banker pays from his stake, anyone else from his gold; who cannot pay throws nothing.
  const bool banker = uid == banker_.uid;
  // For anyone but the banker the test itself takes the gold, so past this line he has already
  // paid; the banker's cost comes off on the next line.
  if (banker ? banker_.stake < kMagicCost : !takeGold(uid, kMagicCost)) return;
  if (banker) banker_.stake -= kMagicCost;
  Json::Value charged = command(commands_.magicCharged);
  charged["money"] = Json::Int64(banker ? banker_.stake : gold(uid));
  send(uid, charged);
  Json::Value thrown = command(commands_.magicThrown);
  thrown["uid"] = uid;
  thrown["sex"] = players_[uid].sex;
  thrown["reciveseatid"] = target;
  thrown["expressionid"] = static_cast<int>(readInt(message, "expressionid")) + commands_.magicShownFrom;
  thrown["money"] = Json::Int64(banker ? banker_.stake : gold(uid));
  sendEach([&](int viewer) {
    thrown["sendseatid"] = seatSeenBy(uid, viewer);
    return thrown;
  });
}

Outbox HundredRoom::left(ConnectionId connection, Time) {
  // A connection that a newer login replaced is no longer in logged_, so its player is left alone
  // here.
  if (const auto who = logged_.find(connection); who != logged_.end()) {
    // The seat and the bets stay: a player who logs in again finds them.
    players_[who->second].connection.reset();
    logged_.erase(who);
  }
  beats_.stop(connection);
  return {};
}

std::vector<ConnectionId> HundredRoom::connectionsOf(int uid) const { return loggedConnections(logged_, uid); }

// Moves at most one phase per call. The next phase is timed from now and not from the planned end,
// so a late call stretches the round instead of skipping part of it. The tick comes last in the
// chain: a call that ends the betting places no more bot bets.
Outbox HundredRoom::advance(Time now) {
  beats_.due(now, out_);
  now_ = now;
  if (!started_) {
    started_ = true;
    jackpotWinners_.open(now);
    enter(Phase::Betting, timing_.betting, now);
  } else if (now >= phaseEnds_) {
    switch (phase_) {
      case Phase::Betting: enter(Phase::Settling, timing_.settling, now); break;
      case Phase::Settling: enter(Phase::Rest, timing_.rest, now); break;
      case Phase::Rest: enter(Phase::Betting, timing_.betting, now); break;
    }
  } else if (phase_ == Phase::Betting && now >= nextTick_) {
    tick(now);
  }
  return std::exchange(out_, {});
}

void HundredRoom::enter(Phase phase, Time length, Time now) {
  // The banker changes at the start of the rest, after the round is settled and before new bets
  // depend on his stake.
  if (phase == Phase::Rest) changeBanker();
  if (phase == Phase::Betting) {
    nextTick_ = now + 1s;
    newRound();
    // The count goes up each time betting opens, whether or not the game has red packets. With
    // kRedPacketRounds at 4, the packet falls in rounds 4, 8, 12 and so on if counting starts from
    // 0.
    if (++rounds_ % kRedPacketRounds == 0 && commands_.redPacket != kNoCommand) redPacketAt_ = now + kRedPacketAfter;
  }
  phase_ = phase;
  phaseEnds_ = now + length;
  Json::Value state = command(commands_.state);
  state["state"] = static_cast<int>(phase_);
  state["cd"] = seconds(length);
  sendAll(state);
  // Settling comes after the state message, so players hear of the new phase before the cards, and
  // phase_ already refuses bets.
  if (phase == Phase::Settling) settle(now);
}

void HundredRoom::tick(Time now) {
  // Counted from now, so missed seconds are not made up with extra ticks.
  nextTick_ = now + 1s;
  if (redPacketAt_ && now >= *redPacketAt_) {
    // Clearing the time makes the packet appear once. The opening window then starts, and emptying
    // redPacketTaken_ lets those who tapped an earlier packet tap again.
    redPacketAt_.reset();
    redPacketUntil_ = now + std::chrono::seconds(kRedPacketSeconds);
    redPacketTaken_.clear();
    Json::Value packet = command(commands_.redPacket);
    packet["cd"] = kRedPacketSeconds;
    sendAll(packet);
  }
  botsBet();
  // Sent on each tick and after the bots' bets, so the broadcast includes what they have just
  // placed.
  sendEach([this](int uid) { return betBroadcast(uid); });
}

// The first check that fails decides the answer, and gold moves only after all of them pass. Bots
// come through here with reply off, so they obey the same limits but get no answer and are not
// counted in the wallet.
void HundredRoom::placeBet(int uid, int area, int64_t amount, bool reply) {
  constexpr const char* kShortOfGold = "您的金币不足";
  Bets more(static_cast<std::size_t>(areas_), 0);
  int result = kBetTaken;
  std::string alert;
  // The area is range-checked here because the next condition already uses it as an index while
  // filling in the bet to be tried.
  if (phase_ != Phase::Betting || area < 0 || area >= areas_ || amount <= 0 || uid == banker_.uid) {
    result = kBetRefused;
    alert = "当前不能下注";
  } else if (more[static_cast<std::size_t>(area)] = amount; !covers(uid, more)) {
    result = kBetRefused;
    alert = kShortOfGold;
  } else if (!bankerCovers(more)) {
    result = kBankerFull;
  } else if (areaTotal(area) + amount > kAreaLimit) {
    result = kAreaFull;
    if (layout_.namesEveryRefusal) alert = "该区域已达到最大下注额度～";
  }
  // Every check passed, so the gold is taken; a wallet that cannot pay refuses the bet all the same.
  if (result == kBetTaken && !takeGold(uid, amount)) {
    result = kBetRefused;
    alert = kShortOfGold;
  }
  if (result == kBetTaken) recordBet(uid, area, amount);
  if (!reply) return;
  if (result == kBetTaken) countBet(uid, amount);
  Json::Value answer = command(commands_.betReply);
  answer["res"] = result;
  answer["betid"] = area;
  // Reports the player's whole stake on the area, not just this bet: 50 on top of an earlier 100
  // gives 150. A refused bet reports 0.
  answer["money"] = Json::Int64(result == kBetTaken ? betsOf(uid)[static_cast<std::size_t>(area)] : 0);
  answer["hasmoney"] = Json::Int64(gold(uid));
  answer["alertStr"] = alert;
  send(uid, answer);
}

void HundredRoom::countBet(int uid, int64_t amount) {
  // An empty counter name means the game keeps no count of bets.
  if (*commands_.betCounter != '\0') wallet_.count(uid, commands_.betCounter, amount);
}

void HundredRoom::repeatBets(int uid) {
  const auto last = lastBets_.find(uid);
  // A player with no remembered bets gets zeros, whose sum of 0 makes the request fail below.
  const Bets wanted = last != lastBets_.end() ? last->second : Bets(static_cast<std::size_t>(areas_), 0);
  // The last round's bets go down whole or not at all.
  const bool able = phase_ == Phase::Betting && uid != banker_.uid && sum(wanted) > 0 && covers(uid, wanted) &&
                    bankerCovers(wanted) && takeGold(uid, sum(wanted));
  // takeGold() stands last in the condition above, so gold is taken, in one sum, only when every
  // other check has passed.
  Json::Value answer = command(commands_.repeated);
  answer["ret"] = able ? 0 : 1;
  if (able) {
    for (int area = 0; area < areas_; ++area) recordBet(uid, area, wanted[static_cast<std::size_t>(area)]);
    countBet(uid, sum(wanted));
    // Lists the stakes after the repeat, so anything bet earlier in this round is included.
    for (int64_t bet : betsOf(uid)) answer["lastBetMoneys"].append(Json::Int64(bet));
  }
  answer["hasmoney"] = Json::Int64(gold(uid));
  send(uid, answer);
}

void HundredRoom::openRedPacket(int uid) {
  Json::Value answer = command(commands_.redPacketOpened);
  answer["money"] = 0;
  // The insertion comes last, so a tap outside the window does not use up the player's one chance;
  // it fails if he has already opened this packet.
  if (redPacketUntil_ && now_ < *redPacketUntil_ && redPacketTaken_.insert(uid).second) {
    // Drawn in hundreds, from 1 to 20, so a gift is a round sum from 100 to 2,000.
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

// Must be called once per round, before the bets are cleared, as it reads them to tell who sat
// idle. Any bet resets the count; the fifth round in a row without one reaches kIdleRoundsOnSeat
// and frees the seat.
void HundredRoom::standIdlePlayers() {
  bool changed = false;
  for (int seat = 0; seat < layout_.rich; ++seat) {
    const int uid = rich_[static_cast<std::size_t>(seat)];
    if (uid == 0 || players_[uid].bot) continue;
    int& idle = idleRounds_[uid];
    idle = sum(betsOf(uid)) == 0 ? idle + 1 : 0;
    if (idle < kIdleRoundsOnSeat) continue;
    idle = 0;
    rich_[static_cast<std::size_t>(seat)] = 0;
    Json::Value stood = command(commands_.stoodUp);
    stood["res"] = 0;
    send(uid, stood);
    changed = true;
  }
  // The seat list goes out once after the loop, however many players stood up.
  if (changed) sendAll(seats());
}

void HundredRoom::botsBet() {
  // Each tick a bot bets with a chance of one in four, on a random area with one of the first
  // three chips, so a venue needs at least three.
  std::uniform_int_distribution<int> chance(0, 3);
  std::uniform_int_distribution<int> area(0, areas_ - 1);
  std::uniform_int_distribution<std::size_t> chip(0, 2);
  for (auto& [uid, player] : players_) {
    if (!player.bot || uid == kHouseBanker || uid == banker_.uid || chance(random_) != 0) continue;
    placeBet(uid, area(random_), venue_.chips[chip(random_)], false);
  }
}

void HundredRoom::sit(int uid, int seat) {
  // The idle count restarts on each request, even if the seat is then refused.
  idleRounds_[uid] = 0;
  int result = kSat;
  if (uid == banker_.uid) {
    result = kSitAsBanker;
  } else if (richSeatOf(uid)) {
    result = kSitAlready;
  } else if (gold(uid) < kRichSeatMinimum) {
    result = kSitTooPoor;
  } else if (seat < 0 || seat >= layout_.rich ||
             (rich_[static_cast<std::size_t>(seat)] != 0 && !players_[rich_[static_cast<std::size_t>(seat)]].bot)) {
    result = kSitTaken;
  }
  Json::Value answer = command(commands_.sitReply);
  answer["res"] = result;
  send(uid, answer);
  if (result != kSat) return;
  // A bot makes room and joins the crowd.
  rich_[static_cast<std::size_t>(seat)] = uid;
  sendAll(seats());
}

// Gives up the seat and the place in the queue, but the player stays logged in and his bets stand.
// A serving banker is only marked as leaving, since the round still has to be settled against him.
void HundredRoom::leaveRoom(int uid) {
  if (const auto seat = richSeatOf(uid)) {
    rich_[static_cast<std::size_t>(*seat)] = 0;
    sendAll(seats());
  }
  std::erase_if(queue_, [uid](const Queued& q) { return q.uid == uid; });
  if (uid == banker_.uid) banker_.leaving = true;
}

// The stake is compared with the player's gold but not taken, so he can spend it while he waits.
// changeBanker() therefore checks it again when his turn comes.
void HundredRoom::applyForBanker(int uid, int64_t stake) {
  const bool known = uid == banker_.uid || std::ranges::any_of(queue_, [uid](auto& q) { return q.uid == uid; });
  const bool able = stake >= kApplyBanker && stake <= gold(uid);
  Json::Value answer = command(commands_.applied);
  answer["res"] = known || !able ? 1 : 0;
  send(uid, answer);
  if (!known && able) queue_.push_back({uid, stake});
}

void HundredRoom::leaveBanker(int uid) {
  Json::Value answer = command(commands_.leftBanker);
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

// A change is due when the banker asked to leave, went bust, served his term or no longer has gold
// for his stake, or when the house is banking and somebody is queued. A game without the
// banker-changed message keeps the banker it has.
void HundredRoom::changeBanker() {
  const bool house = banker_.uid == kHouseBanker;
  const bool due = banker_.leaving || bankerBust_ || (!house && banker_.rounds >= kBankerTerm) ||
                   (house && !queue_.empty()) || (!house && gold(banker_.uid) < banker_.stake);
  bankerBust_ = false;
  if (!due || commands_.bankerChanged == kNoCommand) return;
  // The house is the fallback: it stays if the queue is empty or nobody in it can still pay his
  // stake.
  banker_ = {.uid = kHouseBanker, .stake = kHouseStake};
  while (!queue_.empty()) {
    const Queued next = queue_.front();
    // Removed before the check, so an applicant who has become too poor loses his place and has to
    // apply again.
    queue_.erase(queue_.begin());
    if (gold(next.uid) < next.stake) continue;
    banker_ = {.uid = next.uid, .stake = next.stake};
    // The banker is shown on a seat of his own, so he gives up his rich seat for others.
    if (const auto seat = richSeatOf(next.uid)) rich_[static_cast<std::size_t>(*seat)] = 0;
    break;
  }
  Json::Value changed = bankerKeys();
  changed["cmd"] = commands_.bankerChanged;
  sendAll(changed);
  sendAll(bankerQueue());
  sendAll(seats());
}

void HundredRoom::chat(int uid, const std::string& text) {
  if (gold(uid) < kSpeakerMinimum) {
    Json::Value refused = command(commands_.chatRefused);
    refused["res"] = 1;
    refused["alertStr"] = "金币不足，不能发言";
    send(uid, refused);
    return;
  }
  Json::Value line = command(commands_.chatLine);
  line["viplevel"] = players_[uid].vip;
  line["name"] = players_[uid].name;
  line["chatstr"] = text;
  line["seatid"] = chatSeat(uid);
  sendAll(line);
}

void HundredRoom::payOut(int uid, int64_t staked, int64_t net, int64_t reward) {
  // The stakes were taken with the bets; what comes back is the stakes and the result.
  const int64_t back = staked + net + reward;
  if (back > 0) addGold(uid, back);
  if (back < 0) takeGold(uid, std::min(-back, gold(uid)));
  Player& player = players_[uid];
  ++player.rounds;
  if (net > 0) ++player.wins;
  // A bot that falls under 10,000 gold gets 1,000,000, so the table does not run out of betting
  // bots.
  if (player.bot && player.botGold < kBotTopUp) player.botGold += 100 * kBotTopUp;
}

// Idle players are handled first, and the bets are remembered for repeatBets() as each bettor is
// paid. It has to run before the round's bets are cleared.
void HundredRoom::payBettors(const std::map<int, Payout>& payouts) {
  standIdlePlayers();
  for (const auto& [uid, payout] : payouts) {
    const Bets bets = betsOf(uid);
    lastBets_[uid] = bets;
    payOut(uid, sum(bets), payout.net, payout.reward);
  }
}

// A player's stake is a part of his own gold rather than a separate purse, so the result is
// applied to both. The house returns to its full stake after each round and cannot go bust.
void HundredRoom::settleBanker(int64_t net) {
  banker_.stake += net;
  ++banker_.rounds;
  if (banker_.uid == kHouseBanker) {
    banker_.stake = kHouseStake;
    return;
  }
  if (net > 0) addGold(banker_.uid, net);
  if (net < 0) takeGold(banker_.uid, std::min(-net, gold(banker_.uid)));
  if (banker_.stake < kBankerMinimum) {
    // Only a mark: the banker stays until changeBanker() reads it at the start of the rest.
    bankerBust_ = true;
    sendAll(command(commands_.bankerBust));
  }
}

// A uid that is not a bot's is looked up in the wallet, even if the player has no entry in this
// room.
int64_t HundredRoom::gold(int uid) const {
  const auto found = players_.find(uid);
  if (found != players_.end() && found->second.bot) return found->second.botGold;
  return wallet_.gold(uid);
}

void HundredRoom::addGold(int uid, int64_t amount) {
  if (auto found = players_.find(uid); found != players_.end() && found->second.bot) {
    found->second.botGold += amount;
  } else {
    wallet_.credit(uid, amount);
  }
}

// On false a bot's purse is unchanged, so callers can use the result as the check and the payment
// in one step.
bool HundredRoom::takeGold(int uid, int64_t amount) {
  if (auto found = players_.find(uid); found != players_.end() && found->second.bot) {
    if (found->second.botGold < amount) return false;
    found->second.botGold -= amount;
    return true;
  }
  return wallet_.pay(uid, amount);
}

std::optional<int> HundredRoom::richSeatOf(int uid) const {
  const auto seat = std::ranges::find(rich_, uid);
  // 0 marks an empty seat in rich_, so searching for uid 0 would find one; the test keeps that
  // from passing as a player's seat.
  if (uid == 0 || seat == rich_.end()) return std::nullopt;
  return static_cast<int>(seat - rich_.begin());
}

int HundredRoom::chatSeat(int uid) const { return richSeatOf(uid).value_or(layout_.crowd); }

// The order of the checks matters: the banker's seat comes before a rich one, and a rich seat
// before the viewer's own. A viewer who sits on a rich seat thus sees himself there and not on
// layout_.own.
int HundredRoom::seatSeenBy(int uid, int viewer) const {
  if (uid == banker_.uid) return layout_.banker;
  if (const auto seat = richSeatOf(uid)) return *seat;
  return uid == viewer ? layout_.own : layout_.crowd;
}

// The crowd and the banker's seat give 0, as neither is a single player on a rich seat; callers
// that want the banker's gold ask for it by uid.
int64_t HundredRoom::seatGold(int seat, int viewer) const {
  const int uid = seat == layout_.own                ? viewer
                  : seat >= 0 && seat < layout_.rich ? rich_[static_cast<std::size_t>(seat)]
                                                     : 0;
  return uid != 0 ? gold(uid) : 0;
}

void HundredRoom::seedJackpotWinners(std::span<const int> hands, int (*percentOf)(int), int64_t jackpot) {
  std::vector<int> bots;
  for (const auto& [uid, player] : players_) {
    if (player.bot && uid != kHouseBanker) bots.push_back(uid);
  }
  jackpotWinners_.seed(random_, bots, hands, percentOf, jackpot);
}

Json::Value HundredRoom::jackpotWinnerList() const {
  return jackpotWinners_.list([this](int uid) { return playerKeys(uid); });
}

Json::Value HundredRoom::playerKeys(int uid) const {
  Json::Value keys(Json::objectValue);
  const auto found = players_.find(uid);
  // An unknown uid gives an empty object, to which callers can still add their own keys.
  if (found == players_.end()) return keys;
  const Player& player = found->second;
  keys["uid"] = uid;
  keys["money"] = Json::Int64(gold(uid));
  keys["name"] = player.name;
  keys["sex"] = player.sex;
  keys["viplevel"] = player.vip;
  keys["avatar"] = player.avatar;
  keys["wintimes"] = player.wins;
  keys["totaltimes"] = player.rounds;
  keys["ps"] = "";
  return keys;
}

Json::Value HundredRoom::tableKeys(int cmd, int viewer, int64_t jackpot) const {
  Json::Value info = command(cmd);
  info["state"] = static_cast<int>(phase_);
  // The time left is measured from the last time the room was given, and is held at 0 if the phase
  // has already run out.
  info["cd"] = std::max<int64_t>(0, seconds(phaseEnds_ - now_));
  info["megiccost"] = Json::Int64(kMagicCost);
  info["speakerminmoney"] = Json::Int64(kSpeakerMinimum);
  info["richseatwinmoney"] = Json::Int64(kRichSeatMinimum);
  info["openautobet"] = 1;
  for (int64_t chip : venue_.chips) info["canbetmoney"].append(Json::Int64(chip));
  info["rewardmoney"] = Json::Int64(jackpot);
  info["firstbetmoney"] = Json::Int64(venue_.chips[0]);
  const Bets own = betsOf(viewer);
  // The entries are appended in area order, and games rely on that when they add keys by index.
  for (int area = 0; area < areas_; ++area) {
    Json::Value entry;
    entry["id"] = area;
    entry["totalbet"] = Json::Int64(areaTotal(area));
    entry["mybet"] = Json::Int64(own[static_cast<std::size_t>(area)]);
    info["betinfos"].append(entry);
  }
  return info;
}

Json::Value HundredRoom::seatResults(const std::map<int, Payout>& payouts, int viewer) const {
  std::map<int, int64_t> bySeat;
  // Unlike the net alone, this includes the jackpot reward. Bettors who share a seat in the
  // viewer's eyes, as the crowd does, are summed.
  for (const auto& [uid, payout] : payouts) bySeat[seatSeenBy(uid, viewer)] += payout.net + payout.reward;
  Json::Value results(Json::arrayValue);
  for (const auto& [seat, net] : bySeat) {
    if (seat == layout_.banker) continue;
    Json::Value entry;
    entry["seatid"] = seat;
    entry["winmoney"] = Json::Int64(net);
    entry["hasmoney"] = Json::Int64(seatGold(seat, viewer));
    results.append(entry);
  }
  return results;
}

Json::Value HundredRoom::bestWinner(const std::map<int, Payout>& payouts) const {
  int bestUid = 0;
  int64_t best = 0;
  for (const auto& [uid, payout] : payouts) {
    // Only a net above 0 counts, without the jackpot reward. Payouts are ordered by uid, so of
    // equal winners the lowest uid is kept; with no winner the answer is null.
    if (payout.net <= best) continue;
    best = payout.net;
    bestUid = uid;
  }
  if (bestUid == 0) return Json::nullValue;
  Json::Value winner = playerKeys(bestUid);
  winner["winmoney"] = Json::Int64(best);
  return winner;
}

Json::Value HundredRoom::bankerKeys() const {
  Json::Value banker = playerKeys(banker_.uid);
  banker["bankermoney"] = Json::Int64(banker_.stake);
  banker["bankerflagmoney"] = Json::Int64(kApplyBanker);
  return banker;
}

Json::Value HundredRoom::seats() const {
  Json::Value message = command(commands_.seats);
  message["seatinfos"] = Json::arrayValue;
  for (int seat = 0; seat < layout_.rich; ++seat) {
    const int uid = rich_[static_cast<std::size_t>(seat)];
    // Empty seats are left out, so a client has to go by seatid and not by the position in the
    // list.
    if (uid == 0) continue;
    Json::Value entry = playerKeys(uid);
    entry["seatid"] = seat;
    message["seatinfos"].append(entry);
  }
  return message;
}

Json::Value HundredRoom::unseated() const {
  Json::Value list = command(commands_.unseated);
  list["infos"] = Json::arrayValue;
  int count = 0;
  for (const auto& [id, player] : players_) {
    // Players who disconnect keep their entry, so they are filtered out here; bots have no
    // connection and are listed all the same.
    if (id == kHouseBanker || richSeatOf(id) || (!player.bot && !player.connection)) continue;
    list["infos"].append(playerKeys(id));
    ++count;
  }
  list["noSeatNum"] = count;
  return list;
}

Json::Value HundredRoom::betBroadcast(int viewer) const {
  Json::Value message = command(commands_.betBroadcast);
  message["betinfos"] = Json::arrayValue;
  std::map<int, Bets> bySeat;
  for (int uid : bettors()) {
    Bets& seat = bySeat[seatSeenBy(uid, viewer)];
    // A seat met for the first time has an empty list, which must be sized before the sums; for
    // later bettors on that seat this changes nothing.
    seat.resize(static_cast<std::size_t>(areas_), 0);
    const Bets bets = betsOf(uid);
    for (std::size_t a = 0; a < seat.size(); ++a) seat[a] += bets[a];
  }
  for (const auto& [seat, bets] : bySeat) {
    Json::Value entry;
    entry["seatid"] = seat;
    entry["hasmoney"] = Json::Int64(seatGold(seat, viewer));
    for (int area = 0; area < areas_; ++area) {
      Json::Value bet;
      bet["id"] = area;
      bet["betmoney"] = Json::Int64(bets[static_cast<std::size_t>(area)]);
      entry["bettable"].append(bet);
    }
    message["betinfos"].append(entry);
  }
  for (int area = 0; area < areas_; ++area) {
    Json::Value total;
    total["id"] = area;
    total["totalbet"] = Json::Int64(areaTotal(area));
    message["tablebetinfo"].append(total);
  }
  return message;
}

Json::Value HundredRoom::bankerQueue() const {
  Json::Value message = command(commands_.bankerList);
  message["infos"] = Json::arrayValue;
  for (const Queued& queued : queue_) {
    Json::Value entry = playerKeys(queued.uid);
    entry["bankermoney"] = Json::Int64(queued.stake);
    message["infos"].append(entry);
  }
  return message;
}

void HundredRoom::send(int uid, Json::Value message) {
  const auto found = players_.find(uid);
  // Bots and players who are away have no connection, so callers may send to any uid without
  // checking.
  if (found == players_.end() || !found->second.connection) return;
  out_.push_back({*found->second.connection, std::move(message)});
}

void HundredRoom::sendAll(const Json::Value& message) {
  // Goes by the logged-in connections, so one that has not logged in yet hears nothing.
  for (const auto& [connection, uid] : logged_) out_.push_back({connection, message});
}

}  // namespace practice::hundred
