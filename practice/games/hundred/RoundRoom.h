#pragma once

#include <optional>
#include <vector>

#include "practice/games/hundred/HundredRoom.h"

namespace practice::hundred {

/// A game whose bets stand in a `Round` of its own and whose settlement is a `Result`: the shared part reads and
/// records the bets through the round, and a new round starts both afresh.
template <typename Round, typename Result>
class RoundRoom : public HundredRoom {
 protected:
  using HundredRoom::HundredRoom;

  void newRound() override {
    round_ = {};
    result_.reset();
  }
  Bets betsOf(int uid) const override {
    const auto bets = round_.betsOf(uid);
    return {bets.begin(), bets.end()};
  }
  std::vector<int> bettors() const override {
    std::vector<int> uids;
    for (const auto& [uid, bets] : round_.bets()) uids.push_back(uid);
    return uids;
  }
  int64_t areaTotal(int area) const override { return round_.areaTotal(area); }
  void recordBet(int uid, int area, int64_t amount) override { round_.bet(uid, area, amount); }

  Round round_;
  std::optional<Result> result_;
};

}  // namespace practice::hundred
