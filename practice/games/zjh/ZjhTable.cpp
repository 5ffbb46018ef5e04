/*
 * Runs one ZJH table as a state machine on a clock: Idle, Dealing, Turn, Pause, Ending and back to
 * Idle. advance moves a phase on when its deadline has passed and then lets the bots act; players'
 * moves come in through act and end in the same methods that the bots call. A bet or compare that
 * is accepted goes through afterBet, whose pause leads on to passTurn or, with one player left, to
 * finish. stake adds what is paid to pot_, and finish gives the pot to the winner. Messages gather
 * in out_ until take empties it.
 */
#include "practice/games/zjh/ZjhTable.h"

#include <algorithm>
#include <utility>

#include "practice/base/Json.h"
#include "practice/games/zjh/ZjhBot.h"
#include "practice/games/zjh/ZjhTableCommands.h"

namespace practice::zjh {

using namespace table;

namespace {

using namespace std::chrono_literals;

enum Status : int { kPlayingStatus = 0, kFolded = 1, kLostCompare = 2 };

// The client deals 0.45 s a seat; the first turn comes when its cards are down.
constexpr Time kDealPerSeat = 450ms;
constexpr Time kDealSlack = 300ms;
// A compare is a "vs", 2 s of suspense and the loser's mark: the next turn waits for it.
constexpr Time kComparePause = 4s;
constexpr Time kFoldPause = 300ms;
// The client shows the cards, sweeps the chips and clears the table 4.5 s after the show-down.
constexpr Time kEndingTime = 5500ms;
// Once two are ready, those who are not get this long before the hand starts without them.
constexpr Time kReadyGrace = 8s;
constexpr Time kTurnGrace = 1s;
constexpr int kAceHigh = 14;

Time between(std::mt19937_64& random, Time low, Time high) {
  return Time(std::uniform_int_distribution<int64_t>(low.count(), high.count())(random));
}

// The ace counts 14 here, although its card rank is 1.
int highRank(const Hand& hand) {
  int best = 0;
  for (Card card : hand) best = std::max(best, rankOf(card) == 1 ? kAceHigh : rankOf(card));
  return best;
}

}  // namespace

Table::Table(TableRules rules, Wallet& wallet, uint64_t seed)
    : rules_(std::move(rules)), purse_(wallet), random_(seed) {}

std::optional<int> Table::freeSeat() const { return seating::freeSeat(seats_); }

int Table::seated() const { return seating::seated(seats_); }

int Table::humans() const { return seating::humans(seats_); }

bool Table::playing() const { return phase_ == Phase::Dealing || phase_ == Phase::Turn || phase_ == Phase::Pause; }

bool Table::inHand(int seat) const { return playing() && seats_[seat].betting; }

// Empty seats have uid 0, so callers must pass a real uid: 0 would match the first empty seat.
std::optional<int> Table::seatOf(int uid) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seats_[seat].uid == uid) return seat;
  }
  return std::nullopt;
}

bool Table::hasName(const std::string& name) const { return seating::hasName(seats_, name); }

int64_t Table::money(int seat) const { return purse_.money(seats_[seat].who); }

bool Table::pay(int seat, int64_t amount) { return purse_.pay(seats_[seat].who, amount); }

// The payment comes first, so a failed one leaves both the seat's bet and the pot as they were.
bool Table::stake(int seat, int64_t amount) {
  if (!pay(seat, amount)) return false;
  seats_[seat].bet += amount;
  pot_ += amount;
  return true;
}

void Table::give(int seat, int64_t amount) { purse_.give(seats_[seat].who, amount); }

void Table::toAll(Json::Value message, int except) {
  out_.push_back({TableMessage::kEveryone, std::move(message), except});
}

void Table::toSeat(int seat, Json::Value message) { out_.push_back({seat, std::move(message)}); }

std::vector<TableMessage> Table::take() { return std::exchange(out_, {}); }

// The caller must know that a seat is free, for freeSeat is dereferenced unchecked. The seat is
// reset first so that nothing of its last holder stays, and the newcomer is left out of the
// broadcast about himself.
int Table::sit(const Sitter& sitter, Time now) {
  const int seat = *freeSeat();
  Seat& s = seats_[seat];
  s = Seat{};
  s.uid = sitter.uid;
  s.who = sitter;
  s.botMoveAt = now + between(random_, 800ms, 2500ms);
  toAll(sitMessage(seat), seat);
  // The first to sit down at an idle table restarts the clock from which kReadyGrace is counted.
  if (phase_ == Phase::Idle && seated() == 1) idleSince_ = now;
  return seat;
}

// The hand is settled before the seat is wiped, because finish and fold still need its purse and
// cards. order_ keeps the seat number, so passTurn can go on from its place; there an empty seat
// is passed over as not betting.
void Table::stand(int seat, Time now, int type) {
  if (seats_[seat].uid == 0) return;
  if (inHand(seat)) {
    // The last one in has won, even as he goes.
    if (bettingCount() == 1)
      finish(seat, now);
    else
      fold(seat, now);
  }
  Json::Value left = command(kStoodUp);
  left["seatid"] = seat;
  left["type"] = type;
  left["alertStr"] = "";
  left["vid"] = rules_.venueId;
  toAll(left, seat);
  seats_[seat] = Seat{};
}

void Table::setPresent(int seat, bool present) { seats_[seat].present = present; }

void Table::ready(int seat, Time now) {
  Seat& s = seats_[seat];
  // The player sees the ready button as soon as his table is cleared, which may come before the hand's end here.
  if (phase_ == Phase::Ending && s.uid != 0) s.readyNext = true;
  // A second ready, or one during a hand, does nothing. One during the ending was noted just above
  // and is redeemed by toIdle.
  if (phase_ != Phase::Idle || s.uid == 0 || s.ready) return;
  if (money(seat) < std::max(rules_.minMoney, rules_.ante)) return;
  s.ready = true;
  Json::Value done = command(kReadyDone);
  done["seatid"] = seat;
  toAll(done);
  tryStart(now);
}

int Table::bettingCount() const {
  return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.betting; }));
}

// Walks round the table from the seat after `after`, and never returns `after` itself.
std::optional<int> Table::nextBetting(int after) const {
  for (int step = 1; step <= kSeats; ++step) {
    int seat = (after + step) % kSeats;
    if (seats_[seat].betting && seat != after) return seat;
  }
  return std::nullopt;
}

// currentBet_ is the price for a player who has not looked; one who has pays double. At a bet of
// 100 that is 100 or 200.
int64_t Table::callCost(int seat) const { return currentBet_ * (seats_[seat].seen ? 2 : 1); }

bool Table::mayAllIn(int seat) const {
  return headsUp() && round_ >= rules_.allInRound && seats_[seat].betting && money(seat) > 0;
}

// Absent players neither count as ready nor hold the others up. The grace runs from idleSince_:
// with three present and two ready, the hand starts 8 s after that moment, or at once if the
// second gets ready later.
void Table::tryStart(Time now) {
  if (phase_ != Phase::Idle) return;
  int ready = 0;
  bool everyoneReady = true;
  for (int seat = 0; seat < kSeats; ++seat) {
    const Seat& s = seats_[seat];
    if (s.uid == 0 || !s.present) continue;
    if (s.ready) {
      ++ready;
    } else {
      everyoneReady = false;
    }
  }
  if (ready >= 2 && (everyoneReady || now >= idleSince_ + kReadyGrace)) start(now);
}

void Table::start(Time now) {
  std::vector<Card> deck = fullDeck();
  std::shuffle(deck.begin(), deck.end(), random_);
  order_.clear();
  for (int step = 0; step < kSeats; ++step) {
    // Begins at the seat after the last winner and skips those not taking part. The resulting
    // order_ fixes the order of turns and the round count for the whole hand.
    int seat = (firstOfNext_ + step) % kSeats;
    if (seats_[seat].uid != 0 && seats_[seat].ready && seats_[seat].present) order_.push_back(seat);
  }
  round_ = 1;
  currentBet_ = rules_.ante;
  pot_ = 0;
  allInMode_ = false;
  allInAmount_ = 0;
  std::size_t next = 0;
  Json::Value seatids(Json::arrayValue);
  for (int seat : order_) {
    Seat& s = seats_[seat];
    s.dealt = s.betting = true;
    s.seen = false;
    s.status = kPlayingStatus;
    s.bet = 0;
    s.betRatio = 1;
    s.comparableFrom = 0;
    // `next` runs on from seat to seat, so no card of the shuffled deck is dealt twice.
    for (Card& card : s.cards) card = deck[next++];
    // The antes make up the opening pot, so this loop has to run before pot_ and the players'
    // money go into the start message.
    stake(seat, rules_.ante);
    seatids.append(seat);
  }
  Json::Value begin = command(kGameStart);
  begin["cur_round"] = round_;
  begin["cur_bet"] = Json::Int64(currentBet_);
  begin["total_bet"] = Json::Int64(pot_);
  begin["match_base_bet"] = 0;
  begin["match_cur_round"] = 0;
  begin["compareflag"] = 0;
  begin["waittime"] = kTurnSeconds;
  // `players` lists everyone seated, with his money after the antes, while `seatids` holds just
  // those who were dealt in.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seats_[seat].uid == 0) continue;
    Json::Value player(Json::objectValue);
    player["seatid"] = seat;
    player["money"] = Json::Int64(money(seat));
    begin["players"].append(player);
  }
  begin["seatids"] = seatids;
  toAll(begin);
  starter_ = order_.front();
  // No seat is the mover while the cards are dealt; advance takes starter_ once the deal is over.
  // For three players that takes 3 * 450 + 300 = 1650 ms.
  current_ = -1;
  phase_ = Phase::Dealing;
  phaseUntil_ = now + kDealPerSeat * static_cast<int>(order_.size()) + kDealSlack;
}

void Table::startTurn(Time now) {
  // The phase must be set before turn() is called, which is empty in any other phase and is
  // dereferenced here.
  phase_ = Phase::Turn;
  // The clients are told kTurnSeconds; the server waits kTurnGrace longer, so that a move made at
  // the last moment can still arrive.
  turnUntil_ = now + std::chrono::seconds(kTurnSeconds) + kTurnGrace;
  toAll(*turn());
  if (seats_[current_].who.bot) seats_[current_].botMoveAt = now + between(random_, 1000ms, 2500ms);
}

// Gives the turn to the next seat in order_ that is still betting, or ends the hand when the
// rounds have run out.
void Table::passTurn(Time now) {
  // Rounds are counted in the order of the deal: passing its end starts the next one.
  const auto at = std::find(order_.begin(), order_.end(), current_);
  const std::size_t index = at == order_.end() ? 0 : static_cast<std::size_t>(at - order_.begin());
  const std::size_t count = order_.size();
  for (std::size_t step = 1; step <= count; ++step) {
    const int seat = order_[(index + step) % count];
    if (!seats_[seat].betting) continue;
    // With order_ {2, 0, 1} and seat 1 moving, index is 2; one step gives 3 >= 3, so seat 2 opens
    // the next round. If seat 2 has folded, seat 0 is reached at 4 and the round still rises just
    // once.
    if (index + step >= count) ++round_;
    // Past the last round nobody gets a turn: those still in show their cards.
    if (round_ > rules_.maxRound) {
      showDown(now);
      return;
    }
    current_ = seat;
    startTurn(now);
    return;
  }
}

void Table::refuse(int seat) {
  toSeat(seat, command(kBetRefused));
  // The refusal changes nothing on the client; the turn is given again so that its buttons come back.
  if (seat == current_ && phase_ == Phase::Turn) toSeat(seat, *turn());
}

std::optional<Json::Value> Table::turn() const {
  if (phase_ != Phase::Turn) return std::nullopt;
  Json::Value turn = command(kNextTurn);
  turn["seatid"] = current_;
  turn["allin_flag"] = mayAllIn(current_) ? 1 : 0;
  turn["see_flag"] = mayLook(current_) ? 1 : 0;
  turn["compare_flag"] = mayCompare() ? 1 : 0;
  return turn;
}

// `extra` is the base of the message, and the common fields are written over it. Looks and folds
// move no gold, so they carry no amounts. Callers must change the bet and the pot first, as the
// values are read here.
void Table::betBroadcast(int seat, Action action, Json::Value extra) {
  Json::Value done = std::move(extra);
  done["cmd"] = kBetDone;
  done["seatid"] = seat;
  done["action"] = static_cast<int>(action);
  done["cur_round"] = round_;
  if (action != Look && action != Fold) {
    done["cur_bet"] = Json::Int64(currentBet_);
    done["total_bet"] = Json::Int64(pot_);
    done["money"] = Json::Int64(money(seat));
    done["bet"] = Json::Int64(seats_[seat].bet);
    done["match_stake"] = 0;
  }
  toAll(done);
}

// Moves are checked from the general to the particular: the player must be in a running hand, then
// a look or a fold may pass, and the rest needs his own turn. Each method then checks its own
// conditions and refuses for itself.
void Table::act(int seat, const Json::Value& message, Time now) {
  if (phase_ == Phase::Idle || phase_ == Phase::Ending || !seats_[seat].betting) return refuse(seat);
  const auto action = static_cast<int>(readInt(message, "action"));
  // Looks and folds may come at any time of the hand; everything else only on one's own turn.
  if (action == Look) return look(seat, now);
  if (action == Fold) return fold(seat, now);
  if (phase_ != Phase::Turn || seat != current_) return refuse(seat);
  switch (action) {
    case Call: return call(seat, now);
    case Raise: return raise(seat, readInt(message, "raise_bet"), readInt(message, "is_autobet") == 1, now);
    case Compare: return compare(seat, static_cast<int>(readInt(message, "target_seatid")), Compare, now);
    case AllIn: return allIn(seat, readInt(message, "allin_bet"), now);
    case AllInCompare: return compare(seat, static_cast<int>(readInt(message, "target_seatid")), AllInCompare, now);
    default: return refuse(seat);
  }
}

void Table::call(int seat, Time now) {
  // stake stands last in the condition, so nothing is paid when an earlier test refuses. In the
  // last round a call is no longer accepted.
  if (allInMode_ || round_ >= rules_.maxRound || !stake(seat, callCost(seat))) return refuse(seat);
  staked(seat, Call, now);
}

void Table::staked(int seat, Action action, Time now) {
  seats_[seat].betRatio = seats_[seat].seen ? 2 : 1;
  Json::Value extra(Json::objectValue);
  extra["bet_ratio"] = seats_[seat].betRatio;
  betBroadcast(seat, action, extra);
  afterBet(now);
}

// `amount` is the new single bet, not the price: raising from 100 to 200 costs a player who has
// looked 400. An ordinary raise must be one of the chips and above the current bet; a free one
// needs a table with quick amounts and may equal the current bet.
void Table::raise(int seat, int64_t amount, bool free, Time now) {
  const bool chip = std::find(rules_.chips.begin(), rules_.chips.end(), amount) != rules_.chips.end();
  const bool allowed = free ? !rules_.quickAmounts.empty() && amount >= currentBet_ : chip && amount > currentBet_;
  const int64_t cost = amount * (seats_[seat].seen ? 2 : 1);
  // The price is checked before currentBet_ changes, so a refused raise leaves the table's bet
  // alone.
  if (allInMode_ || round_ >= rules_.maxRound || !allowed || money(seat) < cost) return refuse(seat);
  currentBet_ = amount;
  stake(seat, cost);
  staked(seat, Raise, now);
}

void Table::compare(int seat, int target, Action action, Time now) {
  const bool answer = action == AllInCompare;
  // The range is tested before the seat is read, since the number comes from the client.
  const bool validTarget = target >= 0 && target < kSeats && target != seat && seats_[target].betting;
  // During an all-in only the answer is accepted, and the answer only then. Before compares are
  // open, a player may still compare if he cannot pay the call: with 150 gold, having looked, at a
  // bet of 100, the call is 200, so he may compare and pays min(150, 200) = 150.
  if (!validTarget || answer != allInMode_ || (!answer && !mayCompare() && money(seat) >= callCost(seat))) {
    return refuse(seat);
  }
  // A compare costs two single bets, or what is left; answering an all-in costs its amount.
  const int64_t cost = std::min(money(seat), answer ? allInAmount_ : currentBet_ * 2);
  stake(seat, cost);
  // Equal hands: the one who asked loses.
  const int loser = handStrength(seats_[seat].cards) > handStrength(seats_[target].cards) ? target : seat;
  // The loser is out before the broadcast and the pause, so advance sees at the pause's end
  // whether one player is left. What he staked stays in the pot.
  seats_[loser].betting = false;
  seats_[loser].status = kLostCompare;
  Json::Value extra(Json::objectValue);
  extra["target_seatid"] = target;
  extra["target_status"] = loser == target ? kLostCompare : kPlayingStatus;
  betBroadcast(seat, action, extra);
  afterBet(now, kComparePause);
}

// The others learn only that he looked; the cards and their type go to his seat alone. From here
// on his calls and raises cost double.
void Table::look(int seat, Time now) {
  Seat& s = seats_[seat];
  if (!mayLook(seat)) return refuse(seat);
  s.seen = true;
  betBroadcast(seat, Look, Json::Value(Json::objectValue));
  Json::Value own = command(kOwnBetDone);
  own["seatid"] = seat;
  own["action"] = static_cast<int>(Look);
  own["cur_round"] = round_;
  own["card_type"] = static_cast<int>(handType(s.cards));
  for (Card card : s.cards) own["holes"].append(card);
  toSeat(seat, own);
  // The look clears the client's turn; the turn is given again, with a fresh clock.
  if (seat == current_ && phase_ == Phase::Turn) startTurn(now);
}

void Table::fold(int seat, Time now) {
  Seat& s = seats_[seat];
  // The last one in has won the hand; he cannot give it up.
  if (!s.betting || bettingCount() == 1) return;
  s.betting = false;
  s.status = kFolded;
  betBroadcast(seat, Fold, Json::Value(Json::objectValue));
  // A fold out of turn with two or more left does not disturb the mover, whose clock runs on. A
  // pause follows only if the mover folded or one player remains.
  if (bettingCount() <= 1 || seat == current_) afterBet(now, kFoldPause);
}

// mayAllIn asks for two players, so nextBetting finds the one opponent.
void Table::allIn(int seat, int64_t half, Time now) {
  std::optional<int> other = nextBetting(seat);
  // The client sends half of what it stakes.
  const int64_t amount = half * 2;
  // The amount may exceed neither player's gold, so that the other can match it in full: with 900
  // against 500, a half of 250 stakes 500, and a larger one is refused.
  if (allInMode_ || !mayAllIn(seat) || !other || amount <= 0 || amount > money(seat) || amount > money(*other)) {
    return refuse(seat);
  }
  stake(seat, amount);
  // From now until the next start, calls and raises are refused; the opponent can answer with
  // AllInCompare for allInAmount_, or fold.
  allInMode_ = true;
  allInAmount_ = amount;
  betBroadcast(seat, AllIn, Json::Value(Json::objectValue));
  afterBet(now);
}

// Bets do not pass the turn at once: advance does it when the pause is over. A fold 1 s into a
// compare's 4 s keeps the 3 s that remain, since max picks them over 300 ms.
void Table::afterBet(Time now, Time pause) {
  // A fold during a compare's pause does not cut the compare short.
  phaseUntil_ = phase_ == Phase::Pause ? std::max(phaseUntil_, now + pause) : now + pause;
  phase_ = Phase::Pause;
}

void Table::showDown(Time now) {
  int winner = -1;
  for (int seat : order_) {
    if (!seats_[seat].betting) continue;
    // On equal hands the seat that comes first in order_ keeps the win. passTurn calls this only
    // after finding a betting seat, so there is a winner.
    if (winner < 0 || handStrength(seats_[seat].cards) > handStrength(seats_[winner].cards)) winner = seat;
  }
  finish(winner, now);
}

void Table::finish(int winner, Time now) {
  // Paid before the messages are built, so the money they report for the winner includes the pot.
  give(winner, pot_);
  Json::Value end = command(kGameEnd);
  end["win_seatid"] = winner;
  end["total_bet"] = Json::Int64(pot_);
  end["match_base_bet"] = 0;
  Json::Value shown = command(kShowCards);
  shown["cardinfos"] = Json::Value(Json::arrayValue);
  for (int seat : order_) {
    Seat& s = seats_[seat];
    if (s.uid == 0) continue;  // gone during the hand, his stake left behind
    s.who.games += 1;
    if (seat == winner) s.who.wins += 1;
    Json::Value player(Json::objectValue);
    player["seatid"] = seat;
    player["money"] = Json::Int64(money(seat));
    player["rmb"] = 0;
    player["coin"] = 0;
    player["match_stake"] = 0;
    player["win"] = seat == winner ? 1 : 0;
    end["players"].append(player);
    Json::Value info(Json::objectValue);
    // Cards are shown for every dealt seat that is still taken, folded hands included.
    info["seatid"] = seat;
    info["cardtype"] = static_cast<int>(handType(s.cards));
    for (Card card : s.cards) info["cards"].append(card);
    shown["cardinfos"].append(info);
  }
  toAll(end);
  toAll(shown);
  firstOfNext_ = (winner + 1) % kSeats;
  current_ = -1;
  phase_ = Phase::Ending;
  phaseUntil_ = now + kEndingTime;
}

// Clears the hand and opens the table for the next. The bots get new times here at which they will
// report ready.
void Table::toIdle(Time now) {
  phase_ = Phase::Idle;
  idleSince_ = now;
  pot_ = 0;
  order_.clear();
  for (Seat& s : seats_) {
    s.ready = s.dealt = s.betting = s.seen = false;
    s.status = kPlayingStatus;
    s.bet = 0;
    s.betRatio = 1;
    s.botMoveAt = now + between(random_, 500ms, 2000ms);
  }
  toAll(command(kReadyNotice));
  for (int seat = 0; seat < kSeats; ++seat) {
    // Redeemed only now because ready wants the Idle phase and a cleared `ready` flag. The
    // exchange resets the note, so it counts for one hand.
    if (std::exchange(seats_[seat].readyNext, false)) ready(seat, now);
  }
}

// Each call takes at most the step that the current phase allows, so it has to be called regularly
// for the deadlines to be kept.
void Table::advance(Time now) {
  switch (phase_) {
    case Phase::Idle: tryStart(now); break;
    case Phase::Dealing:
      if (now >= phaseUntil_) {
        current_ = starter_;
        startTurn(now);
      }
      break;
    case Phase::Turn:
      // A player who lets his time run out folds.
      if (now >= turnUntil_) fold(current_, now);
      break;
    case Phase::Pause:
      if (now < phaseUntil_) break;
      // One player left takes the pot without a show-down; otherwise the turn moves on.
      if (bettingCount() <= 1) {
        auto last = std::find_if(order_.begin(), order_.end(), [this](int seat) { return seats_[seat].betting; });
        finish(last == order_.end() ? order_.front() : *last, now);
      } else {
        phase_ = Phase::Turn;
        passTurn(now);
      }
      break;
    case Phase::Ending:
      if (now >= phaseUntil_) toIdle(now);
      break;
  }
  moveBots(now);
}

void Table::moveBots(Time now) {
  for (int seat = 0; seat < kSeats; ++seat) {
    Seat& s = seats_[seat];
    if (s.uid == 0 || !s.who.bot || now < s.botMoveAt) continue;
    // Set before the bot acts, so it moves once for each time it is given. startTurn and toIdle
    // set the next one; resetting afterwards would wipe out the new time that a look has just been
    // given.
    s.botMoveAt = Time::max();
    if (phase_ == Phase::Idle && !s.ready) {
      ready(seat, now);
    } else if (phase_ == Phase::Turn && seat == current_) {
      botTurn(seat, now);
    }
  }
}

// Builds the view from the same tests that the moves apply, then carries out the choice through
// the players' own methods.
void Table::botTurn(int seat, Time now) {
  const Seat& s = seats_[seat];
  const int64_t gold = money(seat);
  BotView view;
  view.round = round_;
  view.maxRound = rules_.maxRound;
  view.seen = s.seen;
  view.mayLook = mayLook(seat);
  view.mayCompare = mayCompare();
  view.mayAllIn = mayAllIn(seat) && !allInMode_;
  view.allInMode = allInMode_;
  view.canCall = gold >= callCost(seat);
  std::vector<int64_t> raises;
  for (int64_t chip : rules_.chips) {
    // A bot that has looked needs twice the chip: at 300 gold a chip of 200 is out of reach, since
    // it costs 400.
    if (chip > currentBet_ && gold >= chip * (s.seen ? 2 : 1)) raises.push_back(chip);
  }
  view.canRaise = !raises.empty();
  view.hand = handType(s.cards);
  view.highRank = highRank(s.cards);
  std::vector<int> others;
  for (int other : order_) {
    if (other != seat && seats_[other].betting) others.push_back(other);
  }
  // With several opponents the target is drawn at random. With none it is the bot's own seat,
  // which compare refuses.
  const int target = others.empty() ? seat : others[random_() % others.size()];
  switch (chooseBotMove(view, random_)) {
    case BotMove::Look: look(seat, now); return;  // his turn was given again, to act on what he saw
    case BotMove::Call: call(seat, now); break;
    // Takes the first chip in the rules' order that is above the bet and within reach.
    case BotMove::Raise: raise(seat, raises.front(), false, now); break;
    case BotMove::Compare: compare(seat, target, Compare, now); break;
    case BotMove::Fold: fold(seat, now); break;
    // allIn doubles what it is given, so the smaller gold is halved: 501 becomes 250 and stakes
    // 500.
    case BotMove::AllIn: allIn(seat, std::min(gold, money(target)) / 2, now); break;
    case BotMove::AnswerAllIn: compare(seat, target, AllInCompare, now); break;
  }
  // A move that was refused leaves the turn to the clock; a bot should not wait for that.
  if (phase_ == Phase::Turn && current_ == seat) fold(seat, now);
}

}  // namespace practice::zjh
