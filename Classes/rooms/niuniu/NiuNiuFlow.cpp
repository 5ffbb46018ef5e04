/*
 * Works out what a round of the table should show and when, as functions that keep no state: the
 * result depends on the arguments and the room's variant row. readSettlement turns the settled
 * seats into winners, gold flights and the lost and won flags, and settlementSteps takes such
 * flags to lay out the times. The rest covers the banker's roulette, the opening of hands and the
 * user's claim about his cards.
 */
#include "rooms/niuniu/NiuNiuFlow.h"

#include <algorithm>

#include "core/model/ChargeEvents.h"
#include "rooms/common/SeatMap.h"
#include "rooms/niuniu/NiuNiuHands.h"

namespace niuniu {

int chargeEvent(const RoomVariant& variant, int venueId) {
  if (venueId == variant.grantVenue) return kChargeTableLowest;
  if (venueId == variant.smallOfferVenue) return kChargeTableNext;
  return kChargeTableOther;
}

float openingInterval(int hands) {
  switch (hands) {
    case 2: return 0.75F;
    case 3: return 0.81F;
    case 4: return 0.87F;
    case 5: return 0.7F;
    default: return 0.5F;
  }
}

// A banker who is not among the seats is not added. Seats 0, 2, 3 with banker 2 open as 0, 3, 2.
std::vector<int> openingOrder(const RoomVariant& variant, const std::vector<int>& seats, int banker) {
  if (!variant.bankerOpensLast) return seats;
  std::vector<int> order;
  std::copy_if(seats.begin(), seats.end(), std::back_inserter(order), [banker](int seat) { return seat != banker; });
  if (std::find(seats.begin(), seats.end(), banker) != seats.end()) order.push_back(banker);
  return order;
}

// Four full rounds, then on to the banker, counting the first candidate as tick 1. With three
// candidates and the banker second that is 12 + 1 + 1 = 14. Zero means there is nothing to spin.
int rouletteTicks(const std::vector<int>& candidates, int banker) {
  const auto at = std::find(candidates.begin(), candidates.end(), banker);
  if (candidates.size() < 2 || at == candidates.end()) return 0;
  return static_cast<int>(4 * candidates.size() + (at - candidates.begin()) + 1);
}

SettlementSteps settlementSteps(const RoomVariant& variant, bool takingPart, bool anyLost, bool anyWon) {
  SettlementSteps steps;
  float t = takingPart ? 2.5F : 0.0F;
  if (variant.oneWinner) {
    steps.lossGold = t;
    steps.winnerAnim = t + 0.8F;
    steps.newMoney = t + 1.5F;
    steps.reset = t + 2.5F;
    return steps;
  }
  // Each part moves t on for the next. For a user taking part, with losers and winners, losses fly
  // at 2.5, wins at 3.3, the animation runs at 3.6, money changes at 4.1 and the reset comes at
  // 5.1.
  if (anyLost) {
    steps.lossGold = t;
    t += 0.8F;
    if (!anyWon) {
      steps.winnerAnim = t;
      t += 0.7F;
    }
  }
  if (anyWon) {
    steps.winGold = t;
    t += 0.3F;
    steps.winnerAnim = t;
    t += 0.5F;
  }
  steps.newMoney = t;
  steps.reset = t + 1.0F;
  return steps;
}

SettlementView readSettlement(const RoomVariant& variant, const std::vector<SettledSeat>& entries, int banker,
                              int ownUid) {
  SettlementView view;
  std::vector<const SettledSeat*> seats;
  for (const SettledSeat& e : entries) {
    if (rooms::isTableSeat(e.seat)) seats.push_back(&e);
  }
  // An iswin of 0 is a win and 1 a loss. The banker's own result sets neither flag in a banker's
  // game, though he can be listed among the winners.
  for (const SettledSeat* e : seats) {
    if (e->uid == ownUid) {
      view.ownEntry = true;
      view.ownWinnings = e->winmoney;
      view.ownWon = e->iswin == 0;
    }
    if (e->iswin == 0) view.winners.push_back(e->seat);
    if (variant.oneWinner) {
      if (e->iswin == 1) {
        view.anyLost = true;
      } else {
        view.anyWon = true;
        view.winnerSeat = e->seat;
      }
    } else if (e->seat != banker) {
      if (e->iswin == 1) view.anyLost = true;
      if (e->iswin == 0) view.anyWon = true;
    }
  }
  // Needs its own pass: a loser may stand before the one winner in the list, and his gold needs
  // that seat as its target.
  for (const SettledSeat* e : seats) {
    if (variant.oneWinner) {
      if (e->iswin == 1 && view.winnerSeat) view.lossFlights.emplace_back(e->seat, *view.winnerSeat);
    } else if (e->seat != banker) {
      if (e->iswin == 1) view.lossFlights.emplace_back(e->seat, banker);
      if (e->iswin == 0) view.winFlights.emplace_back(banker, e->seat);
    }
  }
  return view;
}

Calculation calculate(const RoomVariant& variant, const std::vector<int>& hand, const std::vector<int>& selection) {
  Calculation c;
  for (std::size_t i = 0; i < hand.size() && i < selection.size(); ++i) {
    if (selection[i] != 1) continue;
    c.points.push_back(pointsOf(hand[i]));
    c.total += c.points.back();
  }
  if (c.points.empty()) return c;
  const int type = handType(hand, selection, variant.evaluation);
  // Lifted points of 10, 3 and 7 make 20 and give 31; two cards give 32 whatever their total. The
  // type is judged from the whole hand.
  const bool made = c.total % 10 == 0 || (type >= kFiveSmall && type <= kBullBull);
  c.verdict = c.points.size() == 3 && made ? 31 : 32;
  return c;
}

// One kind of room sends the server's type once three cards are lifted; the other sends the type
// of the lifted cards. A refusal carries no type, only the text to show.
Claim claimBull(const RoomVariant& variant, int serverType, int liftedType, int lifted) {
  if (variant.claimSendsServerType) {
    constexpr const char* kChooseTen = "请选择组成十或十的倍数的牌";
    if (serverType == kNoBull || lifted <= 2) return {std::nullopt, kChooseTen};
    return {serverType, ""};
  }
  if (serverType == kNoBull) return {std::nullopt, "当前牌型没牛哦"};
  if (liftedType == kNoBull) return {std::nullopt, "请选择正确的牛"};
  return {liftedType, ""};
}

Claim claimNoBull(int serverType) {
  if (serverType == kNoBull) return {kNoBull, ""};
  return {std::nullopt, "手中的牌是有牛的哦"};
}

}  // namespace niuniu
