// The end of a round in the hundred-player bull room: the plan of the settlement played step by step on one time
// line.

#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillCard.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"

using namespace hundred::bull;
using engine::JsonView;
using hundred::forEach;

namespace {

constexpr int kShowEffect = 43;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

// Turns the cards and the end message into plan_, updates the records at once and returns the
// visible steps with their times. The steps read plan_ when they run, so it must stay unchanged
// until game_end has played.
std::vector<hundred::TimedStep<std::function<void()>>> RQ_BRZjhRoom::planSettlement(JsonView cards, JsonView end) {
  RQ_Sound::playGameEffect(kShowEffect, 0);
  plan_ = hundred::bull::planSettlement(cards, end, {.banker = flags_.banker, .onRichSeat = onRichSeat_});
  // showCard counts up from here. Left at the last round's value, it would return at once and no
  // hand would turn.
  showIndex_ = 0;
  for (const SeatFloat& f : plan_.floats) players_->showFloatWord(static_cast<float>(f.at), f.seat, f.amount);

  // The records take the round's gold at once; what the seats show waits for the coins.
  RQ_ZJHModel* m = model();
  m->rewardMoney = end["jackpotmoney"].asInt64();
  forEach(end["seatbetinfos"],
          [&](JsonView entry) { seats_.setMoney(entry["seatid"].asInt(), entry["hasmoney"].asInt64()); });
  seats_.setMoney(rules_.bankerSeat, end["bankerinfo"]["money"].asInt64());
  // setOwnGold also redraws the user's gold, so with a flight to the seats planned it is not
  // called here; otherwise the new amount would show before the coins move.
  if (!plan_.seatFlight) setOwnGold(end["hasmoney"].asInt64());
  // setOwnGold writes to the seat the user holds now, which may be a rich seat; this keeps the
  // fixed own seat's record in line with the model as well.
  seats_.setMoney(rules_.ownSeat, m->money);

  std::vector<hundred::TimedStep<std::function<void()>>> steps;
  // The step is copied into the callback because the loop variable is gone when it runs. this is
  // captured too, so the room has to outlive the steps.
  for (const TimedStep& step : plan_.steps) steps.push_back({step.at, [this, s = step.step] { runStep(s); }});
  return steps;
}

void RQ_BRZjhRoom::runStep(EndStep step) {
  switch (step) {
    case EndStep::TurnHand: showCard(); break;
    case EndStep::Burst: showBaozhuang(); break;
    case EndStep::GoldToBanker: showGoldToBanker(); break;
    case EndStep::GoldToAreas: showGoldToBet(); break;
    case EndStep::GoldToSeats: showGoldToSeat(); break;
    case EndStep::JackpotToSeats: showGoldFromJiangToSeat(); break;
    case EndStep::BestWinner: showBestWinPlayer(); break;
    case EndStep::Clear: game_end(); break;
  }
}

// kJackpotTarget is a marker and no seat, so it is tested before the number is used as an index
// into seatPoints.
engine::Vec2 RQ_BRZjhRoom::targetPoint(int target) const {
  if (target == kJackpotTarget) return tip_->jackpotPoint;
  return tip_->seatPoints[static_cast<std::size_t>(target)];
}

// Each call turns the next hand, so the time line needs one TurnHand step per hand. Calls after
// the banker's hand do nothing.
void RQ_BRZjhRoom::showCard() {
  if (showIndex_ > kBankerHand) return;
  // A hand the message did not bring is skipped; the fifth turn still reopens betting.
  if (showIndex_ < plan_.hands.size()) {
    const ShowCardModel& hand = plan_.hands[showIndex_];
    cards_->showCard(hand.seat, hand.cards, hand.cardType, hand.result, true);
    if (hand.result == 1) tip_->showWinEffect(hand.seat);
  }
  ++showIndex_;
  // True right after the banker's hand, the fifth: showIndex_ goes from 4 to 5. onBetBroadcast
  // ignores bets until this flag is set.
  if (showIndex_ == kBankerHand + 1) flags_.resultShown = true;
  if (trendWindowOpen()) askTrend();
}

void RQ_BRZjhRoom::showBaozhuang() { tip_->playBaoZhuangAnim(static_cast<int>(plan_.burst)); }

// Starts one coin effect per losing area, then updates the banker's stake; with no losing area
// just the stake follows.
void RQ_BRZjhRoom::showGoldToBanker() {
  for (int area : plan_.losingAreas)
    tip_->showGoldEffect(tip_->seatPoints[static_cast<std::size_t>(rules_.bankerSeat)], area, 0, 0, false);
  showEndBankerStake();
}

void RQ_BRZjhRoom::showGoldToBet() {
  tip_->showGoldEffect(plan_.hands);
  showEndBankerStake();
}

// Sends the coins to the planned targets, seats or jackpot, and then shows the seats' new amounts
// that planSettlement held back.
void RQ_BRZjhRoom::showGoldToSeat() {
  std::vector<engine::Vec2> targets;
  for (int target : plan_.coinTargets) targets.push_back(targetPoint(target));
  tip_->showGoldEffect(targets, plan_.hands);
  if (plan_.jackpotAdded) {
    pulseJackpot();
    // rewardMoney was set from the end message in planSettlement, so the jackpot's figure changes
    // together with its pulse and not earlier.
    action_->updateJiangchiInfo(model()->rewardMoney);
  }
  showEndSeatMoney();
}

void RQ_BRZjhRoom::showGoldFromJiangToSeat() {
  std::vector<engine::Vec2> targets;
  for (int target : plan_.jackpotTargets) targets.push_back(targetPoint(target));
  tip_->showGoldFromJiangEffect(targets);
  if (plan_.jackpotPaid) pulseJackpot();
}

// Closes the round: tells and counts the user's win, ends the jackpot animation where the gold or
// jackpot steps pulsed it, then finishes the round and clears the cards. It is the last reader of
// plan_.
void RQ_BRZjhRoom::game_end() {
  toastWin(plan_.ownWin);
  countWin(plan_.ownWin);
  if (plan_.jackpotAdded || plan_.jackpotPaid) action_->showCaiChiAnim(false);
  finishRound();
  cards_->reset();
}
