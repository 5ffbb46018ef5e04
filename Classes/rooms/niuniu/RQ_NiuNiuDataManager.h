#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/RQ_PlayerModel.h"
#include "engine/scene/Node.h"
#include "net/socket/JPacket.h"
#include "rooms/niuniu/NiuNiuHands.h"

/// The one NiuNiu table that the player sits at: the five seats, the five hands by screen position, the grab and
/// bet multiples, the game state with its countdown, the own player's flags, and the evaluation of the own hand as
/// it is lifted. The room scene writes it from the server's messages, the views read it. One instance per game
/// kind, kept for the process; main thread only.
class RQ_NiuNiuDataManager : public engine::Node {
 public:
  static constexpr int kChatLines = 10;

  static RQ_NiuNiuDataManager* getInstance();
  /// The table of the room that judges hands by `variant`.
  static RQ_NiuNiuDataManager* of(niuniu::Variant variant);
  ~RQ_NiuNiuDataManager() override = default;

  /// Empties the table for a new entry. The opening order, the selection flags, the chosen cards and the own
  /// grab-done and bet-done flags stay: each game and phase sets them.
  virtual bool init();

  /// Null for a seat id outside 0 to 4.
  RQ_PlayerModel* seat(int seatId) const;
  /// Five new empty seat records, seat ids 0 to 4.
  void newSeats();

  void changeGameStateAndTime(int state, int seconds);
  void updateGameCdTime();
  int getPosBySeatid(int seatId) const;
  int getSeatidByPos(int pos) const;
  bool isMyPlayer(int seatId) const { return seatId == ownSeat; }
  void addChatRecord(std::string line);

  void resetCardState();
  int getSelectedCardCount() const;
  int getToatalSelectedCardNum() const { return getSelectedCardCount(); }
  static int GetCardLogicValue(int card) { return niuniu::rankOf(card); }
  bool isWuXiaoNiu(int pos) const;
  bool isWuHuaNiu(int pos) const;
  bool isSiZha(int pos) const;
  bool isNiuNiu(int pos) const;
  /// The type of the hand at a position under the own selection flags.
  int GetCardType(int pos) const;
  /// Lifts the own hand's best bull: the chosen cards and the selection flags.
  void chooseBestCard();
  /// Lays out the hand at a position for opening, the bull's three cards first.
  void sortPlayerCardByNiuNiu(int pos);

  /// The cards of a position; empty for a position outside 0 to 4.
  const std::vector<int>& hand(int pos) const;
  /// A bet multiple (or grab multiple) may be chosen: it exists and its state (flag) is not 1; a state that the
  /// server has not sent yet reads as 0.
  bool betAllowed(std::size_t i) const { return i < betPowers.size() && (i >= betStates.size() || betStates[i] != 1); }
  bool grabAllowed(std::size_t i) const {
    return i < grabPowers.size() && (i >= grabFlags.size() || grabFlags[i] != 1);
  }

  std::map<int, std::unique_ptr<RQ_PlayerModel>> seats;
  std::vector<int> cardTypes;       // per position, 0 until the hand is opened
  std::vector<int> grabPowers;      // 0 means no grab
  std::vector<int> grabFlags;       // 1: that multiple may not be chosen
  std::vector<int> betPowers;       // the server's `betpowers`
  std::vector<int> betStates;       // 1: that multiple may not be chosen
  std::vector<int> selection;       // own hand: 1 lifted
  std::vector<int> cardTypePowers;  // the server's `cardtypepowers`
  std::vector<std::vector<int>> hands;
  std::vector<int> takingPart;    // seat ids
  std::vector<int> openingOrder;  // seat ids
  int shownum = 3;
  std::deque<std::string> chatRecords;  // newest first
  JPacket betInfo;                      // the last 4032
  JPacket settlement;                   // the last 4040
  int dealseatid = 0;
  int64_t magicexpressioncost = 0;
  int gameState = 0;
  int countdown = 0;
  int ownSeat = 0;
  bool grabMode = false;
  bool inGame = false;
  int ownCardType = niuniu::kNoBull;
  bool grabDone = false;
  bool betDone = false;
  std::vector<int> chosenCards;
  std::string tierName;
  int64_t lastWinnings = 0;

 protected:
  explicit RQ_NiuNiuDataManager(niuniu::Variant variant) : variant_(variant) {}

 private:
  /// Lifts the best bull of the cards: the chosen cards and the selection flags; none when there is no bull.
  /// The best-bull search on `cards` into the chosen cards and the selection flags, each triple tried logged on ask.
  std::optional<niuniu::Triple> liftBest(niuniu::Hand cards, bool logTries = false);

  niuniu::Variant variant_;
};

/// The crazy-NiuNiu table: the same model with its own evaluation, and the seat that won the last settlement.
class RQ_FKDNDataManager : public RQ_NiuNiuDataManager {
 public:
  static RQ_FKDNDataManager* getInstance();
  bool init() override;

  int winnerSeat = -1;

 private:
  RQ_FKDNDataManager() : RQ_NiuNiuDataManager(niuniu::Variant::Crazy) {}
};
