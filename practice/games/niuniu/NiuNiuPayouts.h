#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "practice/games/niuniu/NiuNiuHands.h"

/// Who pays whom at the end of a NiuNiu game. In the classic game each hand meets the banker's: the loser owes
/// the base × the banker's grab (at least 1) × the player's bet (at least 1) × the winning type's multiple. In the
/// crazy game the best hand at the table wins from every other the base × that player's bet (at least 1) × its
/// type's multiple. The debts come in the order they are paid: the banker collects before he pays.
namespace practice::niuniu {

/// What each hand type pays, types 1 to 14.
inline constexpr std::array<int, 14> kTypePowers{5, 5, 4, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};

struct Stake {
  int seat = 0;
  Hand hand{};
  int grab = 0;  // -1 or 0: no grab
  int bet = 0;   // -1 or 0: no bet
};

struct Debt {
  int winner = 0;
  int loser = 0;
  int64_t amount = 0;
};

struct Payouts {
  std::vector<Debt> debts;
  /// The seat that wins even when it ends even: the banker, or in the crazy game the best hand, the only winner.
  int favoured = 0;
};

Payouts payouts(const std::vector<Stake>& players, int banker, bool crazy, int64_t base);

}  // namespace practice::niuniu
