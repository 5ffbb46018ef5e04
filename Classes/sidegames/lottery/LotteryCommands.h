#pragma once

/// The commands of the lottery connection. Lottery messages carry no game type.
namespace lottery {

enum Command : int {
  kHeartbeat = -1,
  kLogin = 10000,
  kLoginAnswer = 10001,
  kTableInfo = 10002,
  kBet = 10003,
  kBetAnswer = 10004,
  kAllBets = 10005,
  kPhaseChange = 10006,
  kStartAutoFollow = 10007,
  kAutoFollowAnswer = 10008,
  kCancelAutoFollow = 10009,
  kCancelAutoFollowAnswer = 10010,
  kSettlement = 10011,
  kAskRewardRecord = 10012,
  kRewardRecord = 10013,
  kAskTypeHistory = 10014,
  kTypeHistory = 10015,
  kAskTableState = 10016,
  kTableState = 10017,
  kMoneyRefresh = 10039,
};

/// The answers of the lottery login.
enum LoginResult : int { kLoggedIn = 0, kAuthFailed = 1, kSwitchedOff = 2 };

/// Round states.
enum RoundState : int { kSettling = 0, kBetting = 1 };

/// The lottery server's endpoint in the host list.
inline constexpr int kEndpoint = 1001;

}  // namespace lottery
