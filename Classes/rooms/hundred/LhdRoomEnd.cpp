// The end of a dragon-tiger round: the plan of the settlement played on its fixed time line.

#include <algorithm>

#include "RQ_MyGUI/MyToast.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "rooms/hundred/RQ_LhdTip.h"

using namespace hundred::dragon_tiger;
using engine::JsonView;

namespace {

constexpr int kShowEffect = 43;

RQ_LhdRoomInfo* info() { return RQ_LhdRoomInfo::getInstance(); }

}  // namespace

std::vector<hundred::TimedStep<std::function<void()>>> RQ_LhdRoom::planSettlement(JsonView cards, JsonView end) {
  plan_ = hundred::dragon_tiger::planSettlement(cards, end);
  std::vector<hundred::TimedStep<std::function<void()>>> steps;
  for (const TimedStep& step : plan_.steps) steps.push_back({step.at, [this, s = step.step] { runStep(s); }});
  return steps;
}

void RQ_LhdRoom::runStep(EndStep step) {
  // A game end that comes while an earlier one is still being played takes the plan's place: a step of the earlier
  // one that the newer plan has no part for (no cards, no trend, too few areas) is left out.
  if (std::ranges::none_of(plan_.steps, [step](const TimedStep& planned) { return planned.step == step; })) return;
  switch (step) {
    case EndStep::ShowCards: startShowCards(); break;
    case EndStep::ResultSound: playResultSound(); break;
    case EndStep::DeskTrend: updateDeskTrend(); break;
    case EndStep::LosersToBanker: showFailAreaCoinToZhuang(); break;
    case EndStep::BankerToWinner: showZhuangCoinToWinArea(); break;
    case EndStep::CoinsToSeats: showWinGoldToSeat(); break;
    case EndStep::Money: updateJieSuanPlayerMoney(); break;
    case EndStep::End: game_end(); break;
  }
}

void RQ_LhdRoom::startShowCards() {
  RQ_Sound::playGameEffect(kShowEffect, 0);
  // Cards kept from before the user joined may be missing; the round still settles.
  if (plan_.cardsShown) dtViews_->playCardJieSuanAnim(plan_.winner, plan_.dragonCard, plan_.tigerCard, true);
}

void RQ_LhdRoom::playResultSound() { RQ_Sound::playGameEffect(kFirstResultSound + plan_.winningAreas.front(), 0); }

void RQ_LhdRoom::updateDeskTrend() {
  info()->deskTrend = *plan_.deskTrend;
  dtViews_->updateTableTrendInfo(info()->stripValues());
}

void RQ_LhdRoom::showFailAreaCoinToZhuang() {
  dtViews_->moveFailCoinToZhuang(plan_.losingAreas[0], plan_.losingAreas[1]);
}

void RQ_LhdRoom::showZhuangCoinToWinArea() { dtViews_->moveZhuangCoinToWinArea(plan_.winningAreas.front()); }

void RQ_LhdRoom::showWinGoldToSeat() {
  info()->winningSeats = plan_.winningSeats;
  dtViews_->sendCoinToWinSeat();
}

void RQ_LhdRoom::updateJieSuanPlayerMoney() {
  for (const SeatMoney& seat : plan_.seatMoney) {
    updateSeatMoney(seat.seat, seat.money);
    views_.seats->updateSeatMoneyInfo(seat.seat, seat.money);
    if (seat.won != 0) views_.seats->showFloatWord(0, seat.seat, seat.won);
  }
  HundredRoom::showBestWinPlayer();
  updateSeatMoney(rules_.bankerSeat, plan_.bankerRecordMoney);
  views_.seats->updateBankerMoney(plan_.bankerShownMoney);
  if (!plan_.ownWin) return;
  MyToast::show("恭喜您赢了" + std::to_string(*plan_.ownWin) + "金币", 1);
  setOwnGold(plan_.ownGold);
  updateSeatMoney(rules_.ownSeat, plan_.ownGold);
  views_.seats->updateSeatMoneyInfo(rules_.ownSeat, plan_.ownGold);
  countWin(*plan_.ownWin);
}

std::vector<ShowCardModel> RQ_LhdRoom::areaHands() const {
  std::vector<ShowCardModel> hands;
  for (int area : plan_.winningAreas) hands.push_back({.seat = area, .result = 1});
  for (int area : plan_.losingAreas) hands.push_back({.seat = area, .result = 0});
  return hands;
}

std::vector<engine::Vec2> RQ_LhdRoom::winnerPoints() const {
  std::vector<engine::Vec2> points;
  for (int seat : plan_.winningSeats) {
    if (isSeatRecord(rules_, seat)) points.push_back(tip_->seatPoints[static_cast<std::size_t>(seat)]);
  }
  return points;
}

// The bust of the banker is the only kind this room shows.
void RQ_LhdRoom::showBaozhuang(float) { tip_->playBaoZhuangAnim(0); }

void RQ_LhdRoom::showGoldToBet(float) {
  tip_->showGoldEffect(areaHands());
  showEndBankerStake();
}

void RQ_LhdRoom::showGoldToSeat(float) {
  tip_->showGoldEffect(winnerPoints(), areaHands());
  showEndSeatMoney();
}

void RQ_LhdRoom::showGoldFromJiangToSeat(float) { tip_->showGoldFromJiangEffect(winnerPoints()); }

void RQ_LhdRoom::showGoldToBanker(float) {
  for (int area : plan_.losingAreas)
    tip_->showGoldEffect(tip_->seatPoints[static_cast<std::size_t>(rules_.bankerSeat)], area, 0, 0, false);
  showEndBankerStake();
}

void RQ_LhdRoom::game_end() {
  finishRound();
  if (trendWindowOpen()) send_request_trend_info();
  toastWin(plan_.endToast);
}
