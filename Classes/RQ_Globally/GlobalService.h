#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"

class JPacket;

/// The older form of the lottery: it takes the round messages 4001 to 4010 into `GlobalInstance`, runs the two
/// countdowns against the server's clock and tells the player whether his bets won. Nothing feeds it in this build,
/// and its requests are framed but not sent. Made by the application at its construction.
class GlobalService : public engine::Ref {
 public:
  enum Command : int {
    kLogin = 1001,
    kAction = 1002,
    kBetting = 1003,
    kMoneyRefresh = 1009,
    kLoggedIn = 4001,
    kLoginFailed = 4002,
    kActionDone = 4003,
    kActionFailed = 4004,
    kBetAccepted = 4005,
    kBetRefused = 4006,
    kTotalsChanged = 4007,
    kDraw = 4008,
    kRoundStart = 4009,
    kWin = 4010,
  };

  static GlobalService* getInstance();
  static void destroyInstance();

  void startUpdateDownTime();
  void stopUpdateDownTime();
  void startUpdateSocketData();
  void stopUpdateSocketData();
  void updateDownTime(float dt);
  /// Does nothing: no connection carries the service's messages.
  void updateSocketData(float) {}
  /// The client's time in whole seconds since the epoch.
  static int getTimeNow();

  void handler_cmd(JPacket& packet);
  /// Asks the room's server for the player's money again.
  void updateMoney();
  // Framed and given back; nothing sends them.
  JPacket sendLotteryLogin(int uid);
  JPacket sendLotteryAction(int action);
  JPacket sendLotteryBetting(int type, int units);

  /// "1,234,567".
  static std::string castGoldString(int amount);
  /// "mm:ss" of the minutes within the hour and the seconds.
  static std::string castDownTime(int seconds);

 private:
  void loggedIn(engine::JsonView message);
  void actionDone(engine::JsonView message);
  void betAccepted(engine::JsonView message);
  void drawn(engine::JsonView message);
  void roundStarted(engine::JsonView message);
  void wonNotice(engine::JsonView message);
  /// The bets won: the record says so, the money is asked for again and the player sees the gold.
  void announceWin();
};

extern GlobalService* g_pGlobalService;
