/*
 * Turns the show-cards and game-end messages into a SettlementPlan and plays nothing itself. The
 * cards message gives the hands, and the money in them decides which burst and chip flights join
 * the time line. The end message then adds the coin targets, the floats, the user's own win and
 * the jackpot. One running time passes through the whole function, so the order of the blocks is
 * the order of the steps.
 */
#include "rooms/hundred/BullSettlement.h"

namespace hundred::bull {
namespace {

constexpr int kHands = 5;
constexpr int kNoWinToast = 3;  // the game end's "res" for a round the user took no part in

// Fails before it writes to the hand, so a refused hand leaves the model as the caller built it.
// Only a list of exactly five cards passes.
bool readHand(engine::JsonView info, ShowCardModel& hand) {
  const engine::JsonView cards = info["cards"];
  if (!cards.isArray() || cards.size() != 5) return false;
  for (int i = 0; i < 5; ++i) hand.cards.push_back(cards[i].asInt());
  hand.cardType = info["cardtype"].asInt();
  return true;
}

// A hand that is missing or short is skipped: a round joined late may bring none.
std::vector<ShowCardModel> readHands(engine::JsonView message) {
  std::vector<ShowCardModel> hands;
  ShowCardModel banker{.seat = kBankerHand, .result = -1};
  if (readHand(message["bankercardinfos"], banker)) hands.push_back(banker);
  forEach(message["cardinfos"], [&](engine::JsonView info) {
    // The seat has to be known before readHand runs, because an entry for an area the room lacks
    // is dropped without reading its cards.
    ShowCardModel area{.seat = info[kBull.handKey].asInt(),
                       .multiplier = info["fanbei"].asInt(),
                       .winMoney = info["winmoney"].asInt64(),
                       .result = info["flag"].asInt() != 1 ? 1 : 0};
    if (isArea(kBull, area.seat) && readHand(info, area)) hands.push_back(area);
  });
  return hands;
}

}  // namespace

SettlementPlan planSettlement(engine::JsonView cards, engine::JsonView end, Viewer viewer) {
  SettlementPlan plan;
  plan.hands = readHands(cards);
  Timeline<EndStep> line(plan.steps);
  line.now = 1.5;
  // The turns are added even when fewer hands arrived, because the fifth one reopens betting.
  for (int turn = 0; turn < kHands; ++turn) line.at(EndStep::TurnHand, 1.0);
  line.now += 1.0;

  int wins = 0;
  int losses = 0;
  for (const auto& hand : plan.hands) {
    if (hand.seat == kBankerHand) continue;
    // Money decides here, not the hand's result: an area at 0 counts as neither won nor lost, so
    // one such area among four rules out both bursts.
    if (hand.winMoney < 0) {
      ++losses;
      plan.losingAreas.push_back(hand.seat);
    } else if (hand.winMoney > 0) {
      ++wins;
    }
  }
  const bool allLost = losses == kBull.areas;
  if (wins == kBull.areas) plan.burst = Burst::BankerPaysAll;
  if (allLost) plan.burst = Burst::BankerTakesAll;
  if (plan.burst != Burst::None) line.at(EndStep::Burst, 1.2);
  if (losses > 0) line.at(EndStep::GoldToBanker, 1.2);
  if (wins > 0) line.at(EndStep::GoldToAreas, 1.0);

  if (end["jackpotadd"].asInt64() > 0) {
    plan.jackpotAdded = true;
    plan.coinTargets.push_back(kJackpotTarget);
    plan.seatFlight = true;
  }
  forEach(end["seatbetinfos"], [&](engine::JsonView entry) {
    const int seat = entry["seatid"].asInt();
    if (!isSeatRecord(kBull, seat)) return;
    if (seat == kBull.crowdSeat) {
      // The crowd's record gets coins whatever its own amount says, unless every area lost.
      if (allLost) return;
    } else {
      const int64_t won = entry["winmoney"].asInt64();
      if (won < 1) return;
      // The float takes the current time before the flight to the seats is added below; moving
      // that step above this loop would shift the floats.
      if (isRichSeat(kBull, seat)) plan.floats.push_back({line.now, seat, won});
    }
    plan.coinTargets.push_back(seat);
    plan.seatFlight = true;
  });
  const int64_t ownWin = end["res"].asInt() != kNoWinToast ? end["winmoney"].asInt64() : 0;
  if (ownWin >= 1) {
    plan.ownWin = ownWin;
    // A banker or a user on a rich seat gets no extra coin target, but his win is still kept in
    // ownWin.
    if (!viewer.banker && !viewer.onRichSeat) plan.coinTargets.push_back(kBull.ownSeat);
  }
  if (plan.seatFlight) line.at(EndStep::GoldToSeats, 1.4);

  forEach(end["seatrewardinfo"], [&](engine::JsonView entry) {
    const int seat = entry["id"].asInt();
    if (entry["rewardmoney"].asInt64() < 1 || !isSeatRecord(kBull, seat)) return;
    plan.jackpotTargets.push_back(seat);
    plan.jackpotPaid = true;
  });
  if (plan.jackpotPaid) {
    line.at(EndStep::JackpotToSeats, 3.5);
  } else {
    // With no jackpot paid, a pause of 1.5 stands in for the 3.5 of the jackpot step.
    line.now += 1.5;
  }
  line.at(EndStep::BestWinner, 0);
  line.at(EndStep::Clear, 0);
  return plan;
}

}  // namespace hundred::bull
