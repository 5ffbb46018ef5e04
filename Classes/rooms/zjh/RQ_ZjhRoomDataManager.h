#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/model/RQ_PlayerModel.h"
#include "engine/scene/Node.h"

/// The one ZJH table that the player sits at: the five seats, the own seat, whose turn it is, the round counters,
/// the single bet and the pot, and what the end of a hand shows. The room scene and its handlers write it, the views
/// and pop-ups read it. Kept for the process; main thread only.
class RQ_ZjhRoomDataManager : public engine::Node {
 public:
  static RQ_ZjhRoomDataManager* getInstance();

  /// Empties the table and builds the chip denominations. 0.
  virtual int init();
  /// Clears the five seat records and the compare flags.
  void reset();
  /// Puts five new records in place of the old ones, seat ids 0 to 4.
  void newSeats();
  /// Null for a seat id outside 0 to 4.
  RQ_PlayerModel* seat(int seatId) const;

  int getSeatidByPos(int pos) const;
  int getPosBySeatid(int seatId) const;
  void set_hasExecuteJiaSuan(bool running) { handRunning = running; }
  bool checkContainChooseComparePlayer(int pos) const;
  /// The chips that draw an amount: their amounts and how many of each.
  void dealBetChouMa(int64_t amount, std::vector<int64_t>& amounts, std::vector<int64_t>& counts) const;
  static float getBetScaleFloat(int64_t amount);
  static bool SortByM1(int64_t a, int64_t b) { return a > b; }

  std::map<int, std::unique_ptr<RQ_PlayerModel>> seats;
  int maxRound = 19;
  int curRound = 0;
  int ownSeat = 0;
  int curSeat = -1;  // -1 while the cards are dealt
  int64_t curBet = 0;
  int64_t pot = 0;
  std::vector<int> compareCandidates;  // positions
  bool choosingTarget = false;
  bool compareUnderWay = false;
  std::vector<int> shownPositions;  // whose cards the end of the hand turned up
  std::vector<int> shownTypes;      // their card types, in the same order
  int winnerPosition = -1;
  bool readyAllowed = false;
  std::vector<int> queuedReadySeats;
  bool handRunning = false;
  int64_t ante = 0;
  std::vector<int64_t> denominations;

 protected:
  RQ_ZjhRoomDataManager() = default;
};
