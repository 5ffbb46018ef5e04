#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Json.h"
#include "rooms/hundred/RoomRules.h"
#include "rooms/hundred/Timeline.h"

/// One hand shown at the end of a dragon-tiger round.
struct LhdShowCardModel {
  int area = 0;  // 0 dragon, 1 tiger, 2 tie, 4 the banker
  std::vector<int> cards;
  int64_t multipleMoney = 0;  // "fanbeimoney" of the area in the game end
  int cardType = 0;
  int spare = -1;
};

/// The end of a dragon-tiger round on its fixed time line, from the show-cards and game-end messages: the cards, the
/// result sound, the desk trend, the chips of the losing areas to the banker and from him to the winner, the coins to
/// the winning seats, the money, and the end that reopens betting. A step with nothing to show is left out; its time
/// stays the same.
namespace hundred::dragon_tiger {

enum Area : int { kDragon = 0, kTiger = 1, kTie = 2 };
inline constexpr int kBankerHand = 4;
inline constexpr int kFirstResultSound = 65;  // the dragon's; then the tiger's and the tie's

enum class EndStep { ShowCards, ResultSound, DeskTrend, LosersToBanker, BankerToWinner, CoinsToSeats, Money, End };
using TimedStep = hundred::TimedStep<EndStep>;

struct SeatMoney {
  int seat = 0;
  int64_t money = 0;  // after the round
  int64_t won = 0;    // floated over the seat when not 0
  bool operator==(const SeatMoney&) const = default;
};

struct SettlementPlan {
  std::vector<LhdShowCardModel> hands;  // the banker first, then the areas that arrived with cards
  bool cardsShown = false;              // both the dragon's and the tiger's card arrived
  int winner = 0;                       // the last winning area, for the cards' animation
  int dragonCard = 0;
  int tigerCard = 0;
  std::vector<int> winningAreas;  // in message order
  std::vector<int> losingAreas;
  std::optional<std::vector<int>> deskTrend;
  std::vector<int> winningSeats;  // seats that won, in message order, then always the crowd
  std::vector<SeatMoney> seatMoney;
  int64_t bankerRecordMoney = 0;  // the banker's seat record
  int64_t bankerShownMoney = 0;   // what the seats view shows for him
  bool bestWinner = false;
  std::optional<int64_t> ownWin;  // the user's result and gold, announced at the money step
  int64_t ownGold = 0;
  int64_t endToast = 0;  // toasted at the end when above 0
  std::vector<TimedStep> steps;
};

/// The first winning and the losing areas of a show-cards message, as the room keeps them when it arrives.
void readAreas(engine::JsonView cards, std::vector<int>& winning, std::vector<int>& losing);

SettlementPlan planSettlement(engine::JsonView cards, engine::JsonView end);

}  // namespace hundred::dragon_tiger
