// The end of a red-black round: the plan of the settlement played on its time line.

#include "core/model/RQ_ZJHModel.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoom.h"
#include "rooms/hundred/RedBlackCards.h"

using namespace hundred::red_black;
using engine::JsonView;

namespace {

RQ_PKRoomDataManager* pk() { return RQ_PKRoomDataManager::getInstance(); }

}  // namespace

// The member keeps the plan that the free function of the same name works out. Nothing is played
// here: the caller gets closures with their times, and each closure reads plan_ only when it runs.
// plan_ must therefore stay as it is until the last step has run, and the room must outlive the
// steps.
std::vector<hundred::TimedStep<std::function<void()>>> RQ_PkRoom::planSettlement(JsonView cards, JsonView end) {
  betsShown_ = false;
  views_.seats->updateSuoXizhu();
  pk()->keepEnd(end.value());
  look_->effectsOverCards(false);
  plan_ = hundred::red_black::planSettlement(cards, end);
  pk()->playerWon = plan_.playerWon;
  luckyResult_ = plan_.luckyFlag;
  std::vector<hundred::TimedStep<std::function<void()>>> steps;
  // The step is copied into the closure because the loop variable is gone by the time the closure
  // runs.
  for (const TimedStep& step : plan_.steps) steps.push_back({step.at, [this, s = step.step] { runStep(s); }});
  return steps;
}

void RQ_PkRoom::runStep(EndStep step) {
  switch (step) {
    case EndStep::Reveal: startShowCards(); break;
    case EndStep::Highlight: showWinEffect(); break;
    case EndStep::StripAndCoins: updateTableTrend(); break;
    case EndStep::CoinsToSeats: showGoldToWinSeat(); break;
    case EndStep::Money: showWinNumEffect(); break;
    case EndStep::Close: updateGameEndInfo(); break;
  }
}

// The red and black flags reach the data manager only at the reveal, while playerWon was already
// set during planning.
void RQ_PkRoom::startShowCards() {
  pk()->redFlag = plan_.redFlag;
  pk()->blackFlag = plan_.blackFlag;
  for (const RevealedHand& hand : plan_.hands) {
    // All three cards are handed over here; the next call gets only the hand's type, the time and
    // the flag, so it cannot supply the third card itself.
    look_->openTwoCard(hand.area, hand.cards[0], hand.cards[1], hand.cards[2], true);
    look_->openLastCardAndType(hand.area, hand.type, static_cast<float>(hand.thirdAt), true, hand.flag);
  }
}

void RQ_PkRoom::showWinEffect() {
  look_->showWinEffect(plan_.blackFlag, plan_.redFlag, plan_.luckyFlag);
  for (const RevealedHand& hand : plan_.hands) look_->updateBetLabel(hand.area, hand.flag);
  look_->updateBetLabel(kLucky, plan_.luckyFlag);
  look_->updateLuckBeiWinEffect(plan_.luckyType, plan_.luckyFlag);
}

void RQ_PkRoom::updateTableTrend() {
  const JsonView end(gameEnd());
  // The strip data is taken over only when the plan asks for it, and before the redraw below,
  // which happens either way.
  if (plan_.strip) pk()->takeStrip(end["colors"], end["cardtypes"]);
  look_->updateTableTrend();
  // Turns back on what planSettlement switched off at the start of the settlement.
  look_->effectsOverCards(true);
  look_->showGoldToWinner(plan_.blackFlag, plan_.redFlag, plan_.luckyFlag);
}

void RQ_PkRoom::showGoldToWinSeat() {
  for (int seat : plan_.winningSeats) look_->showGoldToSeat(seat);
}

void RQ_PkRoom::showWinNumEffect() {
  if (trendWindowOpen()) send(request(hundred::Msg::AskTrend));
  views_.bar->updateJiangchiInfo(JsonView(gameEnd())["jackpotmoney"].asInt64());
  for (const SeatResult& seat : plan_.seats) {
    updateSeatMoney(seat.seat, seat.money);
    views_.seats->updateSeatMoneyInfo(seat.seat, seat.money);
    // A seat that won 0 or lost still gets its new money above, but no floating number.
    if (seat.won >= 1) views_.seats->showFloatWord(0, seat.seat, seat.won);
  }
  showBestWinPlayer();
  toastWin(plan_.ownWinToast);
  views_.seats->updateUser(0);
}

// The table comes alive again and the user's bet of the round is forgotten only in the rest.
void RQ_PkRoom::updateGameEndInfo() {
  look_->removeAllAnim();
  closeRound();
}
