/*
 * Draws two cards and turns every player's stakes into net results, a banker result and jackpot
 * movements. settle() only shuffles and deals; settleDealt() does the arithmetic from its
 * arguments alone, so the same cards and bets give the same result. halvesPerUnit() is the pay
 * table for both the settlement and bankerRisk(), so a risk checked before a bet agrees with what
 * is later paid.
 */
#include "practice/games/hundred/DragonTigerRound.h"

#include <algorithm>
#include <vector>

namespace practice::hundred::dragon_tiger {
namespace {

constexpr int kRankBits = 0x0f;

}  // namespace

int jackpotHandOf(int dragonCard, int tigerCard) {
  const int rank = dragonCard & kRankBits;
  if (rank != (tigerCard & kRankBits)) return kNoJackpotHand;
  switch (rank) {
    case 1: return kAces;
    case 13: return kLeopard;
    case 12: return kStraightFlush;
    default: return kNoJackpotHand;
  }
}

int jackpotShare(int hand) {
  switch (hand) {
    case kAces: return 30;
    case kLeopard: return 20;
    case kStraightFlush: return 10;
    default: return 0;
  }
}

// Halves keep the half loss in whole numbers: 100 on the dragon in a tie is 100 * -1 / 2 = -50,
// and 100 on the tie is 100 * 16 / 2 = 800.
int halvesPerUnit(int area, Area winner) {
  if (area == winner) return 2 * (area == kTie ? kTieMultiple : kSideMultiple);
  return winner == kTie ? -1 : -2;
}

// With 100 on the dragon and 10 on the tie, a dragon win costs (200 - 20) / 2 = 90 and a tie (160
// - 100) / 2 = 30, so the risk is 90. Starting from 0 keeps it from going negative.
int64_t Round::bankerRisk(const Bets& more) const {
  int64_t most = 0;
  for (Area winner : {kDragon, kTiger, kTie}) {
    int64_t halves = 0;
    for (int area = 0; area < kAreas; ++area)
      halves += (areaTotal(area) + more[static_cast<std::size_t>(area)]) * halvesPerUnit(area, winner);
    most = std::max(most, halves / 2);
  }
  return most;
}

Result Round::settle(std::mt19937_64& random, int64_t jackpot) const {
  std::vector<int> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit * 16 + rank);
  }
  std::shuffle(deck.begin(), deck.end(), random);
  return settleDealt(bets(), deck[0], deck[1], jackpot);
}

Result settleDealt(const std::map<int, Bets>& bets, int dragonCard, int tigerCard, int64_t jackpot) {
  Result result{.dragonCard = dragonCard, .tigerCard = tigerCard};
  result.jackpotHand = jackpotHandOf(dragonCard, tigerCard);
  int64_t tieStakes = 0;
  for (const auto& [uid, stake] : bets) tieStakes += stake[kTie];
  const int64_t pool = jackpot * jackpotShare(result.jackpotHand) / 100;
  const int dragon = dragonCard & kRankBits;
  const int tiger = tigerCard & kRankBits;
  result.winner = dragon > tiger ? kDragon : dragon < tiger ? kTiger : kTie;
  for (const auto& [uid, stake] : bets) {
    int64_t won = 0;
    for (std::size_t a = 0; a < kAreas; ++a) {
      const int64_t change = stake[a] * halvesPerUnit(static_cast<int>(a), result.winner) / 2;
      won += change;
      result.areaNet[a] += change;
    }
    // The rake is taken on the sum over the areas, so losses on one area lower it.
    const int64_t rake = won > 0 ? won * kRakePercent / 100 : 0;
    Payout& payout = result.payouts[uid];
    payout.net = won - rake;
    // Rounding down leaves the remainder in the jackpot, since jackpotPaid adds up only the
    // rewards given.
    if (pool > 0 && stake[kTie] > 0 && tieStakes > 0) payout.reward = pool * stake[kTie] / tieStakes;
    result.jackpotPaid += payout.reward;
    result.bankerNet -= won;
    result.jackpotAdded += rake * kJackpotPercentOfRake / 100;
  }
  return result;
}

}  // namespace practice::hundred::dragon_tiger
