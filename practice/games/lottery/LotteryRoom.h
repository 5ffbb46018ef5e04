#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"

namespace practice {

/// The lottery's card types, best first, and the type of three cards (card = suit << 4 | rank, A = 1).
enum class LotteryType : int { Leopard = 1, StraightFlush, Flush, Straight, Pair, HighCard };
LotteryType lotteryTypeOf(const std::array<int, 3>& cards);

inline constexpr int kLotteryBetIds = 6;
using LotteryStakes = std::array<int64_t, kLotteryBetIds>;

/// What a round's stakes pay once the type is drawn: the multiple of the drawn type's bet id times the stake, or
/// for the leopard a share of 20% of the jackpot in proportion to the stake among all leopard stakes.
int64_t lotteryPayout(const LotteryStakes& own, LotteryType drawn, int64_t jackpot, int64_t allLeopardStakes);

/// The high-frequency lottery: every minute a three-card hand is drawn, 55 s of betting then 5 s of settlement,
/// the same round for everybody. A player logs in with his session and gets the table, the phase changes, each
/// draw with his winnings and a heartbeat every 5 s. Stakes are paid at once from the wallet, winnings at the draw;
/// part of every stake feeds the jackpot. Auto-follow repeats the last round's stakes at each new betting phase for
/// as many rounds as he chose. A few of the hall's regulars bet too, so the totals move.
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
  int64_t jackpot() const { return jackpot_; }

 private:
  struct Player {
    int uid = 0;
    Time nextHeartbeat{};
  };
  /// What the lottery keeps of a player between his connections.
  struct Better {
    LotteryStakes stakes{};
    LotteryStakes last{};
    int followRounds = 0;
  };
  struct Winner {
    int uid;
    std::string name;
    std::string avatar;
    int vip;
    int sex;
    int64_t money;
    std::string time;
  };

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  Outbox answer(ConnectionId connection, int uid, const Json::Value& message, Time now);
  Outbox bet(ConnectionId connection, int uid, int betId, int64_t money);
  Outbox startFollow(ConnectionId connection, int uid, int rounds);
  Outbox stopFollow(ConnectionId connection, int uid);
  Outbox followAtRoundStart();
  Outbox followRound(int uid, Better& better);
  /// Adds a paid stake to the round: his, everybody's, and the jackpot's part.
  void stake(Better& better, int betId, int64_t money);
  Json::Value betAnswer(int uid, const Better& better, int betId) const;
  Outbox regularsBet();
  Json::Value tableInfo(int uid, Time now) const;
  Json::Value tableState(int uid) const;
  Json::Value settlement(int uid, int64_t won, bool tookPart) const;
  Json::Value history() const;
  Json::Value rewardRecord() const;
  Json::Value allBets() const;
  Json::Value stakesOf(const LotteryStakes& stakes) const;
  int secondsLeft(Time now) const;
  Outbox draw(Time at);
  Outbox toEverybody(const std::function<Json::Value(int uid)>& message) const;

  Sessions& sessions_;
  Wallet& wallet_;
  std::mt19937_64 random_;
  std::map<ConnectionId, Player> players_;
  std::map<int, Better> betters_;
  LotteryStakes totals_{};  // everybody's, the regulars' included
  bool started_ = false;
  bool betting_ = true;
  Time phaseEnds_{};
  Time nextRegulars_{};
  int64_t jackpot_ = 8'888'000;
  std::string jackpotTime_ = "04-18 21:06";
  std::array<int, 3> lastCards_{0x21, 0x1c, 0x3d};
  LotteryType lastType_ = LotteryType::HighCard;
  std::deque<int> history_;
  std::deque<Winner> winners_;
  int round_ = 0;
};

}  // namespace practice
