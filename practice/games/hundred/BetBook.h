/*
 * Keeps one row of area stakes per uid, in which repeated bets add up.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace practice::hundred {

/// Each player's bets of one round on a table of `Areas` areas.
template <std::size_t Areas>
class BetBook {
 public:
  using Bets = std::array<int64_t, Areas>;

  // A uid's first bet creates its row of zeros; `area` must be from 0 to Areas - 1.
  void bet(int uid, int area, int64_t amount) { bets_[uid][static_cast<std::size_t>(area)] += amount; }
  const std::map<int, Bets>& bets() const { return bets_; }
  Bets betsOf(int uid) const {
    // Looking up with find adds no row, so asking about a player does not make him a bettor.
    const auto found = bets_.find(uid);
    return found == bets_.end() ? Bets{} : found->second;
  }
  int64_t areaTotal(int area) const {
    int64_t total = 0;
    for (const auto& [uid, bets] : bets_) total += bets[static_cast<std::size_t>(area)];
    return total;
  }

 private:
  std::map<int, Bets> bets_;
};

}  // namespace practice::hundred
