/*
 * Turns the show-cards and result messages into one plan: the hands and flags, the seats' money,
 * the user's win and a timed list of steps. planSettlement reads the hands and the seats before it
 * lays out the steps, because their times depend on the side flags and on whether a seat won. It
 * plays nothing itself.
 */
#include "rooms/hundred/RedBlackSettlement.h"

#include "rooms/hundred/RedBlackCards.h"
#include "rooms/hundred/RoomRules.h"

namespace hundred::red_black {
namespace {

constexpr const RoomRules& kRules = kRedBlack;
constexpr int kWon = 0;
constexpr int kPlayed = 0;  // the result's "res" when the user's own win counts
// Seconds after the result.
constexpr double kFirstThirdCard = 1.5;  // the hand at index 1 opens its third card first
constexpr double kOtherThirdCard = 5.0;
constexpr double kHighlightAt = 8.0;
constexpr double kRedWinPause = 3.0;
constexpr double kBlackWinPause = 3.3;
constexpr double kStepGap = 1.0;

void readSeats(engine::JsonView end, SettlementPlan& plan) {
  forEach(end["seatbetinfos"], [&](engine::JsonView entry) {
    const int seat = entry["seatid"].asInt();
    if (!isSeatRecord(kRules, seat)) return;
    const int64_t won = entry["winmoney"].asInt64();
    // The crowd's seat can be among the winning seats, so coins fly to it, though its own win is
    // recorded as 0.
    if (won >= 1) plan.winningSeats.push_back(seat);
    plan.seats.push_back({seat, entry["hasmoney"].asInt64(), seat == kRules.crowdSeat ? 0 : won});
  });
}

std::vector<int> readInts(engine::JsonView list) {
  std::vector<int> values;
  forEach(list, [&](engine::JsonView value) { values.push_back(value.asInt()); });
  return values;
}

}  // namespace

ShownHands readHands(engine::JsonView cardinfos, const char* areaKey) {
  ShownHands shown;
  // The index counts skipped entries too, and the third card's time goes by it, not by the side:
  // index 1 opens at 1.5 s, the others at 5.
  for (unsigned i = 0; cardinfos.isArray() && i < cardinfos.size(); ++i) {
    const engine::JsonView hand = cardinfos[static_cast<int>(i)];
    const int area = hand[areaKey].asInt();
    if (!isArea(kRules, area)) continue;
    const int flag = hand["flag"].asInt();
    if (area == kLucky) {
      shown.luckyFlag = flag;
      shown.luckyType = hand["cardtype"].asInt();
      break;
    }
    (area == kRed ? shown.redFlag : shown.blackFlag) = flag;
    std::vector<int> cards;
    forEach(hand["cards"], [&](engine::JsonView card) { cards.push_back(card.asInt()); });
    // The side's flag is already set here, so a hand short of cards is not shown but still decides
    // the pause after the highlight.
    if (cards.size() < static_cast<std::size_t>(kHandCards)) continue;
    cards.resize(kHandCards);
    shown.hands.push_back({.area = area,
                           .cards = std::move(cards),
                           .type = hand["cardtype"].asInt(),
                           .flag = flag,
                           .thirdAt = i == 1 ? kFirstThirdCard : kOtherThirdCard});
  }
  return shown;
}

SettlementPlan planSettlement(engine::JsonView hands, engine::JsonView end) {
  SettlementPlan plan;
  static_cast<ShownHands&>(plan) = readHands(hands["cardinfos"], kRules.handKey);
  readSeats(end, plan);
  if (end["colors"].isArray() || end["cardtypes"].isArray())
    plan.strip.emplace(readInts(end["colors"]), readInts(end["cardtypes"]));
  const int64_t won = end["winmoney"].asInt64();
  // A positive winmoney counts only when res is 0; otherwise the toast's amount stays 0 as well.
  plan.playerWon = end["res"].asInt() == kPlayed && won >= 1;
  if (plan.playerWon) plan.ownWinToast = won;
  plan.bestWinner = end["winmaxplayerinfo"].isObject();

  Timeline<EndStep> line(plan.steps);
  line.at(EndStep::Reveal, kHighlightAt);
  line.at(EndStep::Highlight, 0);
  // These pauses delay only the steps after the highlight. A black win with a winning seat puts
  // the money at 8 + 3.3 + 1 + 1 = 13.3 s, a red one at 13; with no winning seat it comes 1 s
  // sooner. The flags default to 1, so missing hands add no pause.
  if (plan.redFlag == kWon) line.now += kRedWinPause;
  if (plan.blackFlag == kWon) line.now += kBlackWinPause;
  line.at(EndStep::StripAndCoins, kStepGap);
  if (!plan.winningSeats.empty()) line.at(EndStep::CoinsToSeats, kStepGap);
  line.at(EndStep::Money, 0);
  line.at(EndStep::Close, 0);
  return plan;
}

}  // namespace hundred::red_black
