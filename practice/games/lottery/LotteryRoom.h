#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"

namespace practice {

/// The lottery's card types, best first, and the type of three cards (card = suit << 4 | rank, A = 1).
enum class LotteryType : int { Leopard = 1, StraightFlush, Flush, Straight, Pair, HighCard };
LotteryType lotteryTypeOf(const std::array<int, 3>& cards);

/// The high-frequency lottery: every minute a three-card hand is drawn, 55 s of betting then 5 s of settlement,
/// the same round for everybody. A player logs in with his session, gets the table, the phase changes, each draw
/// and a heartbeat every 5 s. Bets are not taken here yet, so every draw pays nobody and feeds the jackpot.
class LotteryRoom : public Game {
 public:
  static constexpr Time kBetting = std::chrono::seconds(55);
  static constexpr Time kSettling = std::chrono::seconds(5);

  LotteryRoom(Sessions& sessions, Wallet& wallet, uint64_t seed)
      : sessions_(sessions), wallet_(wallet), random_(seed) {}

  Outbox joined(ConnectionId, Time) override { return {}; }
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override;

  int state() const { return betting_ ? 1 : 0; }

 private:
  struct Player {
    int uid = 0;
    Time nextHeartbeat{};
  };

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  Json::Value tableInfo(Time now) const;
  Json::Value settlement(int uid) const;
  int secondsLeft(Time now) const;
  void draw();
  Outbox toEverybody(const std::function<Json::Value(int uid)>& message) const;

  Sessions& sessions_;
  Wallet& wallet_;
  std::mt19937_64 random_;
  std::map<ConnectionId, Player> players_;
  bool started_ = false;
  bool betting_ = true;
  Time phaseEnds_{};
  int64_t jackpot_ = 8'888'000;
  std::string jackpotTime_ = "04-18 21:06";
  std::array<int, 3> lastCards_{0x21, 0x1c, 0x3d};
  LotteryType lastType_ = LotteryType::HighCard;
  std::deque<int> history_;
};

}  // namespace practice
