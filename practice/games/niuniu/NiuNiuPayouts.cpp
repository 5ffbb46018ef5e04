/*
 * Turns the hands, grabs and bets of one game into a list of debts; it moves no money and does not
 * look at what anybody holds.
 */
#include "practice/games/niuniu/NiuNiuPayouts.h"

#include <algorithm>

namespace practice::niuniu {

Payouts payouts(const std::vector<Stake>& players, int banker, bool crazy, int64_t base) {
  Payouts result;
  if (players.empty()) return result;
  const auto stakeAt = [&](int seat) -> const Stake& {
    return *std::find_if(players.begin(), players.end(), [seat](const Stake& s) { return s.seat == seat; });
  };
  // The stake is the bettor's: the player against the banker, or the loser in the crazy game.
  const auto owed = [&](const Stake& winner, const Stake& bettor) {
    // In the classic game the banker must be among the players, since stakeAt expects to find him.
    // With base 100, grab 2, bet 3 and a winning bull 8 (type 6, multiple 2) the debt is 1200.
    const int grab = crazy ? 1 : std::max(stakeAt(banker).grab, 1);
    return base * grab * std::max(bettor.bet, 1) * kTypePowers[handType(winner.hand) - 1];
  };
  const auto stronger = [](const Stake& a, const Stake& b) { return handStrength(a.hand) > handStrength(b.hand); };
  if (crazy) {
    // With stronger as the ordering, the minimum is the best hand.
    const Stake& best = *std::min_element(players.begin(), players.end(), stronger);
    result.favoured = best.seat;
    for (const Stake& s : players) {
      if (s.seat != best.seat) result.debts.push_back({best.seat, s.seat, owed(best, s)});
    }
    return result;
  }
  result.favoured = banker;
  const Stake& dealer = stakeAt(banker);
  for (const Stake& s : players) {
    if (s.seat == banker) continue;
    result.debts.push_back(stronger(s, dealer) ? Debt{s.seat, banker, owed(s, s)}
                                               : Debt{banker, s.seat, owed(dealer, s)});
  }
  // Debts owed to the banker move ahead of his own; each group keeps the order of the players.
  std::stable_partition(result.debts.begin(), result.debts.end(), [&](const Debt& d) { return d.loser != banker; });
  return result;
}

}  // namespace practice::niuniu
