#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "sidegames/lottery/LotteryPlayerInfo.h"

class JPacket;

/// The lottery window as its data manager feeds it: every message of the lottery server, after the manager has
/// taken what it keeps. The window is a node; the manager holds it weakly.
class LotteryWindow {
 public:
  virtual void handler_lottery_cmd(JPacket& packet) = 0;

 protected:
  ~LotteryWindow() = default;
};

/// The lottery's memory and its connection, kept for the process: it connects to the lottery server, logs in,
/// takes one message a frame, answers and watches the heartbeat, reconnects after failures and closes the
/// connection a while after the window went. It keeps the round, the countdown, the jackpot, the drawn types, the
/// bets and the last big winner, which the halls' and rooms' lottery buttons show, and hands each message on to the
/// window while one is attached. Nothing in the build starts the connection: until something calls
/// `startLotteryType` and schedules `getLotteryTcpData`, only the loudspeaker's jackpot and close delay arrive here.
class RQ_LotteryDataManager : public engine::Node {
 public:
  static RQ_LotteryDataManager* getInstance();

  /// Every field back to its start, but the shown jackpot; 0.
  int init();

  /// Picks a lottery server for the mode (0 the current host, 1 the next) and connects.
  void startLotteryType(int mode);
  /// Takes at most one event of the connection; meant to run every frame while the connection lives.
  void getLotteryTcpData(float dt);
  /// The delayed reconnect, to the next host.
  void delayToStart(float dt);
  void handler_lottery_cmd(JPacket& packet);
  /// The silence check, run on frames without an event.
  void dealHeartPacket();
  void handler_server_heart(JPacket& packet);

  /// Attaches a window to feed, or with null detaches the one there is.
  void setParentDialog(LotteryWindow* window);
  /// Removes the attached window from its scene, and detaches it.
  void closeAllDialog();
  /// Closes the connection once the close delay has passed, unless a window comes back first.
  void stopLotteryTicket();
  void pausePreStopCode();
  /// Closes the connection and clears the logged-in flag; also as a one-shot timer.
  void delayToStop(float dt);
  /// The countdown tick, every second from now on.
  void startLotteryTime();
  void updatelotteryTime(float dt);
  /// Asks the server for the player's money again.
  void updateMoneyInShiShiCai();

  LotteryWindow* attachedWindow() const;
  /// Frames a message and hands it to the lottery connection; nothing waits for an answer.
  void send(Json::Value message);
  /// Connects, polls every frame and ticks the countdown: what a caller that wants the lottery runs first.
  void startConnection();

  bool dialogAttached = false;
  int state = 0;                // lottery::RoundState
  int repeatDone = 0;           // 1 once the player repeated the last round's bets in this betting phase
  int countdown = 0;            // seconds left in the phase, as the server last said
  bool connected = false;       // the lottery login succeeded
  std::vector<int> lastBets;    // the player's stakes of the previous round, by bet id
  std::vector<int> chipValues;  // the chips he may bet with
  int autoFollowRounds = 0;     // rounds of automatic repetition still to run
  int currentChip = 1000;
  int minBetMoney = 5000;  // gold he must keep on top of a repeated bet
  int lastCardType = 0;    // the latest drawn type, 0 before any
  bool dialogBuilt = false;
  bool rulesOpen = false;
  bool recordOpen = false;
  int64_t jackpot = 0;
  int64_t shownJackpot = 0;     // where the jackpot panel's rolling number stands
  std::string jackpotTime;      // when the jackpot was last hit
  std::deque<int> typeHistory;  // drawn types, newest first
  std::vector<LotteryPlayerInfo> rewardRecords;
  std::map<int, int64_t> ownBets;    // bet id -> the player's stake in this round
  std::map<int, int64_t> totalBets;  // bet id -> everybody's
  LotteryPlayerInfo bigWinner;
  bool betPlaced = false;           // a bet was accepted since the last settlement began
  bool tableKnown = false;          // a table information or a settlement has arrived
  bool autoFollowAnswered = false;  // in this phase
  bool heartWarn1 = false;
  bool heartWarn2 = false;
  bool heartWarn3 = false;
  int closeDelay = 600;  // seconds from closing the window to closing the connection
  bool dialogOpen = false;
  bool hasRoundBets = false;
  int autoFollowOption = 0;
  int chipIndex = 0;

 protected:
  RQ_LotteryDataManager() = default;

 private:
  void answerLogin(engine::JsonView message);
  void reconnectLater(float seconds);
  /// The winner of a table information or a settlement, unless a known winner would give way to a win of 0.
  void takeBigWinner(engine::JsonView player);
  void takeBetInfos(engine::JsonView entries, bool withOwn);
  void takeLastBets(engine::JsonView stakes);
  void changePhase(engine::JsonView message);

  engine::WeakRef<engine::Node> windowNode_;
  LotteryWindow* window_ = nullptr;
};
