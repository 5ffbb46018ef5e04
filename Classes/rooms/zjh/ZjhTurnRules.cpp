/*
 * Turns the facts of one announced turn into button states, and picks the seats that a compare or
 * an all-in can concern. turnButtons passes the player's own turn to ownTurn and settles the turns
 * of others itself. No state is kept, and later assignments overwrite earlier ones, so their order
 * carries the rules.
 */
#include "rooms/zjh/ZjhTurnRules.h"

#include <algorithm>

namespace zjh {
namespace {

/// Enabled, unless follow to the end plays the turn.
std::optional<bool> offered(const TurnFacts& f) { return f.autoCall ? std::nullopt : std::optional<bool>(true); }

void ownTurn(const TurnFacts& f, PlayButtons& b) {
  // Only a starting point: for a player still betting, the steps below take back what this turn
  // does not allow.
  if (!f.autoCall) b.fold = b.look = b.compare = b.allIn = b.call = b.raise = true;
  if (!f.betting) return;
  const bool lookBarred = f.seen || f.lookFlag != 1;
  if (f.allInMode) {
    // Somebody is all in: answer it, look, or fold.
    if (!f.autoCall) b.fold = true;
    b.allIn = f.allInFlag == 1 ? offered(f) : std::optional<bool>(false);
    b.compare = b.call = b.raise = false;
    b.look = lookBarred ? std::optional<bool>(false) : offered(f);
    b.freeRaise = false;
    return;
  }
  b.allIn = f.allInFlag == 1 ? offered(f) : std::optional<bool>(false);
  if (f.round < f.maxRound) {
    b.raise = f.currentBet < f.topChip ? offered(f) : std::optional<bool>(false);
  } else {
    b.call = b.raise = false;
  }
  // Who cannot pay the stake may still compare his way out.
  const bool cannotPay = f.money < stakeFor(f.currentBet, f.seen);
  // The condition groups as (cannotPay || compareFlag == 1). With 150 gold, a bet of 100 and the
  // cards seen, the stake is 200, so compare is offered even at compareFlag 0.
  b.compare = cannotPay || f.compareFlag == 1 ? offered(f) : std::optional<bool>(false);
  if (lookBarred) {
    b.look = false;
    b.fold = offered(f);
  } else {
    b.look = b.fold = offered(f);
  }
  b.freeRaise = f.friendRoom && f.freeRaiseOpen;
  // Overrides the choices above; fold alone stays empty here and so keeps its state.
  if (f.autoCall) {
    b.call = b.look = b.allIn = b.raise = b.compare = false;
    b.freeRaise = false;
  } else {
    b.call = f.round < f.maxRound;
  }
}

}  // namespace

PlayButtons turnButtons(const TurnFacts& f) {
  PlayButtons b;
  if (f.ownTurn) {
    ownTurn(f, b);
    return b;
  }
  if (f.friendRoom && f.freeRaiseOpen) b.raise = false;
  if (f.betting) {
    b.call = b.raise = b.compare = b.allIn = b.look = false;
    b.fold = f.friendRoom;
  }
  return b;
}

std::vector<int> compareCandidates(const std::vector<SeatInPlay>& seats, int round) {
  std::vector<int> positions;
  for (const SeatInPlay& seat : seats) {
    // A seat with comparableFrom 3 is left out in round 2 and counts from round 3.
    if (seat.position != 0 && seat.betting && seat.comparableFrom <= round) positions.push_back(seat.position);
  }
  return positions;
}

std::optional<SeatInPlay> firstOpponent(const std::vector<SeatInPlay>& seats) {
  std::vector<SeatInPlay> ordered = seats;
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
  for (const SeatInPlay& seat : ordered) {
    if (seat.position >= 1 && seat.betting) return seat;
  }
  return std::nullopt;
}

}  // namespace zjh
