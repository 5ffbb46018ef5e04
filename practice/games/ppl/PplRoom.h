#pragma once

#include <json/value.h>

#include <map>
#include <random>
#include <vector>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"
#include "practice/games/Venues.h"
#include "practice/games/ppl/PplScoring.h"

namespace practice::ppl {

/// A PPL venue: every player who logs in gets a table of his own, where one of the hall's regulars sits down
/// opposite him. The two take turns: the mover is dealt four cards and drops one on a free slot of his six; after
/// 15 s without a drop the server drops the first card on the first free slot. After twelve drops the columns are
/// scored and the end score moves gold in base bets. The next round starts once he is ready, or when the end
/// pop-up's time is long over; the first round needs no ready.
class PplRoom : public Game {
 public:
  static constexpr Time kTurn = std::chrono::seconds(15);

  PplRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
      : venue_(venue), sessions_(sessions), wallet_(wallet), random_(seed) {}

  Outbox joined(ConnectionId, Time) override { return {}; }
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time now) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override;

 private:
  enum class Phase { Waiting, Seated, Playing, Ended };
  struct Table {
    int uid = 0;
    int botIndex = 0;
    Phase phase = Phase::Waiting;
    Time next{};  // when the waiting phase's next step is due
    std::array<zjh::Card, kColumns> shared{};
    std::array<Slots, 2> slots{};  // 0 the player, 1 the regular
    std::vector<zjh::Card> deck;
    std::vector<zjh::Card> hand;
    int mover = 0;  // 0 or 1
    int placed = 0;
    int rounds = 0;
    bool ready = false;
    int score = 0;  // the player's end scores at this table
    int botScore = 0;
  };

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  Outbox place(ConnectionId connection, Table& table, int index, int value, Time now);
  Outbox changeTable(ConnectionId connection, Table& table, Time now);
  void seatRegular(Table& table, Time now);
  Outbox startRound(ConnectionId connection, Table& table, Time now);
  Outbox nextTurn(ConnectionId connection, Table& table, Time now);
  Outbox drop(ConnectionId connection, Table& table, int side, int index, int value, Time now);
  Outbox endRound(ConnectionId connection, Table& table, Time now);
  Outbox step(ConnectionId connection, Table& table, Time now);
  Json::Value tableInfo(const Table& table) const;
  Json::Value playerEntry(const Table& table, int side) const;
  Json::Value command(int cmd) const;
  int regularUid(const Table& table) const;

  const Venue& venue_;
  Sessions& sessions_;
  Wallet& wallet_;
  std::mt19937_64 random_;
  std::map<ConnectionId, Table> tables_;
  Bonuses bonuses_;
};

}  // namespace practice::ppl
