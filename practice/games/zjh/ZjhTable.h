#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "practice/accounts/Wallet.h"
#include "practice/base/Clock.h"
#include "practice/games/Seating.h"
#include "practice/games/zjh/ZjhHands.h"

namespace practice::zjh {

/// What a table is played for: a venue's values, or those its owner chose for a friend room.
struct TableRules {
  int venueId = 0;
  int64_t ante = 100;
  int64_t minMoney = 0;
  std::array<int64_t, 5> chips{};
  int maxRound = 19;
  int compareRound = 3;  // compares from this round on
  int seeRound = 1;      // looks from this round on
  int allInRound = 2;    // all-in, heads-up, from this round on
  int64_t magicCost = 100;
  // A friend room: its number is its owner's user id.
  int roomId = 0;
  std::vector<int64_t> quickAmounts;  // the free raise's quick amounts; empty: no free raise
};

/// One ZJH table of five seats, played as the server directs a hand: ready, ante and deal, turns in seat order,
/// calls, raises, looks, compares, folds and all-in, and the show-down, settled against the wallet. A plain state
/// machine: events and the passing of time go in, messages come out by `take`. Bots play their own seats.
class Table {
 public:
  static constexpr int kSeats = 5;
  /// The turn time that 4009 announces; a player who lets it pass folds.
  static constexpr int kTurnSeconds = 15;

  Table(TableRules rules, Wallet& wallet, uint64_t seed);

  const TableRules& rules() const { return rules_; }
  std::optional<int> freeSeat() const;
  int seated() const;
  int humans() const;
  /// A hand is dealt and not yet cleared away.
  bool handRunning() const { return phase_ != Phase::Idle; }
  bool inHand(int seat) const;
  std::optional<int> seatOf(int uid) const;
  int uidAt(int seat) const { return seats_[seat].uid; }
  bool hasName(const std::string& name) const;

  /// Sits down on a free seat (the caller has found one); the others hear of it.
  int sit(const Sitter& sitter, Time now);
  /// Leaves the table: a hand in play is folded first, the stake stays. `type` goes to the others' 4004.
  void stand(int seat, Time now, int type = 1);
  /// The seat's player is there, or has lost his connection; an absent player's turns time out.
  void setPresent(int seat, bool present);
  void ready(int seat, Time now);
  /// 1004 from a seat.
  void act(int seat, const Json::Value& message, Time now);
  /// 1005, 1006 and 1011 from a seat.
  void chat(int seat, const Json::Value& message);
  void face(int seat, const Json::Value& message);
  void magic(int seat, const Json::Value& message);
  /// The table as the seat sees it now (4006).
  Json::Value tableInfo(int seat) const;
  /// The turn in play (4010), or none outside one: its flags come with nothing else.
  std::optional<Json::Value> turn() const;
  int64_t money(int seat) const;
  int64_t pot() const { return pot_; }
  void advance(Time now);
  std::vector<TableMessage> take();

 private:
  enum class Phase { Idle, Dealing, Turn, Pause, Ending };
  enum Action : int {
    Call = 2001,
    Raise = 2002,
    Compare = 2003,
    Look = 2004,
    Fold = 2005,
    AllIn = 2006,
    AllInCompare = 2007
  };
  struct Seat {
    int uid = 0;  // 0: empty
    Sitter who;
    bool present = true;
    bool ready = false;
    bool readyNext = false;  // asked while the last hand was ending: ready once the table is idle
    bool dealt = false;      // took part in this hand
    bool betting = false;    // still in it
    bool seen = false;
    int status = 0;  // 0 playing, 1 folded, 2 lost a compare
    int64_t bet = 0;
    int betRatio = 1;
    Hand cards{};
    int comparableFrom = 0;
    Time botMoveAt{};
  };

  /// Takes gold from the seat's player; `stake` also puts it in the pot.
  bool pay(int seat, int64_t amount);
  bool stake(int seat, int64_t amount);
  bool playing() const;
  void give(int seat, int64_t amount);
  void toAll(Json::Value message, int except = TableMessage::kEveryone);
  void toSeat(int seat, Json::Value message);
  Json::Value playerInfo(int seat, bool own) const;
  Json::Value sitMessage(int seat) const;
  int bettingCount() const;
  std::optional<int> nextBetting(int after) const;
  int64_t callCost(int seat) const;
  bool headsUp() const { return bettingCount() == 2; }
  bool mayAllIn(int seat) const;
  bool mayCompare() const { return round_ >= rules_.compareRound; }
  bool mayLook(int seat) const { return !seats_[seat].seen && round_ >= rules_.seeRound; }

  void tryStart(Time now);
  void start(Time now);
  void startTurn(Time now);
  void passTurn(Time now);
  void refuse(int seat);
  void betBroadcast(int seat, Action action, Json::Value extra);
  void call(int seat, Time now);
  /// A call or raise has been paid: everybody hears of it with its ratio, and the turn moves on.
  void staked(int seat, Action action, Time now);
  void raise(int seat, int64_t amount, bool free, Time now);
  void compare(int seat, int target, Action action, Time now);
  void look(int seat, Time now);
  void fold(int seat, Time now);
  void allIn(int seat, int64_t half, Time now);
  void afterBet(Time now, Time pause = Time{});
  void showDown(Time now);
  void finish(int winner, Time now);
  void toIdle(Time now);
  void moveBots(Time now);
  void botTurn(int seat, Time now);

  TableRules rules_;
  Purse purse_;
  std::mt19937_64 random_;
  std::array<Seat, kSeats> seats_{};
  std::vector<TableMessage> out_;

  Phase phase_ = Phase::Idle;
  Time phaseUntil_{};  // when the phase's wait ends
  Time idleSince_{};
  std::vector<int> order_;  // the seats dealt in, in turn order
  int current_ = -1;
  int starter_ = -1;  // the first to act in each round
  int firstOfNext_ = 0;
  int round_ = 0;
  int64_t currentBet_ = 0;
  int64_t pot_ = 0;
  bool allInMode_ = false;
  int64_t allInAmount_ = 0;
  Time turnUntil_{};
  Json::Value lastEnd_;
};

}  // namespace practice::zjh
