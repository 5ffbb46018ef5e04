/*
 * Builds the plan for the end of a round in two passes: first it gathers data from both messages,
 * then it lists the steps that data calls for. The hands must be read first, because the multiples
 * are written into them. The winning and losing areas, read separately from the hands, decide the
 * chip steps. Step times are constants, so leaving one step out does not move the others.
 */
#include "rooms/hundred/DragonTigerSettlement.h"

#include <cstdint>

namespace hundred::dragon_tiger {
namespace {

constexpr const RoomRules& kRules = kDragonTiger;
constexpr int kWon = 0;      // "flag" of a winning area
constexpr int kPlayed = 0;   // the game end's "res" when the user's own result is announced
constexpr int kWatched = 3;  // the game end's "res" for a round the user took no part in
constexpr std::size_t kBankerCards = 5;
// Passed to readCards to keep the whole list, as for the desk trend.
constexpr std::size_t kAll = SIZE_MAX;

// Seconds after the game end.
constexpr double kResultSoundAt = 3.3;
constexpr double kTrendAt = 7.0;
constexpr double kBankerWinsAt = 7.0;
constexpr double kBankerPaysAt = 8.2;
constexpr double kCoinsAt = 9.4;
constexpr double kMoneyAt = 10.0;
constexpr double kEndAt = 10.6;

// Keeps the first cards up to the limit and drops the rest without failing.
std::vector<int> readCards(engine::JsonView cards, std::size_t most) {
  std::vector<int> read;
  forEach(cards, [&](engine::JsonView card) {
    if (read.size() < most) read.push_back(card.asInt());
  });
  return read;
}

// Hands of areas the room does not have are skipped, and so is a message without hands: one kept from before the
// user joined may hold none.
void readHands(engine::JsonView message, SettlementPlan& plan) {
  const engine::JsonView banker = message["bankercardinfos"];
  // Pushed before the areas are read, which puts the banker first. His hand is kept even if its
  // card list is empty, unlike an area's.
  if (banker["cards"].isArray())
    plan.hands.push_back({.area = kBankerHand,
                          .cards = readCards(banker["cards"], kBankerCards),
                          .cardType = banker["cardtype"].asInt()});
  bool dragon = false;
  bool tiger = false;
  forEach(message["cardinfos"], [&](engine::JsonView info) {
    const int area = info[kRules.handKey].asInt();
    if (!isArea(kRules, area)) return;
    // Set before the cards are checked, so an area without cards can still be the winner. If
    // several areas carry the winning flag, the last one stays.
    if (info["flag"].asInt() == kWon) plan.winner = area;
    std::vector<int> cards = readCards(info["cards"], kBankerCards);
    if (cards.empty()) return;
    // Only the first hand with cards for each side sets its card; a repeated entry does not
    // replace it.
    if (area == kDragon && !dragon) {
      dragon = true;
      plan.dragonCard = cards.front();
    }
    if (area == kTiger && !tiger) {
      tiger = true;
      plan.tigerCard = cards.front();
    }
    // The cards are moved away here, so their front card has to be read above.
    plan.hands.push_back({.area = area, .cards = std::move(cards), .cardType = info["cardtype"].asInt()});
  });
  plan.cardsShown = dragon && tiger;
}

// Needs the hands in place: an entry for an area without a hand is dropped.
void readMultiples(engine::JsonView end, SettlementPlan& plan) {
  forEach(end["doubleinfos"], [&](engine::JsonView entry) {
    for (LhdShowCardModel& hand : plan.hands)
      if (hand.area == entry["betid"].asInt()) hand.multipleMoney = entry["fanbeimoney"].asInt64();
  });
}

void readSeats(engine::JsonView end, SettlementPlan& plan) {
  forEach(end["seatbetinfos"], [&](engine::JsonView entry) {
    const int seat = entry["seatid"].asInt();
    if (!isSeatRecord(kRules, seat) || seat == kRules.crowdSeat) return;
    const int64_t won = entry["winmoney"].asInt64();
    if (won >= 1) plan.winningSeats.push_back(seat);
    plan.seatMoney.push_back({seat, entry["hasmoney"].asInt64(), won});
  });
  // The crowd is skipped in the loop and added once here, whether or not anyone won.
  plan.winningSeats.push_back(kRules.crowdSeat);
}

}  // namespace

// Clears both lists first, so the caller can pass the same ones each round. An area missing from
// the message ends up in neither.
void readAreas(engine::JsonView cards, std::vector<int>& winning, std::vector<int>& losing) {
  winning.clear();
  losing.clear();
  forEach(cards["cardinfos"], [&](engine::JsonView info) {
    const int area = info[kRules.handKey].asInt();
    if (!isArea(kRules, area)) return;
    (info["flag"].asInt() == kWon ? winning : losing).push_back(area);
  });
}

SettlementPlan planSettlement(engine::JsonView cards, engine::JsonView end) {
  SettlementPlan plan;
  readHands(cards, plan);
  readMultiples(end, plan);
  readAreas(cards, plan.winningAreas, plan.losingAreas);
  readSeats(end, plan);
  // An empty array still sets the trend and so adds its step; only a missing one leaves it out.
  if (end["newcardtypes"].isArray()) plan.deskTrend = readCards(end["newcardtypes"], kAll);
  plan.bankerRecordMoney = end["bankerinfo"]["money"].asInt64();
  plan.bankerShownMoney = end["bankerinfo"]["hasmoney"].asInt64();
  plan.bestWinner = end["winmaxplayerinfo"].isObject();
  const int res = end["res"].asInt();
  const int64_t won = end["winmoney"].asInt64();
  // The own result is kept even at 0 or below, while the toast needs a win. With 500 won, "res" 0
  // sets both, 1 sets only the toast and 3 sets neither.
  if (res == kPlayed) {
    plan.ownWin = won;
    plan.ownGold = end["hasmoney"].asInt64();
  }
  if (res != kWatched && won > 0) plan.endToast = won;

  // The steps are pushed in time order, from 0 to 10.6; a changed time constant must stay between
  // its neighbours to keep that.
  plan.steps.push_back({0, EndStep::ShowCards});
  if (!plan.winningAreas.empty()) plan.steps.push_back({kResultSoundAt, EndStep::ResultSound});
  if (plan.deskTrend) plan.steps.push_back({kTrendAt, EndStep::DeskTrend});
  // Waits for two losing areas, the number the table's moveFailCoinToZhuang takes.
  if (plan.losingAreas.size() >= 2) plan.steps.push_back({kBankerWinsAt, EndStep::LosersToBanker});
  if (!plan.winningAreas.empty()) plan.steps.push_back({kBankerPaysAt, EndStep::BankerToWinner});
  plan.steps.push_back({kCoinsAt, EndStep::CoinsToSeats});
  plan.steps.push_back({kMoneyAt, EndStep::Money});
  plan.steps.push_back({kEndAt, EndStep::End});
  return plan;
}

}  // namespace hundred::dragon_tiger
