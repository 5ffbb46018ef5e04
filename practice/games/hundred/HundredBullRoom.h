#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"
#include "practice/games/Heartbeats.h"
#include "practice/games/Venues.h"
#include "practice/games/hundred/BullRound.h"

namespace practice::hundred {

/// The hundred-player bull game of one venue: one table for everybody, a round every 33 s (15 s of betting, 15 s
/// for the cards and the pay-out, 3 s of rest), a crowd of bots that bet and hold six of the eight rich seats, a
/// house banker that any player with enough gold may replace through the queue, the trend and the jackpot. Bets are
/// taken from the wallet when placed and settled at the end of the round.
class HundredBullRoom : public Game {
 public:
  static constexpr Time kHeartbeatPeriod = std::chrono::seconds(3);
  static constexpr Time kBetting = std::chrono::seconds(15);
  static constexpr Time kSettling = std::chrono::seconds(15);
  static constexpr Time kRest = std::chrono::seconds(3);
  static constexpr int64_t kApplyBanker = 1'000'000;
  static constexpr int64_t kBankerMinimum = 500'000;
  static constexpr int64_t kRichSeatMinimum = 50'000;
  static constexpr int64_t kSpeakerMinimum = 100'000;
  static constexpr int64_t kMagicCost = 1'000;
  static constexpr int64_t kAreaLimit = 10'000'000;
  static constexpr int kBankerTerm = 5;
  static constexpr int kHouseBanker = 1;

  enum class Phase : int { Betting = 1, Settling = 2, Rest = 3 };

  HundredBullRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed);

  Outbox joined(ConnectionId connection, Time now) override;
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time now) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override;

  Phase phase() const { return phase_; }
  Time phaseEnds() const { return phaseEnds_; }
  int64_t jackpot() const { return jackpot_; }
  int banker() const { return banker_.uid; }
  /// The uid on a rich seat, 0 for none.
  int richSeat(int seat) const { return rich_[static_cast<std::size_t>(seat)]; }

 private:
  struct Player {
    int uid = 0;
    std::string name;
    int sex = 1;
    int vip = 0;
    std::string avatar;
    bool bot = false;
    int64_t botGold = 0;
    int wins = 0;
    int rounds = 0;
    std::optional<ConnectionId> connection;
  };
  struct Banker {
    int uid = kHouseBanker;
    int64_t stake = 0;
    int rounds = 0;
    bool leaving = false;
  };
  struct Queued {
    int uid = 0;
    int64_t stake = 0;
  };
  struct JackpotWinner {
    int uid = 0;
    int64_t amount = 0;
    int type = 0;
    int64_t time = 0;
  };

  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  void handle(int uid, int cmd, const Json::Value& message);
  void startBetting(Time now);
  void startSettling(Time now);
  void startRest(Time now);
  void tick(Time now);

  void placeBet(int uid, int area, int64_t amount, bool reply);
  void repeatBets(int uid);
  void openRedPacket(int uid);
  /// Players on a rich seat who bet nothing for a few rounds give it up.
  void standIdlePlayers();
  void sit(int uid, int seat);
  void leaveRoom(int uid);
  void applyForBanker(int uid, int64_t stake);
  void leaveBanker(int uid);
  void changeBanker();
  void chat(int uid, const std::string& text);
  void showFace(int uid, const Json::Value& message);
  void throwMagic(int uid, const Json::Value& message);
  void settle(Time now);
  void botsBet();

  int64_t gold(int uid) const;
  void addGold(int uid, int64_t amount);
  bool takeGold(int uid, int64_t amount);
  std::optional<int> richSeatOf(int uid) const;
  /// The seat a viewer sees the player on: a rich seat, the banker, himself, or the crowd.
  int seatSeenBy(int uid, int viewer) const;
  Json::Value playerKeys(int uid) const;
  Json::Value ownInfo(int uid) const;
  Json::Value seats() const;
  Json::Value tableInfo(int uid) const;
  Json::Value betBroadcast(int viewer) const;
  Json::Value bankerQueue() const;
  Json::Value gameEnd(int viewer) const;
  Json::Value trend() const;
  Json::Value jackpotInfo() const;
  void send(int uid, Json::Value message);
  void sendAll(const Json::Value& message);

  const Venue& venue_;
  Sessions& sessions_;
  Wallet& wallet_;
  std::mt19937_64 random_;
  std::map<ConnectionId, int> logged_;  // connection -> uid
  Heartbeats beats_{kHeartbeatPeriod};
  std::map<int, Player> players_;  // everybody who was in the room, bots included
  std::array<int, 8> rich_{};
  Banker banker_;
  std::vector<Queued> queue_;
  Phase phase_ = Phase::Rest;
  Time phaseEnds_{};
  Time nextTick_{};
  Time now_{};
  bool started_ = false;
  BullRound round_;
  std::optional<RoundResult> result_;
  std::deque<std::array<int, kAreas>> trend_;  // newest first
  std::deque<JackpotWinner> jackpotWinners_;   // newest first
  int64_t jackpot_ = 5'000'000;
  bool bankerBust_ = false;
  std::map<int, AreaBets> lastBets_;  // each player's bets of the last round he bet in
  std::map<int, int> idleRounds_;     // rounds without a bet, of players on rich seats
  int rounds_ = 0;
  std::optional<Time> redPacketAt_;
  std::optional<Time> redPacketUntil_;
  std::set<int> redPacketTaken_;
  Outbox out_;
};

}  // namespace practice::hundred
