#pragma once

#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"
#include "practice/games/Heartbeats.h"
#include "practice/games/Venues.h"
#include "practice/games/hundred/BullRound.h"
#include "practice/games/hundred/HundredProtocol.h"
#include "practice/games/hundred/JackpotWinners.h"

namespace practice::hundred {

/// The commands of the messages that every hundred-player room has, by their numbers in one room.
struct HundredCommands {
  int login, ownInfo, seats, tableInfo, unseatedAsk, unseated, bankerListAsk, bankerList, bankerApply, applied,
      bankerChanged, leaveBanker, leftBanker, bet, betReply, betBroadcast, sit, sitReply, stoodUp, state, leaveRoom,
      chat, chatRefused, chatLine, bankerBust, refreshMoney, repeat, repeated, redPacket, redPacketTap, redPacketOpened,
      resync;
  // Faces: one shown on the sender's seat, one thrown at another seat for a price.
  int face, faceShown, magic, magicCharged, magicThrown;
  int magicShownFrom = 0;  // added to the thrown face's number: some rooms show from 1 what the card counts from 0
  // The player's counter of gold bet in the room, which the room's betting reward reads.
  const char* betCounter = "";
};

/// Where a room puts its players in messages, and what it says of a refused bet.
struct HundredSeats {
  int rich = protocol::kRichSeats;
  int crowd = protocol::kCrowdSeat;
  int banker = protocol::kBankerSeat;  // -1: the house banks and nobody can take the bank
  int own = protocol::kOwnSeat;
  bool namesEveryRefusal = false;      // a bet refused for a full area comes with its text
  int richBots = protocol::kRichBots;  // rich seats that bots hold from the start
};

/// How long each state of a round lasts.
struct HundredTiming {
  Time betting{};
  Time settling{};
  Time rest{};
};

/// What the hundred-player rooms of the practice server share: one table for everybody; a round of betting, the
/// cards and the pay-out, and a rest; a crowd of bots that bet and hold six of the eight rich seats; a house banker
/// that any player with enough gold may replace through the queue; chat and red packets. Bets are taken from the
/// wallet when placed and settled at the end of the round. A game adds its areas' round, its table and its end.
class HundredRoom : public Game {
 public:
  static constexpr Time kHeartbeatPeriod = std::chrono::seconds(3);
  static constexpr int64_t kApplyBanker = 1'000'000;
  static constexpr int64_t kBankerMinimum = 500'000;
  static constexpr int64_t kRichSeatMinimum = 50'000;
  static constexpr int64_t kSpeakerMinimum = 100'000;
  static constexpr int64_t kAreaLimit = 10'000'000;
  static constexpr int64_t kMagicCost = 1'000;  // a paid face
  static constexpr int kBankerTerm = 5;
  static constexpr int kHouseBanker = 1;

  enum class Phase : int { Betting = 1, Settling = 2, Rest = 3 };

  Outbox joined(ConnectionId connection, Time now) override;
  Outbox received(ConnectionId connection, const Json::Value& message, Time now) override;
  Outbox left(ConnectionId connection, Time now) override;
  Outbox advance(Time now) override;
  std::vector<ConnectionId> connectionsOf(int uid) const override;

  Phase phase() const { return phase_; }
  int banker() const { return banker_.uid; }
  /// The uid on a rich seat, 0 for none.
  int richSeat(int seat) const { return rich_[static_cast<std::size_t>(seat)]; }

 protected:
  using Bets = std::vector<int64_t>;  // by area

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

  HundredRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed, const HundredCommands& commands,
              HundredTiming timing, int areas, HundredSeats seats = {});

  static int64_t sum(const Bets& bets) { return std::accumulate(bets.begin(), bets.end(), int64_t{0}); }

  // The game's round.
  virtual void newRound() = 0;
  virtual Bets betsOf(int uid) const = 0;
  virtual std::vector<int> bettors() const = 0;
  virtual int64_t areaTotal(int area) const = 0;
  virtual void recordBet(int uid, int area, int64_t amount) = 0;
  /// Whether the player's gold covers what he may lose with these bets added to his own.
  virtual bool covers(int uid, const Bets& more) const = 0;
  /// Whether the banker's stake covers what he may pay with these bets added to the table's.
  virtual bool bankerCovers(const Bets& more) const = 0;
  /// Deals, settles every bet and sends the cards and the end; at the start of the settling state.
  virtual void settle(Time now) = 0;
  virtual Json::Value ownInfo(int uid) const = 0;
  virtual Json::Value tableInfo(int uid) const = 0;
  /// A request the shared part does not know.
  virtual void handleGame(int uid, int cmd, const Json::Value& message) = 0;

  /// Pays back what a player staked with his result, and counts his round.
  void payOut(int uid, int64_t staked, int64_t net, int64_t reward = 0);
  /// The end of a round: idle rich seats given up, then every bettor paid and his bets kept for a repeat.
  void payBettors(const std::map<int, Payout>& payouts);
  /// The banker's side of a round; a player banker whose stake falls too low goes bust.
  void settleBanker(int64_t net);
  /// Players on a rich seat who bet nothing for a few rounds give it up.
  void standIdlePlayers();
  /// The jackpot's earlier winners among the bots, paid for one of `hands` by the room's `percentOf`.
  void seedJackpotWinners(std::span<const int> hands, int (*percentOf)(int), int64_t jackpot);
  /// The jackpot reply's "playerinfos".
  Json::Value jackpotWinnerList() const;
  /// A face on the sender's seat, to everybody.
  void showFace(int uid, const Json::Value& message);

  int64_t gold(int uid) const;
  void addGold(int uid, int64_t amount);
  bool takeGold(int uid, int64_t amount);
  std::optional<int> richSeatOf(int uid) const;
  /// The seat a viewer sees the player on: a rich seat, the banker, himself, or the crowd.
  int seatSeenBy(int uid, int viewer) const;
  /// The seat a chat line comes from.
  virtual int chatSeat(int uid) const;
  /// The gold of whoever a viewer sees on a seat; 0 for the crowd and the banker.
  int64_t seatGold(int seat, int viewer) const;
  Json::Value playerKeys(int uid) const;
  /// The table information's keys that every room sends: the state and the seconds left, the table's terms, the
  /// venue's chips, the jackpot and each area's total with the viewer's own bets.
  Json::Value tableKeys(int cmd, int viewer, int64_t jackpot) const;
  /// What each seat a viewer sees won, with its gold after the round; the banker's seat is left out.
  Json::Value seatResults(const std::map<int, Payout>& payouts, int viewer) const;
  /// The player who won most, with his keys and "winmoney"; null when nobody won.
  Json::Value bestWinner(const std::map<int, Payout>& payouts) const;
  Json::Value seats() const;
  Json::Value bankerKeys() const;
  void send(int uid, Json::Value message);
  void sendAll(const Json::Value& message);
  /// Each logged player's own view of a message; a null view sends him nothing.
  template <typename Viewed>
  void sendEach(Viewed viewed) {
    for (const auto& [connection, uid] : logged_) {
      if (Json::Value message = viewed(uid); !message.isNull()) out_.push_back({connection, std::move(message)});
    }
  }

  const Venue& venue_;
  const HundredSeats layout_;
  std::mt19937_64 random_;
  std::map<int, Player> players_;  // everybody who was in the room, bots included
  std::array<int, 8> rich_{};
  Banker banker_;
  Phase phase_ = Phase::Rest;
  Time phaseEnds_{};
  Time now_{};
  std::map<int, Bets> lastBets_;  // each player's bets of the last round he bet in
  JackpotWinners jackpotWinners_;

 private:
  Outbox login(ConnectionId connection, const Json::Value& message, Time now);
  void handle(int uid, int cmd, const Json::Value& message);
  void enter(Phase phase, Time length, Time now);
  void tick(Time now);
  void placeBet(int uid, int area, int64_t amount, bool reply);
  void repeatBets(int uid);
  /// A player's accepted bet on his counter of gold bet.
  void countBet(int uid, int64_t amount);
  void openRedPacket(int uid);
  void sit(int uid, int seat);
  void leaveRoom(int uid);
  void applyForBanker(int uid, int64_t stake);
  void leaveBanker(int uid);
  void changeBanker();
  void chat(int uid, const std::string& text);
  void throwMagic(int uid, const Json::Value& message);
  void botsBet();
  Json::Value unseated() const;
  Json::Value betBroadcast(int viewer) const;
  Json::Value bankerQueue() const;

  Sessions& sessions_;
  Wallet& wallet_;
  const HundredCommands& commands_;
  HundredTiming timing_;
  int areas_;
  std::map<ConnectionId, int> logged_;  // connection -> uid
  Heartbeats beats_{kHeartbeatPeriod};
  std::vector<Queued> queue_;
  Time nextTick_{};
  bool started_ = false;
  bool bankerBust_ = false;
  std::map<int, int> idleRounds_;  // rounds without a bet, of players on rich seats
  int rounds_ = 0;
  std::optional<Time> redPacketAt_;
  std::optional<Time> redPacketUntil_;
  std::set<int> redPacketTaken_;
  Outbox out_;
};

}  // namespace practice::hundred
