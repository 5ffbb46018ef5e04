// The end of a round in the hundred-player bull room: the plan of the settlement played step by step on one time
// line.

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_BetWinPlayerTip.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "rooms/hundred/BullCommands.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillCard.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "services/tasks/RQ_AchievementModel.h"

using namespace hundred::bull;
using engine::JsonView;

namespace {

constexpr int kShowEffect = 43;
constexpr float kJackpotPulse = 1.4f;
constexpr int kBestWinnerZ = 2;
constexpr int kBurstsOff = 3;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

void RQ_BRZjhRoom::onGameEnd(JPacket& packet) {
  end_ = packet.tojson();
  const JsonView end(end_);
  flags_.resultShown = false;
  tip_->playBaoZhuangAnim(kBurstsOff);
  players_->showBaozhuang(false);
  RQ_Sound::playGameEffect(kShowEffect, 0);
  plan_ = planSettlement(JsonView(hundred::keptShowCards()), end,
                         {.banker = flags_.banker, .onRichSeat = seats_.onRichSeat()});
  showIndex_ = 0;
  for (const SeatFloat& f : plan_.floats) players_->showFloatWord(static_cast<float>(f.at), f.seat, f.amount);

  RQ_ZJHModel* m = model();
  m->rewardMoney = end["jackpotmoney"].asInt64();
  for (unsigned i = 0; end["seatbetinfos"].isArray() && i < end["seatbetinfos"].size(); ++i) {
    const JsonView entry = end["seatbetinfos"][static_cast<int>(i)];
    seats_.setMoney(entry["seatid"].asInt(), entry["hasmoney"].asInt64());
  }
  seats_.setMoney(hundred::kBull.bankerSeat, end["bankerinfo"]["money"].asInt64());
  if (!plan_.seatFlight) setOwnGold(end["hasmoney"].asInt64());
  if (end["openautobet"].isNumber()) m->openAutoBet = end["openautobet"].asInt();
  seats_.setMoney(hundred::kBull.ownSeat, m->money);

  for (const TimedStep& step : plan_.steps) {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(step.at)),
                                 engine::CallFunc::create(std::function<void()>([this, step] { runStep(step); }))));
  }
}

void RQ_BRZjhRoom::runStep(const TimedStep& step) {
  switch (step.step) {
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

engine::Vec2 RQ_BRZjhRoom::targetPoint(int target) const {
  if (target == kJackpotTarget) return tip_->jackpotPoint;
  return tip_->seatPoints[static_cast<std::size_t>(target)];
}

void RQ_BRZjhRoom::showCard() {
  if (showIndex_ > 4) return;
  // A hand the message did not bring is skipped; the fifth turn still reopens betting.
  if (showIndex_ < plan_.hands.size()) {
    const ShowCardModel& hand = plan_.hands[showIndex_];
    cards_->showCard(hand.seat, hand.cards, hand.cardType, hand.result, true);
    if (hand.result == 1) tip_->showWinEffect(hand.seat);
  }
  ++showIndex_;
  if (showIndex_ == 5) flags_.resultShown = true;
  if (RQ_AllKillTrend::open()) askTrend();
}

void RQ_BRZjhRoom::showBaozhuang() { tip_->playBaoZhuangAnim(static_cast<int>(plan_.burst)); }

void RQ_BRZjhRoom::showGoldToBanker() {
  for (int area : plan_.losingAreas)
    tip_->showGoldEffect(tip_->seatPoints[hundred::kBull.bankerSeat], area, 0, 0, false);
  const int64_t stake = JsonView(end_)["bankerinfo"]["hasmoney"].asInt64();
  players_->updateBankerMoney(stake);
  model()->bankerStake = stake;
}

void RQ_BRZjhRoom::showGoldToBet() {
  tip_->showGoldEffect(plan_.hands);
  const int64_t stake = JsonView(end_)["bankerinfo"]["hasmoney"].asInt64();
  players_->updateBankerMoney(stake);
  model()->bankerStake = stake;
}

void RQ_BRZjhRoom::pulseJackpot() {
  action_->showCaiChiAnim(true);
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kJackpotPulse),
      engine::CallFunc::create(std::function<void()>([action = action_.get()] { action->showCaiChiAnim(false); }))));
}

void RQ_BRZjhRoom::showGoldToSeat() {
  std::vector<engine::Vec2> targets;
  for (int target : plan_.coinTargets) targets.push_back(targetPoint(target));
  tip_->showGoldEffect(targets, plan_.hands);
  if (plan_.jackpotAdded) {
    pulseJackpot();
    action_->updateJiangchiInfo(model()->rewardMoney);
  }
  const JsonView end(end_);
  for (unsigned i = 0; end["seatbetinfos"].isArray() && i < end["seatbetinfos"].size(); ++i) {
    const JsonView entry = end["seatbetinfos"][static_cast<int>(i)];
    players_->updateSeatMoneyInfo(entry["seatid"].asInt(), entry["hasmoney"].asInt64());
  }
  setOwnGold(end["hasmoney"].asInt64());
}

void RQ_BRZjhRoom::showGoldFromJiangToSeat() {
  std::vector<engine::Vec2> targets;
  for (int target : plan_.jackpotTargets) targets.push_back(targetPoint(target));
  tip_->showGoldFromJiangEffect(targets);
  if (plan_.jackpotPaid) pulseJackpot();
}

void RQ_BRZjhRoom::showBestWinPlayer() {
  const JsonView best = JsonView(end_)["winmaxplayerinfo"];
  if (!best.isObject()) return;
  const std::string avatar = model()->getRightAvatar(const_cast<Json::Value&>(best.value()));
  if (auto* tip = engine::createWith<RQ_BetWinPlayerTip>(best["sex"].asInt(), best["name"].asString(),
                                                         best["winmoney"].asInt64(), best["viplevel"].asInt(), avatar,
                                                         best["uid"].asInt())) {
    addChild(tip, kBestWinnerZ);
  }
}

void RQ_BRZjhRoom::game_end() {
  tip_->removeWinEffect();
  autoBetPlaced_ = false;
  if (plan_.ownWin >= 1) {
    MyToast::show("恭喜您获得金币" + std::to_string(plan_.ownWin), 2);
    RQ_AchievementModel::getInstance()->checkWinAmtNum(plan_.ownWin);
  }
  if (plan_.jackpotAdded || plan_.jackpotPaid) action_->showCaiChiAnim(false);
  hasBet_ = false;
  pump_.rearm();
  tip_->playBaoZhuangAnim(kBurstsOff);
  tip_->reset();
  cards_->reset();
  ++roundsEnded_;
}
