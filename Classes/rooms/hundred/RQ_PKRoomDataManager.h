#pragma once

#include <json/value.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "rooms/hundred/HundredTable.h"

/// The lucky area's multiples by the kind of the winning hand, from the table information.
struct LuckyMultiples {
  int trips = 0;          // "baozidouble"
  int straightFlush = 0;  // "shunjindouble"
  int flush = 0;          // "jinhuadouble"
  int straight = 0;       // "shunzidouble"
  int pair = 0;           // "duizidouble"
  bool operator==(const LuckyMultiples&) const = default;
};

/// The red-black room's table as its scene and views share it: the seat records, the state and its countdown, the
/// lucky multiples, the result strip and the trend, the round's kept hands and result, and the last chat lines.
/// Kept for the process; `init` runs once, and each room entry and betting state clear what a round left. Main
/// thread only.
class RQ_PKRoomDataManager : public hundred::HundredTable {
 public:
  static RQ_PKRoomDataManager* getInstance();

  int init();
  /// A room entry: fresh seat records with the user on his own, the speaker minimum the room assumes until the
  /// table says otherwise, and nothing kept from a round seen before.
  void enterRoom();
  /// A betting state: the hands and result of the last round no longer apply.
  void startBetting();

  void updateGameStateAndCdTime(int state, int seconds);
  /// One second of the countdown; never below 0.
  void updateGameCdTime();
  void recordRBPkRoomMsg(MSGDATA message) { recordMessage(std::move(message)); }
  /// The money refresh on the room connection, while the red-black venue is the one entered.
  void updateMoneyInRedBlackRoom();
  /// Whether a hall or the activity link entered the red-black venue; the model keeps it.
  static bool inRedBlackVenue();
  static void setInRedBlackVenue(bool entered);

  /// The table information's values that the table keeps ("openautobet" only when sent).
  void takeTable(engine::JsonView info);
  /// The result strip, oldest first.
  void takeStrip(engine::JsonView colours, engine::JsonView types);
  /// The trend information.
  void takeTrend(engine::JsonView info);
  void keepHands(const Json::Value& message) { lastHands = message; }
  void keepEnd(const Json::Value& message) { lastEnd = message; }

  int speakerMinMoney = 0;  // "speakerminmoney"
  int magicCost = 0;        // "megiccost"
  int heartbeatArmed = 0;   // the heartbeat watch runs only from 1; nothing sets it, so it stays idle
  int openAutoBet = 1;      // "openautobet"
  int gameState = 0;
  int countdown = 0;
  LuckyMultiples multiples;
  std::deque<int> stripColours;   // "colors": 0 red, other black
  std::deque<int> stripTypes;     // "cardtypes"
  int64_t betFlag = 0;            // "betflag": from this gold on the chip row shows the larger chips
  int64_t jackpot = 0;            // "rewardmoney"
  Json::Value lastHands;          // the round's show-cards message
  Json::Value lastEnd;            // the round's result
  int blackFlag = 1;              // 0 when black won, as the settlement plan reads the kept hands
  int redFlag = 1;                // 0 when red won
  std::deque<int> trendColours;   // "trendColorlist", oldest first
  std::deque<int> trendTypes;     // "trendCardlist", oldest first
  int redCount = 0;               // "redNum"
  int blackCount = 0;             // "blackNum"
  std::string tripsTime;          // "baozitimeS"
  std::string straightFlushTime;  // "shunjintimeS"
  std::string flushTime;          // "jinhuatimeS"
  bool trendOpen = false;
  bool playerWon = false;

 private:
  RQ_PKRoomDataManager();
};
