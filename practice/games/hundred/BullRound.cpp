/*
 * Collects the bets of a bull round and settles them. BullRound::settle deals five hands from a
 * fresh deck and passes them with the bets to settleDealt, which does all the reckoning without
 * randomness or changes to the round. The caller has to apply the returned gains, losses and
 * jackpot changes itself.
 */
#include "practice/games/hundred/BullRound.h"

#include <algorithm>
#include <numeric>

namespace practice::hundred {

int jackpotPercent(int type) {
  switch (type) {
    case kFiveSmall: return 30;
    case kFiveFlower: return 20;
    case kBomb: return 10;
    default: return 0;
  }
}

AreaBets BullRound::betsOf(int uid) const {
  const auto found = bets_.find(uid);
  return found == bets_.end() ? AreaBets{} : found->second;
}

int64_t BullRound::areaTotal(int area) const {
  int64_t total = 0;
  for (const auto& [uid, bets] : bets_) total += bets[static_cast<std::size_t>(area)];
  return total;
}

int64_t BullRound::total() const {
  int64_t total = 0;
  for (int area = 0; area < kAreas; ++area) total += areaTotal(area);
  return total;
}

RoundResult BullRound::settle(std::mt19937_64& random, int64_t jackpot) const {
  std::vector<int> deck;
  for (int suit = 0; suit < 4; ++suit) {
    // This is the card coding that evaluate expects: the rank in the low four bits, the suit above
    // it.
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit * 16 + rank);
  }
  std::shuffle(deck.begin(), deck.end(), random);
  auto hand = [&deck](int n) {
    BullCards cards;
    // Hand n takes cards 5n to 5n + 4, so the five hands use the first 25 cards and never share
    // one.
    std::copy_n(deck.begin() + n * 5, 5, cards.begin());
    return cards;
  };
  return settleDealt(bets_, hand(0), {hand(1), hand(2), hand(3), hand(4)}, jackpot);
}

RoundResult settleDealt(const std::map<int, AreaBets>& bets, const BullCards& banker,
                        const std::array<BullCards, kAreas>& areas, int64_t jackpot) {
  RoundResult result;
  result.bankerCards = banker;
  result.banker = evaluate(banker);
  result.areaCards = areas;
  for (std::size_t a = 0; a < kAreas; ++a) {
    result.areas[a] = evaluate(areas[a]);
    result.areaWins[a] = beatsBanker(result.areas[a], result.banker);
    // The winning hand sets the multiple: a bet of 100 that loses to a banker's bull-bull costs
    // 300.
    result.multiples[a] = multipleOf(result.areaWins[a] ? result.areas[a].type : result.banker.type);
  }
  // The area totals must be complete before the payouts, because each bettor's jackpot share is
  // divided by them.
  std::array<int64_t, kAreas> areaStakes{};
  for (const auto& [uid, stake] : bets) {
    for (std::size_t a = 0; a < kAreas; ++a) areaStakes[a] += stake[a];
  }
  std::array<int64_t, kAreas> pools{};
  for (std::size_t a = 0; a < kAreas; ++a) {
    // Each pool is a percentage of the same opening jackpot, whatever the other areas take.
    if (result.areaWins[a]) pools[a] = jackpot * jackpotPercent(result.areas[a].type) / 100;
  }
  for (const auto& [uid, stake] : bets) {
    Payout& payout = result.payouts[uid];
    int64_t won = 0;
    for (std::size_t a = 0; a < kAreas; ++a) {
      const int64_t change = stake[a] * result.multiples[a] * (result.areaWins[a] ? 1 : -1);
      won += change;
      result.areaNet[a] += change;
      // With a pool of 300 and 100 staked out of 400, the share is 75; fractions are dropped.
      if (pools[a] > 0 && stake[a] > 0) payout.reward += pools[a] * stake[a] / areaStakes[a];
    }
    // The rake is taken on the sum over all areas, so losses on one area offset wins on another
    // first. A sum of 1,000 pays 50, of which 10 goes to the jackpot.
    const int64_t rake = won > 0 ? won * kRakePercent / 100 : 0;
    payout.net = won - rake;
    // The banker bears the result before the rake, which only lowers what the bettor receives.
    result.bankerNet -= won;
    result.jackpotAdded += rake * kJackpotPercentOfRake / 100;
    result.jackpotPaid += payout.reward;
  }
  return result;
}

}  // namespace practice::hundred
