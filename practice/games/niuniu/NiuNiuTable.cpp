/*
 * Runs the games of one table as a chain of timed phases: Idle, Starting in the classic game only,
 * Deal, Grab, Bet, Arrange, Opening, Settling and back to Idle. advance moves the chain on when
 * phaseUntil_ passes or, where players must act, as soon as all have; each step function sets the
 * new phase and its deadline. Requests from players arrive through received and bot moves through
 * moveBots, and both use the same checked handlers. The handlers record answers as flags in
 * seats_, which advance reads, and messages collect in out_ for the room to route.
 */
#include "practice/games/niuniu/NiuNiuTable.h"

#include <algorithm>

#include "practice/base/Json.h"
#include "practice/games/niuniu/NiuNiuPayouts.h"
#include "practice/games/niuniu/TableMessages.h"

namespace practice::niuniu {
namespace {

using namespace std::chrono_literals;
using namespace messages;

// The start animation and the deal, before the grabbing opens.
constexpr Time kDealPause = 2500ms;
// Time the client needs beyond a countdown it shows: its one-second refresh and the animations.
constexpr Time kGrace = 1s;
// The roulette's tick, the opening one hand at a time, and the settlement's effects, as the client plays them.
constexpr Time kRouletteTick = 100ms;
constexpr Time kOpening = 3500ms;
constexpr Time kSettling = 5500ms;

}  // namespace

Table::Table(TableRules rules, Wallet& wallet, uint64_t seed) : rules_(rules), purse_(wallet), random_(seed) {}

std::optional<int> Table::freeSeat() const { return seating::freeSeat(seats_); }

int Table::seated() const { return seating::seated(seats_); }

int Table::humans() const { return seating::humans(seats_); }

// A seat marked leaving no longer counts as the player's, though it keeps his uid until its hand
// is settled.
std::optional<int> Table::seatOf(int uid) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seats_[seat].uid == uid && !seats_[seat].leaving) return seat;
  }
  return std::nullopt;
}

bool Table::hasName(const std::string& name) const { return seating::hasName(seats_, name); }

int64_t Table::money(int seat) const { return purse_.money(seats_[seat].who); }

bool Table::pay(int seat, int64_t amount) { return purse_.pay(seats_[seat].who, amount); }

void Table::give(int seat, int64_t amount) { purse_.give(seats_[seat].who, amount); }

void Table::toAll(Json::Value message, int except) {
  out_.push_back({TableMessage::kEveryone, std::move(message), except});
}

void Table::toSeat(int seat, Json::Value message) { out_.push_back({seat, std::move(message)}); }

// A player who left during the hand is still included: his seat plays on to the settlement.
std::vector<int> Table::players() const {
  std::vector<int> seats;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seats_[seat].uid != 0 && seats_[seat].inGame) seats.push_back(seat);
  }
  return seats;
}

// The flag is a pointer to a bool member of Seat, so one loop serves both grabbed and arranged.
// With no players the answer would be true; start lets no hand begin with fewer than two.
bool Table::everyone(bool Seat::*flag) const {
  const std::vector<int> in = players();
  return std::all_of(in.begin(), in.end(), [&](int seat) { return seats_[seat].*flag; });
}

// The caller must know that a seat is free. A newcomer who arrives during a hand is not asked to
// be ready here; toIdle asks him once the hand is over.
int Table::sit(const Sitter& sitter, Time now) {
  const int seat = *freeSeat();
  seats_[seat] = Seat{};
  seats_[seat].uid = sitter.uid;
  seats_[seat].who = sitter;
  toAll(sitMessage(seat), seat);
  if (!handRunning()) {
    if (!sitter.bot) askReady(seat, kReadySeconds);
    seats_[seat].botAt = now + 1s + Time(random_() % 1500);
  }
  return seat;
}

void Table::askReady(int seat, int seconds) {
  Json::Value ask = command(kAskReady);
  ask["seatid"] = seat;
  ask["startcd"] = seconds;
  toSeat(seat, ask);
}

// During a hand the seat is only marked, because its cards and bet still have to be settled;
// toIdle empties it afterwards.
void Table::stand(int seat, Time) {
  if (inHand(seat)) {
    seats_[seat].leaving = true;
    seats_[seat].present = false;
    return;
  }
  empty(seat);
}

void Table::empty(int seat) {
  seats_[seat] = Seat{};
  Json::Value gone = command(kStoodUp);
  gone["seatid"] = seat;
  gone["type"] = 0;
  gone["alertStr"] = "";
  toAll(gone, seat);
}

void Table::received(int seat, const Json::Value& message, Time now) {
  const auto value = [&](const char* key) { return static_cast<int>(readInt(message, key)); };
  switch (value("cmd")) {
    case kReadyRequest: ready(seat, now); break;
    case kGrabRequest: grab(seat, value("flag")); break;
    case kBetRequest: bet(seat, value("power")); break;
    case kArrangeRequest: arrange(seat); break;
    case kRefreshMoney: {
      Json::Value m = command(kMoney);
      m["seatid"] = seat;
      m["uid"] = seats_[seat].uid;
      m["money"] = Json::Int64(money(seat));
      toAll(m);
      break;
    }
    case kChat: {
      Json::Value line = command(kChatLine);
      line["seatid"] = seat;
      line["chatid"] = value("chatid");
      line["text"] = readText(message, "text");
      toAll(line);
      break;
    }
    case kFace: {
      Json::Value face = command(kFaceShown);
      face["seatid"] = seat;
      face["faceid"] = value("faceid");
      face["uid"] = seats_[seat].uid;
      toAll(face);
      break;
    }
    case kMagic: magic(seat, message); break;
    default: break;
  }
  // A phase whose last player has acted moves on at once.
  advance(now);
}

// The target is checked before the payment, so a throw at an empty seat, at oneself or out of
// range costs nothing.
void Table::magic(int seat, const Json::Value& message) {
  const auto target = static_cast<int>(readInt(message, "reciveseatid"));
  if (target < 0 || target >= kSeats || target == seat || seats_[target].uid == 0) return;
  if (!pay(seat, rules_.magicCost)) return;
  Json::Value thrown = command(kMagicThrown);
  thrown["sendseatid"] = seat;
  thrown["reciveseatid"] = target;
  thrown["expressionid"] = static_cast<int>(readInt(message, "expressionid"));
  thrown["uid"] = seats_[seat].uid;
  toAll(thrown);
}

void Table::ready(int seat, Time now) {
  Seat& s = seats_[seat];
  Json::Value readied = command(kReadied);
  readied["uid"] = s.uid;
  readied["seatid"] = seat;
  const bool open = phase_ == Phase::Idle || phase_ == Phase::Starting;
  // Readiness is accepted only between hands and from a player who holds the table's minimum; a
  // refusal goes to him alone.
  if (!open || money(seat) < rules_.minMoney) {
    readied["ret"] = 1;
    toSeat(seat, readied);
    return;
  }
  readied["ret"] = 0;
  s.ready = true;
  toAll(readied);
  const auto ready = std::count_if(seats_.begin(), seats_.end(), [](const Seat& x) { return x.uid && x.ready; });
  // The flag set above is already counted, so the second ready player starts the countdown. Later
  // ones find the phase at Starting and do not restart it. The crazy game has no countdown;
  // advance starts it directly.
  if (!rules_.crazy && phase_ == Phase::Idle && ready >= 2) {
    phase_ = Phase::Starting;
    phaseUntil_ = now + std::chrono::seconds(kStartSeconds);
    Json::Value countdown = command(kCountdown);
    countdown["cd"] = kStartSeconds;
    toAll(countdown);
  }
}

void Table::grab(int seat, int power) {
  Seat& s = seats_[seat];
  Json::Value reply = command(kGrabReply);
  const bool known = std::find(kGrabPowers.begin(), kGrabPowers.end(), power) != kGrabPowers.end();
  // A grab of -1 means no answer yet, while 0 is an answer that declines, so each player can
  // answer once per hand.
  if (phase_ != Phase::Grab || !s.inGame || s.grab != -1 || !known) {
    reply["ret"] = 1;
    reply["alertStr"] = "现在不能抢庄";
    toSeat(seat, reply);
    return;
  }
  reply["ret"] = 0;
  reply["alertStr"] = "";
  toSeat(seat, reply);
  grabbed(seat, power);
}

// Makes no checks of its own: grab has made them for a player's answer, and chooseBanker calls
// this directly for the silent ones.
void Table::grabbed(int seat, int power) {
  seats_[seat].grab = power;
  seats_[seat].grabbed = true;
  Json::Value grabbed = command(kGrabbed);
  grabbed["seatid"] = seat;
  grabbed["power"] = power;
  toAll(grabbed);
}

void Table::bet(int seat, int power) {
  Seat& s = seats_[seat];
  const bool known = std::find(kBetPowers.begin(), kBetPowers.end(), power) != kBetPowers.end();
  // restSent marks a seat that has already bet, so a second bet is refused, as is one from the
  // banker.
  if (phase_ != Phase::Bet || !s.inGame || seat == banker_ || s.restSent || !known) {
    Json::Value refused = command(kBetReply);
    refused["res"] = 1;
    toSeat(seat, refused);
    return;
  }
  s.bet = power;
  sendRest(seat);
  Json::Value placed = command(kBetPlaced);
  placed["seatid"] = seat;
  placed["betpower"] = power;
  toAll(placed, seat);
}

// In the classic game this reveals the fifth card, index 4, which start held back. A crazy player
// has seen all five since the deal, so his list is empty.
void Table::sendRest(int seat) {
  Seat& s = seats_[seat];
  s.restSent = true;
  Json::Value reply = command(kBetReply);
  reply["res"] = 0;
  reply["face"] = rules_.crazy ? Json::Value(Json::arrayValue) : cardList(s.hand, 4, 5);
  reply["cardtype"] = handType(s.hand);
  toSeat(seat, reply);
}

void Table::arrange(int seat) {
  Seat& s = seats_[seat];
  Json::Value done = command(kArranged);
  done["seatid"] = seat;
  done["uid"] = s.uid;
  if (phase_ != Phase::Arrange || !s.inGame || s.arranged) {
    done["res"] = 1;
    toSeat(seat, done);
    return;
  }
  s.arranged = true;
  done["res"] = 0;
  toAll(done);
}

// Gives each bot its own random moment, at least fromMs and less than fromMs + spanMs after from.
// spanMs must be above 0 because of the modulo.
void Table::botTimes(Time from, int fromMs, int spanMs) {
  for (Seat& s : seats_) {
    if (s.uid != 0 && s.who.bot) s.botAt = from + Time(fromMs + static_cast<int>(random_() % spanMs));
  }
}

void Table::toIdle(Time now, bool afterGame) {
  phase_ = Phase::Idle;
  phaseUntil_ = now + std::chrono::seconds(kReadySeconds);
  banker_ = -1;
  if (!afterGame) {
    // Not enough players were ready: those who were stay so, the others are asked again.
    for (int seat = 0; seat < kSeats; ++seat) {
      if (seats_[seat].uid != 0 && !seats_[seat].ready && !seats_[seat].who.bot) askReady(seat, kReadySeconds);
    }
    botTimes(now, 1000, 1500);
    return;
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    Seat& s = seats_[seat];
    // empty resets the very seat that s refers to, so its uid is 0 below and nobody is asked to be
    // ready there.
    if (s.leaving) empty(seat);
    s.ready = false;
    s.inGame = false;
    if (s.uid != 0 && !s.who.bot) askReady(seat, kReadySeconds);
  }
  botTimes(now, 1000, 1500);
}

// Begins a hand if at least two seats can play and otherwise returns to Idle. The gold is checked
// again because a player may have spent some, on magic for instance, since he said he was ready.
void Table::start(Time now) {
  const auto able = [&](int seat) {
    const Seat& s = seats_[seat];
    return s.uid != 0 && s.ready && s.present && money(seat) >= rules_.minMoney;
  };
  int players = 0;
  for (int seat = 0; seat < kSeats; ++seat) players += able(seat) ? 1 : 0;
  if (players < 2) {
    toIdle(now, false);
    return;
  }
  std::vector<Card> deck = fullDeck();
  std::shuffle(deck.begin(), deck.end(), random_);
  std::size_t next = 0;
  Json::Value started = command(kGameStart);
  started["basemoney"] = Json::Int64(rules_.base);
  started["seatinfos"] = Json::Value(Json::arrayValue);
  for (int seat = 0; seat < kSeats; ++seat) {
    Seat& s = seats_[seat];
    if (s.uid == 0) continue;
    // able reads s.ready, so it has to run before the flag is cleared.
    s.inGame = able(seat);
    s.ready = false;
    s.grab = s.bet = -1;
    s.grabbed = s.restSent = s.arranged = false;
    if (s.inGame) {
      // The index next is not checked against the deck: 52 cards serve ten hands of five, so
      // kSeats must not exceed ten.
      for (Card& card : s.hand) card = deck[next++];
    }
    Json::Value info(Json::objectValue);
    info["flag"] = s.inGame ? 1 : 0;
    info["seatid"] = seat;
    info["money"] = Json::Int64(money(seat));
    started["seatinfos"].append(info);
  }
  toAll(started);
  for (int seat = 0; seat < kSeats; ++seat) {
    const Seat& s = seats_[seat];
    if (s.uid == 0 || s.who.bot) continue;
    Json::Value cards = command(kOwnCards);
    // A human who sits this hand out gets the message without cards. A classic player sees four
    // cards and must bet before the fifth; a crazy player sees all five and their type.
    if (s.inGame) {
      cards["face"] = cardList(s.hand, 0, rules_.crazy ? 5 : 4);
      if (rules_.crazy) cards["cardtype"] = handType(s.hand);
    }
    toSeat(seat, cards);
  }
  phase_ = Phase::Deal;
  phaseUntil_ = now + kDealPause;
}

void Table::toGrab(Time now) {
  phase_ = Phase::Grab;
  // The grace is added to the deadline but not to the countdown sent below, so an answer given in
  // the last second shown can still count.
  phaseUntil_ = now + std::chrono::seconds(kGrabSeconds) + kGrace;
  for (int seat = 0; seat < kSeats; ++seat) {
    const Seat& s = seats_[seat];
    if (s.uid == 0 || s.who.bot) continue;
    Json::Value powers = command(kOwnGrabPowers);
    powers["seatid"] = seat;
    powers["qiangpowers"] = Json::Value(Json::arrayValue);
    powers["flag"] = Json::Value(Json::arrayValue);
    for (int power : kGrabPowers) {
      powers["qiangpowers"].append(power);
      powers["flag"].append(0);
    }
    powers["qiangzhuangcd"] = kGrabSeconds;
    toSeat(seat, powers);
  }
  botTimes(now, 800, 2500);
}

void Table::chooseBanker(Time now) {
  const std::vector<int> in = players();
  for (int seat : in) {
    // Silence counts as declining. After this every grab is 0 or more, so if nobody grabbed, top
    // stays 0 and all players are candidates.
    if (!seats_[seat].grabbed) grabbed(seat, 0);
  }
  int top = 0;
  for (int seat : in) top = std::max(top, seats_[seat].grab);
  std::vector<int> candidates;
  for (int seat : in) {
    if (seats_[seat].grab == top) candidates.push_back(seat);
  }
  // At least two players are in the hand and one of them holds the top grab, so the list is not
  // empty and the modulo is defined.
  const std::size_t chosen = random_() % candidates.size();
  banker_ = candidates[chosen];
  Json::Value named = command(kBanker);
  named["dealseatid"] = banker_;
  named["betcd"] = kBetSeconds;
  named["betpowers"] = powerList(kBetPowers, "betpower", "state");
  // The roulette time is worked out from the position chosen, so this list must keep the order of
  // candidates.
  named["qiangzhuang"] = Json::Value(Json::arrayValue);
  for (int seat : candidates) named["qiangzhuang"].append(seat);
  toAll(named);
  // The client runs its roulette through every candidate four times and stops on the banker in the fifth pass.
  const Time roulette =
      candidates.size() > 1 ? kRouletteTick * static_cast<int>(4 * candidates.size() + chosen + 1) : Time{};
  phase_ = Phase::Bet;
  // With two candidates and the second chosen, the roulette takes 4 * 2 + 1 + 1 = 10 ticks, one
  // second, on top of the betting time; a single candidate needs none. The bots' moments also
  // count from the end of the roulette.
  phaseUntil_ = now + roulette + std::chrono::seconds(kBetSeconds) + kGrace;
  botTimes(now + roulette, 1000, 2500);
}

void Table::endBets(Time now) {
  for (int seat : players()) {
    Seat& s = seats_[seat];
    if (s.restSent) continue;
    if (seat != banker_) {
      // A silent player is given the first bet power through bet itself, which refuses outside
      // Phase::Bet; so phase_ may change only after this loop.
      bet(seat, kBetPowers[0]);
      continue;
    }
    // bet would refuse the banker, so his fifth card is sent directly. His bet stays -1, which
    // payouts counts as 1 when he loses in the crazy game.
    sendRest(seat);
  }
  Json::Value last = command(kLastCard);
  last["peipaicd"] = kArrangeSeconds;
  toAll(last);
  phase_ = Phase::Arrange;
  phaseUntil_ = now + std::chrono::seconds(kArrangeSeconds) + 2 * kGrace;
  botTimes(now, 2000, 4000);
}

// Reports the players who have not arranged as done, then shows all hands in one message. No gold
// moves until settle, after the client has had kOpening to play the scene.
void Table::open(Time now) {
  Json::Value opened = command(kOpened);
  opened["playerinfos"] = Json::Value(Json::arrayValue);
  for (int seat : players()) {
    Seat& s = seats_[seat];
    if (!s.arranged) {
      s.arranged = true;
      Json::Value done = command(kArranged);
      done["res"] = 0;
      done["seatid"] = seat;
      done["uid"] = s.uid;
      toAll(done);
    }
    Json::Value entry(Json::objectValue);
    entry["seatid"] = seat;
    entry["cardtype"] = handType(s.hand);
    entry["face"] = handOf(seat, true);
    opened["playerinfos"].append(entry);
  }
  toAll(opened);
  phase_ = Phase::Opening;
  phaseUntil_ = now + kOpening;
}

void Table::settle(Time now) {
  const std::vector<int> in = players();
  std::array<int64_t, kSeats> net{};
  std::vector<Stake> stakes;
  for (int seat : in) stakes.push_back({seat, seats_[seat].hand, seats_[seat].grab, seats_[seat].bet});
  const Payouts owed = payouts(stakes, banker_, rules_.crazy, rules_.base);
  const int favoured = owed.favoured;
  // Nobody pays more than he holds.
  for (const Debt& debt : owed.debts) {
    // The balance is read afresh for each debt, so the banker pays out of what he has just
    // collected, and later winners get what is left. If he holds 100, collects 300 and owes 250
    // twice, the first winner gets 250, the second 150, and his net is -100.
    const int64_t amount = std::min(debt.amount, money(debt.loser));
    if (!pay(debt.loser, amount)) continue;
    give(debt.winner, amount);
    // net follows only gold that really moved, so it sums to zero over the table.
    net[debt.loser] -= amount;
    net[debt.winner] += amount;
  }
  Json::Value settled = command(kSettled);
  settled["playercounts"] = Json::Value(Json::arrayValue);
  for (int seat : in) {
    Seat& s = seats_[seat];
    // In the classic game a net of 0 is a win for the banker and a loss for anybody else. In the
    // crazy game the best hand wins even if the losers had nothing to pay.
    const bool won = rules_.crazy ? seat == favoured : net[seat] > 0 || (net[seat] == 0 && seat == favoured);
    s.who.games += 1;
    if (won) s.who.wins += 1;
    Json::Value entry(Json::objectValue);
    entry["seatid"] = seat;
    entry["uid"] = s.uid;
    // The flag runs backwards: 0 is a win and 1 a loss.
    entry["iswin"] = won ? 0 : 1;
    entry["winmoney"] = Json::Int64(net[seat]);
    entry["money"] = Json::Int64(money(seat));
    entry["total_board"] = s.who.games;
    entry["total_win"] = s.who.wins;
    settled["playercounts"].append(entry);
  }
  toAll(settled);
  phase_ = Phase::Settling;
  phaseUntil_ = now + kSettling;
}

void Table::moveBots(Time now) {
  for (int seat = 0; seat < kSeats; ++seat) {
    Seat& s = seats_[seat];
    if (s.uid == 0 || !s.who.bot || now < s.botAt) continue;
    // This uses up the bot's moment, so it tries once and then waits until botTimes sets a new one
    // for a later phase.
    s.botAt = Time::max();
    switch (phase_) {
      case Phase::Idle:
      case Phase::Starting:
        if (!s.ready) ready(seat, now);
        break;
      case Phase::Grab:
        if (s.inGame && s.grab == -1) {
          // A strong hand grabs high; four cards tell a bot enough.
          const int strongest = handType(s.hand) <= 7 ? 4 : 2;
          // Type 7 is bull 7, so with that or better the bot picks a power from 0 to 4, and with
          // less one from 0 to 2; a 0 declines.
          grab(seat, static_cast<int>(random_() % (strongest + 1)));
        }
        break;
      case Phase::Bet:
        if (s.inGame && seat != banker_ && !s.restSent) bet(seat, kBetPowers[random_() % kBetPowers.size()]);
        break;
      case Phase::Arrange:
        if (s.inGame && !s.arranged) arrange(seat);
        break;
      default: break;
    }
  }
}

void Table::advance(Time now) {
  // Bots move first, so that the counts and flags read below include their answers.
  moveBots(now);
  const auto readyCount = std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.uid && s.ready; });
  const auto presentCount =
      std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.uid && s.present; });
  switch (phase_) {
    case Phase::Idle:
      // The crazy game starts early once every present seat, bots included, is ready. At the
      // deadline start tries with whoever is able and goes back to Idle if they are fewer than
      // two.
      if (rules_.crazy && readyCount >= 2 && readyCount == presentCount) {
        start(now);
      } else if (now >= phaseUntil_) {
        if (rules_.crazy) {
          start(now);
        } else {
          // In the classic game ready opens Starting, so a deadline that passes in Idle means too
          // few were ready: the others are asked again and the bots get new moments.
          toIdle(now, false);
        }
      }
      break;
    case Phase::Starting:
      if (now < phaseUntil_) break;
      start(now);
      break;
    case Phase::Deal:
      if (now >= phaseUntil_) toGrab(now);
      break;
    case Phase::Grab:
      if (now >= phaseUntil_ || everyone(&Seat::grabbed)) chooseBanker(now);
      break;
    case Phase::Bet: {
      const std::vector<int> in = players();
      // The banker is left out because he cannot bet; waiting for him would make every betting
      // phase run to its deadline.
      const bool allBet =
          std::all_of(in.begin(), in.end(), [&](int seat) { return seat == banker_ || seats_[seat].restSent; });
      if (now >= phaseUntil_ || allBet) endBets(now);
      break;
    }
    case Phase::Arrange:
      if (now >= phaseUntil_ || everyone(&Seat::arranged)) open(now);
      break;
    case Phase::Opening:
      if (now >= phaseUntil_) settle(now);
      break;
    case Phase::Settling:
      // After a finished game all ready flags are cleared and the seats marked leaving are
      // emptied, unlike the return from a start that failed.
      if (now >= phaseUntil_) toIdle(now, true);
      break;
  }
}

}  // namespace practice::niuniu
