#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

/// The record of the older lottery service: the round's totals, the two countdowns, the player's bet units per card
/// type and whether he won. Two parts of it outlive the service: the ZJH room counts blind rounds here, and the
/// start-up keeps the stored avatar name here. Made by the application at its construction.
class GlobalInstance : public engine::Ref {
 public:
  static constexpr int kCardTypes = 6;
  /// The round's "lstate": bets are taken in one state, every other one waits for the next round.
  enum State : int { kWaiting = 0, kBetting = 1 };

  /// The record, made on first use.
  static GlobalInstance* getInstance();
  static void destroyInstance();

  /// The own-bet and not-bet slots of a card type 1 to 6; null for any other.
  int* ownBetsOf(int cardType);
  int* notBetOf(int cardType);

  int state = kWaiting;  // a State
  int64_t totalMoney = 0;
  int totalCount = 0;
  int64_t jackpotEstimate = 0;
  int action = 0;
  std::array<int, 3> cards{};
  int winType = -1;         // the drawn card type - 1; -1 before a draw
  int64_t singleMoney = 0;  // the value of one bet unit
  int timeDifference = 0;   // server seconds minus client seconds
  int serverTime = 0;
  int bettingEnd = 0;  // server seconds
  int waitingEnd = 0;
  float bettingCountdown = 0;
  float waitingCountdown = 0;
  int winNumbers = 0;
  bool won = false;
  int64_t winMoney = 0;
  int blindRounds = 0;  // the ZJH room's rounds played without looking
  bool freeBet = false;
  std::string avatar;
  bool noWinners = false;
  std::array<int, kCardTypes> ownBets{};  // bet units per card type 1 to 6
  std::array<int, kCardTypes> notBet{};   // 1 for a type he has not bet on in this round
};

extern GlobalInstance* g_pGlobalInstance;
