#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Json.h"
#include "rooms/hundred/Timeline.h"

/// The end of a red-black round, from the show-cards and result messages: both hands turn, the winning side lights
/// up, the strip and the coins follow after a pause that a red or a black win lengthens, the winners' coins fly to
/// their seats, and the money and the closing come last, at most 13.3 s after the result.
namespace hundred::red_black {

enum class EndStep {
  Reveal,         // both hands: two cards flip, the third zooms open
  Highlight,      // the winning side's light and the areas' titles
  StripAndCoins,  // the table's strip and the coins to the winning side
  CoinsToSeats,   // only when a seat won
  Money,          // the trend when its window is open, the seats' money, the floats and the best winner
  Close,          // the effects cleared; the automatic bet may go again
};
using TimedStep = hundred::TimedStep<EndStep>;

/// One hand as it is revealed: its first two cards at once, the third after `thirdAt` seconds.
struct RevealedHand {
  int area = 0;  // 0 red, 1 black
  std::vector<int> cards;
  int type = 0;
  int flag = 0;
  double thirdAt = 0;
  bool operator==(const RevealedHand&) const = default;
};

/// The hands of a list of `cardinfos`, read up to the lucky area's entry, with the flags of the three areas.
struct ShownHands {
  std::vector<RevealedHand> hands;  // in list order; a hand without its three cards is left out
  int redFlag = 1;                  // 0 won; 1 and 2 show alike as not won
  int blackFlag = 1;
  int luckyFlag = 1;
  int luckyType = 0;  // the lucky line to colour, 1 to 5
};

/// The hands message names an area `betid`, the table information `id`; areas the room does not have are skipped.
ShownHands readHands(engine::JsonView cardinfos, const char* areaKey);

struct SeatResult {
  int seat = 0;
  int64_t money = 0;
  int64_t won = 0;  // floated over the seat when above 0, but never over the crowd
  bool operator==(const SeatResult&) const = default;
};

struct SettlementPlan : ShownHands {
  std::optional<std::pair<std::vector<int>, std::vector<int>>> strip;  // colours and types, when the result has them
  std::vector<int> winningSeats;                                       // seats the coins fly to
  std::vector<SeatResult> seats;
  bool playerWon = false;   // the user's own win, for the highlight's sound
  int64_t ownWinToast = 0;  // toasted with the money when above 0
  bool bestWinner = false;
  std::vector<TimedStep> steps;
};

/// Hands and seats the room does not have are skipped, and a hands message that is missing or stale gives no hands:
/// the money still arrives and the round still closes.
SettlementPlan planSettlement(engine::JsonView hands, engine::JsonView end);

}  // namespace hundred::red_black
