// The course of one NiuNiu game in the room: the deal after the start animation, the banker roulette, the last
// card and the arrangement with the player's claims, the opening one by one, the settlement's timed steps, and the
// table rebuilt from the table information.

#include <algorithm>

#include "RQ_MyGUI/MyToast.h"
#include "core/bridge/AppInfo.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "rooms/common/SeatMap.h"
#include "rooms/niuniu/NiuNiuHands.h"
#include "rooms/niuniu/RQ_NiuNiuAction.h"
#include "rooms/niuniu/RQ_NiuNiuCards.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"
#include "rooms/niuniu/RQ_NiuNiuInfo.h"
#include "rooms/niuniu/RQ_NiuNiuPlayers.h"
#include "rooms/niuniu/RQ_NiuNiuRoomScene.h"
#include "rooms/niuniu/RQ_NiuNiuTip.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace {

// The delay is the position's rank times this gap, so with five seats the cards start at 0, 0.2,
// 0.4, 0.6 and 0.8 seconds.
constexpr float kDealGap = 0.2f;
// This is multiplied by the number of seats dealt to, so the dealer rests 1.5 seconds after the
// start of a deal to five.
constexpr float kDealerPause = 0.3f;
constexpr float kRouletteTick = 0.1f;
constexpr int kRestoreCountdown = 10;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

// Turns the server's seat ids into view positions and sorts them, so both the deal and the last
// card go round the table in screen order, whatever order the server listed the seats in. The own
// hand is at position 0 and therefore comes first when the player takes part.
std::vector<int> RQ_NiuNiuRoomScene::sortedPositions() const {
  std::vector<int> positions;
  for (int seat : data_->takingPart) positions.push_back(getPosBySeatid(seat));
  std::sort(positions.begin(), positions.end());
  return positions;
}

void RQ_NiuNiuRoomScene::dealCards() {
  // handler_server_game_start clears this flag for a player who takes part, while the start
  // animation runs. Cards that arrive in that time are stored, but this call does not deal them.
  // For an onlooker the flag stays set and the deal begins at once.
  if (!dealAllowed_) return;
  const std::vector<int> positions = sortedPositions();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    cards_->beginFaPaiWithAnim(positions[i], static_cast<float>(i) * kDealGap, data_->shownum);
  }
  scheduleOnce(&RQ_NiuNiuRoomScene::stopHeGuanAnim, static_cast<float>(positions.size()) * kDealerPause);
}

void RQ_NiuNiuRoomScene::stopHeGuanAnim(float) { engine::logf("niuniu room: the dealer rests"); }

void RQ_NiuNiuRoomScene::updateClockProgress(float) { engine::logf("niuniu room: the arrangement clock ticks"); }

// The banker roulette: every candidate four times, then on to the banker in the fifth pass.

void RQ_NiuNiuRoomScene::playerQiangZhuangAnim(const std::vector<int>& candidates) {
  // The list must name the banker, or the tick below would find no place to stop.
  // handler_server_server_bet_info keeps this rule by starting the roulette only when
  // rouletteTicks is not 0. The list is copied because the ticks read it long after the caller has
  // returned.
  candidates_ = candidates;
  passesToRun_ = 5;
  rouletteIndex_ = 0;
  passesDone_ = 0;
  rouletteSize_ = static_cast<int>(candidates_.size());
  schedule(&RQ_NiuNiuRoomScene::updateQiangZhuangState, kRouletteTick);
}

void RQ_NiuNiuRoomScene::updateQiangZhuangState(float) {
  // The wrap is done at the start of the next tick and not after the increment, so a pass counts
  // as done once its last candidate has had a full tick.
  if (rouletteIndex_ >= rouletteSize_) {
    rouletteIndex_ = 0;
    ++passesDone_;
  }
  RQ_Sound::playerNiuNiuRQ_Sound(4);
  const int seat = candidates_[rouletteIndex_];
  // With candidates 3, 1, 4 and banker 1, ticks 1 to 12 make the four full passes, tick 13 marks
  // seat 3, and tick 14 meets the banker and stops, about 1.4 seconds after the start.
  if (passesDone_ >= passesToRun_ - 1 && seat == data_->dealseatid) {
    unschedule(&RQ_NiuNiuRoomScene::updateQiangZhuangState);
    bankerChosen();
  } else {
    // The previous mark goes first, so that one candidate is lit at a time.
    players_->resetQiangZhuangAnim();
    players_->changePlayerQiangZhuangAnim(getPosBySeatid(seat), true);
  }
  ++rouletteIndex_;
}

void RQ_NiuNiuRoomScene::bankerChosen() {
  const int pos = getPosBySeatid(data_->dealseatid);
  tip_->playZhuangAnim(pos);
  players_->resetQiangZhuangAnim();
  // The phase was set to 0 for the length of the roulette. The bet phase starts here, and its
  // countdown comes from the packet that handler_server_server_bet_info stored in betInfo.
  changeState(2, engine::JsonView(data_->betInfo.tojson())["betcd"].asInt());
  // A banker whose seat shows no grab multiple is given 1. The path without a roulette differs:
  // there the tip is hidden instead.
  if (info_->getQiangZhuangBeiShu(pos) == 0) info_->showQiangZhuangTip(pos, 1);
  showBetButtonsIfBetting();
}

void RQ_NiuNiuRoomScene::showBetButtonsIfBetting() {
  // An onlooker has no bet to make and goes straight to state 5, the same state that a player
  // reaches once his bet is placed.
  if (!data_->inGame) {
    data_->gameState = 5;
    return;
  }
  // The banker does not bet, so he gets no buttons and his state stays as it is.
  if (isMyPlayer(data_->dealseatid)) return;
  data_->grabMode = false;
  action_->showBeiShuBtn();
}

// The last card and the arrangement.

void RQ_NiuNiuRoomScene::openArrangement() {
  data_->gameState = 3;
  // The interval is a hundredth of the countdown: 10 seconds tick every 0.1 seconds. The lower
  // bound of 1 keeps the interval above zero, so a countdown of 0 ticks every 0.01 seconds.
  const float step = static_cast<float>(std::max(data_->countdown, 1)) / 100.0f;
  schedule(&RQ_NiuNiuRoomScene::updateClockProgress, step);
  data_->resetCardState();
  info_->showPinPaiQi();
  action_->changeNoNiuBtnState(true);
  action_->changeHasNiuBtnState(true, true);
}

void RQ_NiuNiuRoomScene::dealBestCardTip(float) {
  data_->chooseBestCard();
  // When no cards are chosen the hand is left untouched, and the player looks for himself.
  if (!data_->chosenCards.empty()) {
    for (int index : data_->chosenCards) cards_->showChooseCard(index);
    info_->updatePinPaiQi();
  }
  // Taps are allowed again whether or not a hint was found. handler_server_broadcast_enter_peipai
  // locks them while the hint is pending, and this line ends that lock.
  cardTapAllowed_ = true;
}

void RQ_NiuNiuRoomScene::delayToShowClickView() {
  // An onlooker has nothing to arrange. On a rebuilt table this means inGame must already be set
  // when the call comes, which replay takes care of.
  if (!data_->inGame) return;
  openArrangement();
  info_->updatePinPaiQi();
  // Called directly and without the one-second wait of the live game, since no last card is flying
  // in here.
  if (variant_.bestCardHint) dealBestCardTip(0);
  cardTapAllowed_ = true;
}

// The decision weighs the type the server gave, the type worked out from the cards and the number
// of selected cards. A claim with a type is sent, one without shows its toast. Nothing on the
// table changes yet: the buttons go in ownArranged, when the server confirms the arrangement.
void RQ_NiuNiuRoomScene::claimBull() {
  const niuniu::Claim claim =
      niuniu::claimBull(variant_, data_->ownCardType, data_->GetCardType(0), data_->getSelectedCardCount());
  if (claim.type) {
    send_player_cardtype_request(*claim.type);
  } else {
    MyToast::show(claim.toast, 2);
  }
}

// Unlike claimBull this looks at the server's type alone, so the selected cards play no part.
void RQ_NiuNiuRoomScene::claimNoBull() {
  const niuniu::Claim claim = niuniu::claimNoBull(data_->ownCardType);
  if (claim.type) {
    send_player_cardtype_request(*claim.type);
  } else {
    MyToast::show(claim.toast, 2);
  }
}

void RQ_NiuNiuRoomScene::ownArranged() {
  // State 6 means that there is nothing left to arrange; an onlooker is put in it as soon as the
  // arrangement starts.
  data_->gameState = 6;
  unschedule(&RQ_NiuNiuRoomScene::updateClockProgress);
  info_->hideClockView();
  info_->hidePinPaiQi();
  action_->changeNoNiuBtnState(false);
  action_->changeHasNiuBtnState(false, false);
  action_->showChatFaceBtn();
}

// The opening one by one.

void RQ_NiuNiuRoomScene::kaiPaiOneByOne(float) {
  const int count = static_cast<int>(data_->openingOrder.size());
  // Covers a tick that comes when the order has no seat left at this index, so the lookup below
  // stays within the list.
  if (openingIndex_ >= count) {
    unschedule(&RQ_NiuNiuRoomScene::kaiPaiOneByOne);
    return;
  }
  // The timer is removed on the tick that opens the last seat: with three seats that is the tick
  // with index 2.
  if (openingIndex_ == count - 1) unschedule(&RQ_NiuNiuRoomScene::kaiPaiOneByOne);
  const int seat = data_->openingOrder[openingIndex_];
  const int pos = getPosBySeatid(seat);
  // The order holds seat ids, while the types and hands are kept by view position, so the seat has
  // to be converted first. handler_server_broadcast_kaipai fills both under the same positions.
  const int type = data_->cardTypes[pos];
  cards_->changeFillCardState(pos, false);
  cards_->openCardByPos(pos);
  tip_->playCardTypeAnim(pos, type);
  // The voices go by the type counted down from no bull; a type beyond those has none.
  if (type >= 0 && type <= niuniu::kNoBull) RQ_Sound::playNiuNiuEffect(sexOf(seat), niuniu::kNoBull - type);
  ++openingIndex_;
}

// The settlement.

void RQ_NiuNiuRoomScene::handler_server_game_jiesuan(JPacket& packet) {
  unschedule(&RQ_NiuNiuRoomScene::updateClockProgress);
  // The packet is kept because updatePlayerInfo reads the new balances from it after a delay, when
  // this handler has long returned.
  data_->settlement = packet;
  const engine::JsonView m(packet.tojson());
  std::vector<niuniu::SettledSeat> entries;
  const engine::JsonView counts = m["playercounts"];
  for (unsigned i = 0; i < counts.size(); ++i) {
    const engine::JsonView e = counts[static_cast<int>(i)];
    entries.push_back({e["seatid"].asInt(), e["uid"].asInt(), e["iswin"].asInt(), e["winmoney"].asInt64()});
  }
  RQ_ZJHModel* mm = model();
  // The result lives in a member since the gold flights and the winner animation read it in later
  // steps.
  settled_ = niuniu::readSettlement(variant_, entries, data_->dealseatid, mm->uid);
  RQ_AchievementModel* tasks = RQ_AchievementModel::getInstance();
  // When the list has no entry for the user, the winnings of his last game stay as they were.
  if (settled_.ownEntry) data_->lastWinnings = settled_.ownWinnings;
  if (settled_.ownWon) tasks->checkGameWinBoardNum(1);
  if (data_->inGame) {
    // The game counts for the task whether it was won or lost; the variant only picks the counter.
    if (variant_.oneWinner) {
      tasks->checkFknnTotalBoardNum(1);
    } else {
      tasks->checkKpqzTotalBoardNum(1);
    }
  }
  // The winner's seat exists only in the data manager of one variant. For the others the cast
  // gives null and the block is skipped.
  if (auto* crazy = dynamic_cast<RQ_FKDNDataManager*>(data_); crazy && settled_.winnerSeat) {
    crazy->winnerSeat = *settled_.winnerSeat;
  }
  // Worked out now because resetGameEndInfo clears inGame before it asks whether the player lost.
  // An onlooker does not count as a loser.
  lost_ = data_->inGame && !settled_.ownWon;
  settling_ = true;
  if (data_->inGame) {
    if (settled_.ownWon) {
      tip_->playGameWinAnim();
      RQ_Sound::playerNiuNiuRQ_Sound(2);
    } else {
      tip_->playGameLoseAnim();
      RQ_Sound::playerNiuNiuRQ_Sound(3);
    }
  }
  // The delays are worked out in one go and each counts from this message, not from the end of the
  // step before. The gold and winner steps are optional; the new balances and the reset are
  // scheduled for every settlement.
  const niuniu::SettlementSteps steps =
      niuniu::settlementSteps(variant_, data_->inGame, settled_.anyLost, settled_.anyWon);
  if (steps.lossGold) later(*steps.lossGold, &RQ_NiuNiuRoomScene::playFloatGoldLossAnim);
  if (steps.winGold) later(*steps.winGold, &RQ_NiuNiuRoomScene::playFloatGoldWinAnim);
  if (steps.winnerAnim) later(*steps.winnerAnim, &RQ_NiuNiuRoomScene::showWinnerAnim);
  later(steps.newMoney, &RQ_NiuNiuRoomScene::updatePlayerInfo);
  later(steps.reset, &RQ_NiuNiuRoomScene::resetGameEndInfo);
}

void RQ_NiuNiuRoomScene::later(float seconds, void (RQ_NiuNiuRoomScene::*step)()) {
  // The step runs as an action of the scene, so stopAllActions in stopGameTimers also drops it
  // when a table rebuild comes in between.
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                     engine::CallFunc::create(engine::Callback<void()>(this, step))));
}

void RQ_NiuNiuRoomScene::playFloatGoldLossAnim() {
  // The flights hold seat ids and are turned into positions when the gold flies.
  for (const auto& [from, to] : settled_.lossFlights) {
    tip_->sendGoldToTargetSeatId(getPosBySeatid(from), getPosBySeatid(to));
  }
}

void RQ_NiuNiuRoomScene::playFloatGoldWinAnim() {
  for (const auto& [from, to] : settled_.winFlights) {
    tip_->sendGoldToTargetSeatId(getPosBySeatid(from), getPosBySeatid(to));
  }
}

void RQ_NiuNiuRoomScene::showWinnerAnim() {
  for (int seat : settled_.winners) tip_->playWinGoldAnim(getPosBySeatid(seat));
}

// Takes each balance as the server states it instead of adding the winnings to the old one, so
// running this twice would not change the money further. The winnings serve the floating number
// and the task alone.
void RQ_NiuNiuRoomScene::updatePlayerInfo() {
  const engine::JsonView counts = engine::JsonView(data_->settlement.tojson())["playercounts"];
  RQ_ZJHModel* m = model();
  for (unsigned i = 0; i < counts.size(); ++i) {
    const engine::JsonView e = counts[static_cast<int>(i)];
    const int seat = e["seatid"].asInt();
    RQ_PlayerModel* record = seatModel(seat);
    // An entry whose seat has no record is passed over, and the remaining ones are still applied.
    if (!record) continue;
    const int pos = getPosBySeatid(seat);
    record->money = e["money"].asInt64();
    record->totalBoard = e["total_board"].asInt();
    record->totalWin = e["total_win"].asInt();
    players_->updateSeatMoneyInfo(pos, record->money);
    tip_->showFloatNumTipView(e["winmoney"].asInt64(), pos);
    info_->hideXiaZhuBeiShuTip(pos);
    if (isMyPlayer(seat)) {
      m->setCommonMoney(record->money);
      // Losses and zero results are not reported to the winnings task.
      if (e["winmoney"].asInt64() > 0) RQ_AchievementModel::getInstance()->checkWinAmtNum(e["winmoney"].asInt64());
    }
  }
}

void RQ_NiuNiuRoomScene::resetGameEndInfo() {
  data_->inGame = false;
  settling_ = false;
  tip_->resetView();
  info_->resetView();
  cards_->resetView();
  players_->resetView();
  // The check waits until the views are reset, and lost_ is cleared after it, so one lost game
  // leads to one check here.
  if (variant_.checksMoneyAfterLoss && lost_) checkMoney();
  lost_ = false;
}

// The table information.

void RQ_NiuNiuRoomScene::stopGameTimers() {
  // These timers work on the candidates, opening order and cards of the old game. Left running,
  // they would go on changing views that the new table information has just rebuilt.
  unschedule(&RQ_NiuNiuRoomScene::updateQiangZhuangState);
  unschedule(&RQ_NiuNiuRoomScene::kaiPaiOneByOne);
  unschedule(&RQ_NiuNiuRoomScene::updateClockProgress);
  unschedule(&RQ_NiuNiuRoomScene::dealBestCardTip);
  stopAllActions();  // the settlement's pending steps
  // resetGameEndInfo would normally clear these two flags, but it may be among the actions just
  // dropped.
  settling_ = false;
  lost_ = false;
}

void RQ_NiuNiuRoomScene::tableInfoLog(const std::string& line) const {
  engine::logf("%s", line.c_str());
  // The engine log gets every line; the file needs both the variant's setting and the debug
  // switch.
  if (variant_.logsTableInfo && RQ_ChannelManager::getInstance()->payDebug) {
    AppInfo::saveFileToLog(kReceivedLog, line + "\n", 0);
  }
}

void RQ_NiuNiuRoomScene::handler_server_tableinfo(engine::JsonView m) {
  RQ_ZJHModel* mm = model();
  // The table as the server sees it now replaces whatever the last game still had under way.
  stopGameTimers();
  tableInfoLog("table info: state " + std::to_string(m["state"].asInt()));
  data_->betDone = false;
  data_->takingPart.clear();
  data_->inGame = false;
  info_->updateTableDiFen(m["baseMoney"].asInt64());
  startAnimPlaying_ = false;
  dealAllowed_ = true;
  cardTapAllowed_ = true;
  info_->hidePinPaiQi();
  players_->resetView();
  tip_->resetView();
  action_->resetView();
  info_->resetView();
  // Starts at 1 because position 0 is the own seat, which stays visible.
  for (int pos = 1; pos < 5; ++pos) players_->hidePlayer(pos);
  action_->hideAllQiangView();
  info_->changeWaitTipState(false);
  // Emptied for every position, so that a seat for which the plan has no cards does not keep those
  // of the last game.
  for (auto& hand : data_->hands) hand.clear();
  cards_->resetView();
  data_->magicexpressioncost = m["magicexpressioncost"].asInt64();
  // send_player_ready_request compares the player's money with this value, unless the variant goes
  // by the venue's minimum.
  tableMinimum_ = m["min_money"].asInt64();
  // Cleared before the test, so a message without the field leaves an empty list and not the old
  // powers.
  data_->cardTypePowers.clear();
  if (m.has("cardtypepowers")) {
    const engine::JsonView powers = m["cardtypepowers"];
    for (unsigned i = 0; i < powers.size(); ++i) data_->cardTypePowers.push_back(powers[static_cast<int>(i)].asInt());
  }

  // The plan needs the own seat and multiple held so far, so it is made before ownSeat is
  // overwritten below.
  const niuniu::RestorePlan plan =
      niuniu::planRestore(variant_, m.value(), mm->uid,
                          {.ownSeat = data_->ownSeat, .ownBetMultiple = ownBetMultiple_, .resync = resyncing_});
  data_->shownum = plan.faceUp;
  // Positions count from this seat, so it must be set before the first getPosBySeatid below;
  // otherwise players and hands would land in the wrong places.
  data_->ownSeat = plan.positionsFrom;
  // Every record is marked as empty first and fillSeat marks the occupied ones again, so a player
  // who left in the meantime does not linger.
  for (auto& [seat, record] : data_->seats) record->seated = false;
  for (const niuniu::RestoredSeat& entry : plan.seats) {
    if (RQ_PlayerModel* record = seatModel(entry.seat)) fillSeat(*record, engine::JsonView(entry.player));
  }
  for (const niuniu::RestoredSeat& entry : plan.seats) {
    showSeat(entry.seat);
    const engine::JsonView player(entry.player);
    tableInfoLog("table info: seat " + std::to_string(entry.seat) + " uid " + std::to_string(player["uid"].asInt()) +
                 " action " + std::to_string(player["action"].asInt()) + " betting " +
                 std::to_string(player["betting"].asInt()));
  }
  // Without a banker in the plan, dealseatid keeps its earlier value and no seat gets the mark.
  if (plan.banker) {
    data_->dealseatid = *plan.banker;
    players_->changePlayerZhuangState(getPosBySeatid(*plan.banker), true);
  }
  // The flag, and not an empty list, decides whether the held multiples are replaced; the grab
  // multiples below follow the same rule.
  if (plan.replacesBetPowers) {
    data_->betPowers = plan.betPowers;
    data_->betStates = plan.betStates;
  }
  if (plan.replacesGrabPowers) {
    data_->grabPowers = plan.grabPowers;
    data_->grabFlags = plan.grabFlags;
  }
  for (const niuniu::RestoredSeat& entry : plan.seats) {
    if (entry.cards) data_->hands[getPosBySeatid(entry.seat)] = *entry.cards;
  }
  // The hands, seats and own type go in before the replay, because its Arrange step may pick the
  // best cards from this data at once.
  data_->takingPart = plan.takingPartSeats;
  if (plan.ownCardType) data_->ownCardType = *plan.ownCardType;
  if (plan.betDone) data_->betDone = true;
  replay(plan);
  // Comes after the replay because the Arrange step writes a game state of its own, and the plan's
  // state has to be the final one.
  changeState(plan.gameState, kRestoreCountdown);
  tableInfoLog("table info: game state " + std::to_string(plan.gameState) + ", own phase " +
               std::to_string(plan.ownPhase) + (plan.waiting ? ", waiting" : ", taking part"));
  if (plan.waiting) {
    info_->changeWaitTipState(true);
    if (plan.askOtherTable) dealSwitchRoomRequest();
    resyncing_ = false;
  } else {
    action_->hideChatFaceBtn();
    data_->inGame = true;
  }
}

void RQ_NiuNiuRoomScene::replay(const niuniu::RestorePlan& plan) {
  for (const niuniu::RestoreStep& step : plan.steps) {
    // The own seat's entry may come before the plan's own phase is known: the arrangement reopens only once the
    // player is known to take part.
    if (step.op == niuniu::RestoreOp::Arrange) {
      // The handler sets inGame only after the replay, but delayToShowClickView returns at once
      // without it. It is therefore set early here, and only for a player who takes part.
      if (plan.takingPart) data_->inGame = true;
      delayToShowClickView();
      continue;
    }
    replayStep(step);
  }
}

// Positions in a step are already view positions, so no seat conversion is done here. The cards
// are placed through the calls without animation.
void RQ_NiuNiuRoomScene::replayStep(const niuniu::RestoreStep& step) {
  using niuniu::RestoreOp;
  const int pos = step.position;
  switch (step.op) {
    case RestoreOp::Deal: cards_->beginFaPaiWithoutAnim(pos, step.value); break;
    case RestoreOp::LastCard: cards_->beginFaLastCardWithoutAnim(pos, step.value); break;
    case RestoreOp::Finish: cards_->finishPinPai(pos); break;
    case RestoreOp::Open: cards_->openCardByPos(pos); break;
    case RestoreOp::TypeAnim: tip_->playCardTypeAnim(pos, step.value); break;
    case RestoreOp::GrabTip: info_->showQiangZhuangTip(pos, step.value); break;
    case RestoreOp::HideGrabTip: info_->hideQiangZhuangTip(pos); break;
    case RestoreOp::BetTip: info_->showXiaZhuBeiShuTip(pos, step.value); break;
    case RestoreOp::ReadyOn: players_->changePlayerReadyState(pos, true); break;
    case RestoreOp::ReadyOff: players_->changePlayerReadyState(pos, false); break;
    case RestoreOp::GrabButtons:
      data_->grabMode = true;
      action_->showQiangZhuangBtn();
      break;
    case RestoreOp::BetButtons:
      data_->grabMode = false;
      action_->showBeiShuBtn();
      break;
    // Unlike ownArranged this leaves the game state alone, since the handler applies the plan's
    // state after the steps.
    case RestoreOp::OwnArranged:
      action_->changeNoNiuBtnState(false);
      action_->changeHasNiuBtnState(false, false);
      action_->hideAllQiangView();
      break;
    // replay handles this step itself and does not pass it on; the case keeps the switch complete.
    case RestoreOp::Arrange: break;
  }
}
