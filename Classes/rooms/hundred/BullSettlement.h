#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Json.h"
#include "rooms/hundred/RoomRules.h"
#include "rooms/hundred/Timeline.h"

/// One hand turned at the end of a round.
struct ShowCardModel {
  std::vector<int> cards;
  int seat = 0;        // 0 to 3 an area, 4 the banker
  int multiplier = 0;  // "fanbei"; 0 for the banker
  int64_t winMoney = 0;
  int cardType = 0;  // 1 to 14
  int result = 0;    // -1 the banker, 1 the area beat him, 0 it lost
};

/// The end of a hundred-player bull round, laid out on a time line from the show-cards and game-end messages: the
/// hands turn one by one, then the bursts and chip flights that apply, the jackpot, the best winner and the clearing.
/// A step that does not apply takes no time.
namespace hundred::bull {

inline constexpr int kBankerHand = 4;
/// The jackpot among the coin targets of the pay-out to the seats.
inline constexpr int kJackpotTarget = -1;

enum class EndStep { TurnHand, Burst, GoldToBanker, GoldToAreas, GoldToSeats, JackpotToSeats, BestWinner, Clear };
enum class Burst { None = -1, BankerPaysAll = 1, BankerTakesAll = 2 };

using TimedStep = hundred::TimedStep<EndStep>;

/// A won amount floated over a rich seat from the given time.
struct SeatFloat {
  double at = 0;
  int seat = 0;
  int64_t amount = 0;
  bool operator==(const SeatFloat&) const = default;
};

struct Viewer {
  bool banker = false;
  bool onRichSeat = false;
};

struct SettlementPlan {
  std::vector<ShowCardModel> hands;  // the banker first, then the areas that arrived
  std::vector<TimedStep> steps;      // in time order; always five hand turns, the fifth reopens betting
  std::vector<int> losingAreas;
  Burst burst = Burst::None;
  std::vector<int> coinTargets;     // seats, or the jackpot
  std::vector<int> jackpotTargets;  // seats paid from the jackpot
  std::vector<SeatFloat> floats;
  bool jackpotAdded = false;
  bool jackpotPaid = false;
  bool seatFlight = false;  // false: the user's gold is set at once
  int64_t ownWin = 0;       // toasted at the clearing when above 0
};

SettlementPlan planSettlement(engine::JsonView cards, engine::JsonView end, Viewer viewer);

}  // namespace hundred::bull
