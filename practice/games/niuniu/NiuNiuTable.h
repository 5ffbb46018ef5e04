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
#include "practice/games/niuniu/NiuNiuHands.h"

namespace practice::niuniu {

/// What a table is played for. The crazy game deals all five cards at once and pays the best hand from every
/// other; the classic game deals four, then the fifth with the bets, and settles each hand against the banker.
struct TableRules {
  int venueId = 0;
  bool crazy = false;
  int64_t base = 100;
  int64_t minMoney = 0;
  int64_t magicCost = 100;
};

/// One NiuNiu table of five seats, played as the server directs a game: ready, deal, grabbing the banker, bets as
/// multiples, the last card, arranging, the opening and the settlement against the wallet. A plain state machine:
/// messages and the passing of time go in, messages come out by `take`. Bots play their own seats; a player who
/// lets a phase pass grabs nothing, bets the first multiple and has his hand arranged for him.
class Table {
 public:
  static constexpr int kSeats = 5;
  static constexpr int kReadySeconds = 8;
  static constexpr int kStartSeconds = 3;
  static constexpr int kGrabSeconds = 5;
  static constexpr int kBetSeconds = 6;
  static constexpr int kArrangeSeconds = 10;
  /// The multiples the banker grabs with and the bets.
  static constexpr std::array<int, 5> kGrabPowers{0, 1, 2, 3, 4};
  static constexpr std::array<int, 5> kBetPowers{1, 2, 3, 4, 5};

  Table(TableRules rules, Wallet& wallet, uint64_t seed);

  const TableRules& rules() const { return rules_; }
  std::optional<int> freeSeat() const;
  int seated() const;
  int humans() const;
  bool handRunning() const { return phase_ != Phase::Idle && phase_ != Phase::Starting; }
  bool inHand(int seat) const { return handRunning() && seats_[seat].inGame; }
  std::optional<int> seatOf(int uid) const;
  int uidAt(int seat) const { return seats_[seat].uid; }
  bool hasName(const std::string& name) const;
  int64_t money(int seat) const;

  int sit(const Sitter& sitter, Time now);
  /// Leaves the table; a player in a running game keeps his seat, absent, until it is settled.
  void stand(int seat, Time now);
  void setPresent(int seat, bool present) { seats_[seat].present = present; }
  /// A game message from a seat: ready, grab, bet, arrange, money, chat, face and magic.
  void received(int seat, const Json::Value& message, Time now);
  /// The table as the seat sees it now (4006).
  Json::Value tableInfo(int seat) const;
  void advance(Time now);
  std::vector<TableMessage> take() { return std::exchange(out_, {}); }

 private:
  enum class Phase { Idle, Starting, Deal, Grab, Bet, Arrange, Opening, Settling };
  struct Seat {
    int uid = 0;  // 0: empty
    Sitter who;
    bool present = true;
    bool leaving = false;
    bool ready = false;
    bool inGame = false;
    int grab = -1;
    bool grabbed = false;
    int bet = -1;
    bool restSent = false;  // the fifth card and the type have gone to the seat
    bool arranged = false;
    Hand hand{};
    Time botAt{};
  };

  /// The seat is free again; the others hear that its player left.
  void empty(int seat);
  bool pay(int seat, int64_t amount);
  void give(int seat, int64_t amount);
  void toAll(Json::Value message, int except = TableMessage::kEveryone);
  void toSeat(int seat, Json::Value message);
  Json::Value sitMessage(int seat) const;
  std::vector<int> players() const;  // the seats in the game
  bool everyone(bool Seat::*flag) const;
  int seatAction(int seat) const;
  void botTimes(Time from, int fromMs, int spanMs);

  void ready(int seat, Time now);
  void grab(int seat, int power);
  void grabbed(int seat, int power);
  /// The fifth card, none in the crazy game, and the hand's type: once to every seat in the game.
  void sendRest(int seat);
  void bet(int seat, int power);
  void arrange(int seat);
  void magic(int seat, const Json::Value& message);

  /// After a game every seat is asked to get ready again; otherwise only those who are not ready yet.
  void toIdle(Time now, bool afterGame);
  void askReady(int seat, int seconds);
  void start(Time now);
  void toGrab(Time now);
  void chooseBanker(Time now);
  void endBets(Time now);
  void open(Time now);
  void settle(Time now);
  Json::Value handOf(int seat, bool whole) const;
  void moveBots(Time now);

  TableRules rules_;
  Purse purse_;
  std::mt19937_64 random_;
  std::array<Seat, kSeats> seats_{};
  std::vector<TableMessage> out_;
  Phase phase_ = Phase::Idle;
  Time phaseUntil_{};
  int banker_ = -1;
};

}  // namespace practice::niuniu
