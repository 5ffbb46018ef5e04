// The hand as the server directs it: the table information, game start and the deal, turns, bets, the own look
// and the end of the hand with its timeline.

#include <algorithm>

#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/sound/RQ_Sound.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomAction.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"
#include "rooms/zjh/RQ_ZjhRoomTable.h"
#include "rooms/zjh/RQ_ZjhRoomTip.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "rooms/zjh/ZjhRoomManager.h"
#include "services/tasks/RQ_AchievementModel.h"

using namespace zjh;
using engine::JsonView;

namespace {

constexpr int kRaiseVoice = 0;
constexpr int kAllInVoice = 1;
constexpr int kCompareVoice = 2;
constexpr int kCallVoiceAgain = 4;
constexpr int kFoldVoice = 6;
constexpr int kLookVoice = 8;
constexpr int kCardTurned = 18;
constexpr int kOwnFold = 20;
constexpr const char* kCompareSound = "RQ_Sound/sound_quanya.mp3";

constexpr float kDealSeat = 0.15f;
constexpr float kFirstCard = 0.33f;
constexpr float kCardStep = 0.17f;
constexpr float kCompareAnimation = 2.0f;
constexpr float kCompareMark = 4.0f;
constexpr float kFoldCharge = 1.0f;
constexpr float kLostCompareCharge = 5.5f;
constexpr float kHandEnds = 0.5f;
constexpr float kPotSwept = 1.5f;
constexpr float kWordsFloat = 2.3f;
constexpr float kTableCleared = 4.0f;
constexpr int kDefaultCompareRound = 3;
constexpr int kDefaultTurnTime = 19;
constexpr int kRestoredTurnTime = 10;
constexpr int kDefaultMaxRound = 19;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

bool betweenHands(int state) { return state == kStateShowing || state == kStateReady || state == kStateWaiting; }

/// Each entry of a message's list that names a seat of the table, with its record.
template <class Visit>
void eachSeat(JsonView list, Visit&& visit) {
  for (unsigned i = 0; i < list.size(); ++i) {
    const JsonView entry = list[static_cast<int>(i)];
    const std::optional<int> seat = seatOf(entry);
    RQ_PlayerModel* record = seat ? data()->seat(*seat) : nullptr;
    if (record) visit(*seat, *record, entry);
  }
}

std::vector<int> cardsOf(JsonView list) {
  std::vector<int> cards;
  for (unsigned i = 0; i < 3; ++i) cards.push_back(list[static_cast<int>(i)].asInt());
  return cards;
}

}  // namespace

void RQ_ZJhRoomScene::fillSeat(RQ_PlayerModel& r, JsonView p) {
  r.fillFrom(p);
  r.see = p["see"].asInt();
  r.bet = p["bet"].asInt64();
  r.rmb = p["rmb"].asInt();
  r.matchStake = p["match_stake"].asInt64();
  r.coin = p["coin"].asInt();
  r.roundValues[kComparableFrom] = p["is_forbidden"].asInt();
  r.roundValues[kDouble] = r.roundValues[kDoubleKept] = p["is_double"].asInt();
  r.roundValues[kChange] = p["is_change"].asInt();
  if (p.has("bet_ratio")) r.betRatio = p["bet_ratio"].asInt();
}

void RQ_ZJhRoomScene::showSeat(int seatId) {
  const RQ_PlayerModel* r = data()->seat(seatId);
  if (!r) return;
  seats_->showPlayer(getPosBySeatid(seatId), r->name, r->uid, r->avatar, r->vlevel, r->money, r->sex);
}

void RQ_ZJhRoomScene::throwChips(int pos, int64_t amount, int times, bool sound) {
  // A stake's ratio is 1 or 2 at a real table; a server's larger one still throws the stake a bounded number of times.
  constexpr int kMostThrows = 10;
  std::vector<int64_t> amounts, counts;
  data()->dealBetChouMa(amount, amounts, counts);
  for (int time = 0; time < std::min(times, kMostThrows); ++time) {
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      for (int64_t chip = 0; chip < counts[i]; ++chip) {
        seats_->sendBet(pos, amounts[i], 0);
        if (sound) RQ_Sound::playGameEffect(kChipEffect, 0);
      }
    }
  }
}

void RQ_ZJhRoomScene::markOwnReady() {
  ownReady_ = true;
  model()->tookPart = true;
  action_->changeReadyBtnState(false);
  action_->changeTableTipState(false, 0);
  action_->resetAllBtnState(false);
  action_->changeOperatePannelState(true);
  action_->setGenDaoDiBtnEnable(true, true, false);
  action_->setGenZhuBtnEnable(false);
  action_->setjiaZhuBtnEnable(false);
}

void RQ_ZJhRoomScene::handler_server_table_info_uc(JPacket& packet) {
  const JsonView t(packet.tojson());
  const std::optional<int> own = seatOf(t);
  if (!own) return;
  RQ_ZJHModel* m = model();
  RQ_ZjhRoomDataManager* d = data();
  handStarted_ = false;
  d->handRunning = false;
  d->readyAllowed = true;
  d->queuedReadySeats.clear();
  resetGame();
  initRaise();
  d->reset();

  m->cmpRound = kDefaultCompareRound;
  m->waitTime = kDefaultTurnTime;
  m->restoredWaitTime = kRestoredTurnTime;
  d->maxRound = kDefaultMaxRound;
  if (t.has("cr_flag")) blindOffer_ = t["cr_flag"].asInt();
  if (t.has("max_round")) d->maxRound = t["max_round"].asInt();
  if (t.has("cmp_round")) m->cmpRound = t["cmp_round"].asInt();
  d->ownSeat = *own;
  m->tableState = t["state"].asInt();
  d->curRound = t["cur_round"].asInt();
  m->seeRound = t["see_round"].asInt();
  d->curSeat = seatOf(t, "cur_seat").value_or(-1);
  d->curBet = t["basebet"].asInt64();
  m->totalBet = d->pot = t["total_bet"].asInt64();
  m->matchBaseBet = t["match_base_bet"].asInt();
  m->matchCurRound = t["match_cur_round"].asInt();
  m->matchBoard = t["match_board"].asInt();
  m->championMoney = t["champion_money"].asInt64();
  m->championCoin = t["champion_coin"].asInt();
  m->championRmb = t["champion_rmb"].asInt();
  m->matchState = t["match_state"].asInt() != 0;
  m->chatFlag = t["chatflag"].asInt();
  m->magicExpressionCost = t["magicexpressioncost"].asInt64();

  const bool friendRoom = m->venueId == kFriendRoomVenue;
  if (friendRoom) {
    friendRoomId_ = t["roomid"].asInt();
    table_->showRoomId(friendRoomId_);
    roomOwner_ = t["roomuid"].asInt();
  }
  jackpotShown_ = t["jackpotmoney"].asInt64() >= 0;
  if (m->zjhMode != 0 && !friendRoom) table_->showMenPaiTip(t["men_round"].asInt());
  updateTableLabels();

  seats_->changeClientCardMengBanVisible(false, 0);
  seats_->removeAllChip();
  seats_->resetAllCard();
  seats_->resetFamaToReadyModel();
  seats_->stopPlayerTimer();
  for (int pos = 1; pos < rooms::kTableSeats; ++pos) seats_->hidePlayer(pos);
  table_->resetAllReady();
  action_->changeOperatePannelState(false);
  action_->setGenDaoDiBtnEnable(false, false, false);

  // The pot as chips; the server's table always draws it once more than the index of its single bet's chip.
  if (d->pot > 0) {
    const auto& chips = m->raiseLevels;
    const auto at = std::find(chips.begin(), chips.end(), d->curBet);
    const int k = at == chips.end() ? 0 : static_cast<int>(at - chips.begin());
    for (int time = 0; time <= k; ++time) throwChips(-1, d->pot, 1, false);
  }

  const JsonView players = t["players"];
  m->seatCount = static_cast<int>(players.size());
  const int state = m->tableState;
  bool ownInHand = false;
  for (unsigned i = 0; i < players.size(); ++i) {
    const JsonView p = players[static_cast<int>(i)];
    const std::optional<int> seat = seatOf(p);
    RQ_PlayerModel* record = seat ? d->seat(*seat) : nullptr;
    if (!record) continue;
    const int pos = getPosBySeatid(*seat);
    const bool ready = p["zhunbei"].asInt() == 1;
    if (betweenHands(state) && ready) table_->changePlayerReadyState(pos, true);
    fillSeat(*record, p);
    showSeat(*seat);
    if (isMyPlayer(*seat) && ready) ownReady_ = true;
    if (state != kStatePlaying) continue;
    // A hand runs: his own seat waits for its end, in it or not, before the next ready round shows.
    if (isMyPlayer(*seat)) d->handRunning = true;
    if (record->ready != 1) continue;
    seats_->updateTouZhuInfo(true, pos, record->bet);
    // Folded and lost seats come back marked as the hand marked them.
    if (record->status == kLostCompare) {
      seats_->changePlayerCardState(true, pos, record->see == 1 ? kLostSeen : kLostUnseen);
    } else if (record->status == kFolded) {
      seats_->changePlayerCardState(true, pos, kFoldedCards);
    } else {
      seats_->changePlayerCardState(true, pos, kDealtCards);
    }
    if (*seat == d->curSeat) seats_->startPlayerTimer(pos, m->restoredWaitTime);
    if (isMyPlayer(*seat)) {
      ownInHand = record->betting == 1;
      record->cardType = p["card_type"].asInt();
      if (record->see == 1 && p["holes"].size() >= 3) {
        const std::vector<int> holes = cardsOf(p["holes"]);
        for (int c = 0; c < 3; ++c) record->cards[c] = holes[c];
        // Face up as he left them, without the show-down's dim mask: the hand goes on over it.
        seats_->showClientCard(holes[0], holes[1], holes[2], record->cardType);
      }
    }
  }
  if (state == kStatePlaying) handStarted_ = true;

  if (friendRoom) {
    ZjhRoomManager* settings = ZjhRoomManager::getInstance();
    settings->freeRaiseOpen = t["open_auto_add"].asInt();
    const JsonView quick = t["add_bets"];
    if (quick.isArray() && quick.size() > 0) {
      settings->quickAmounts.clear();
      for (unsigned i = 0; i < quick.size(); ++i)
        settings->quickAmounts.push_back(quick[static_cast<int>(i)].asInt64());
    }
  }

  const bool company = players.size() > 1;
  if (state == kStatePlaying && ownInHand) {
    // He is in the hand: leaving now costs his stake, and the room says so.
    setInHand(true);
    action_->changeTableTipState(false, 0);
    action_->resetAllBtnState(false);
    action_->changeOperatePannelState(true);
    enterTurn();
  } else if (state == kStatePlaying) {
    action_->changeTableTipState(true, company ? RQ_ZjhRoomAction::kWaitNextHand : RQ_ZjhRoomAction::kMatching);
  } else {
    action_->changeTableTipState(true, company ? RQ_ZjhRoomAction::kTapReady : RQ_ZjhRoomAction::kMatching);
    if (betweenHands(state)) {
      if (ownReady_) {
        markOwnReady();
      } else {
        action_->changeReadyBtnState(true);
        action_->changeTableTipState(false, 0);
      }
    }
  }
}

void RQ_ZJhRoomScene::handler_server_game_start_bc(JPacket& packet) {
  const JsonView s(packet.tojson());
  RQ_ZJHModel* m = model();
  RQ_ZjhRoomDataManager* d = data();
  handPending_ = true;
  handStarted_ = true;
  foldedThisHand_ = false;
  d->handRunning = true;
  d->readyAllowed = true;
  d->queuedReadySeats.clear();
  action_->changeTableTipState(false, 0);
  if (ownReady_) {
    setInHand(true);
  } else {
    action_->changeReadyBtnState(false);
  }
  table_->resetAllReady();
  seats_->resetAllCard();
  tip_->resetOperateTip();
  seats_->removeAllChip();

  d->curRound = s["cur_round"].asInt();
  d->curBet = s["cur_bet"].asInt64();
  m->totalBet = d->pot = s["total_bet"].asInt64();
  m->matchBaseBet = s["match_base_bet"].asInt();
  m->matchCurRound = s["match_cur_round"].asInt();
  m->compareFlag = s["compareflag"].asInt();
  if (s.has("waittime")) m->waitTime = s["waittime"].asInt();
  updateTableLabels();
  lastAnte_ = d->curBet;
  if (!dealSwichNoMoney() && ownReady_) action_->resetAllBtnState(false);

  for (auto& [seatId, record] : d->seats) record->prepra();
  eachSeat(s["players"], [this](int seat, RQ_PlayerModel& record, JsonView p) {
    record.money = p["money"].asInt64();
    seats_->updatePlayerMoney(getPosBySeatid(seat), record.money);
  });
  std::vector<int> dealt;
  const JsonView seatIds = s["seatids"];
  for (unsigned i = 0; i < seatIds.size(); ++i) {
    const int seat = seatIds[static_cast<int>(i)].asInt();
    if (!rooms::isTableSeat(seat)) continue;
    dealt.push_back(seat);
    RQ_PlayerModel* record = d->seat(seat);
    const int pos = getPosBySeatid(seat);
    d->ante = d->curBet;
    seats_->sendBet(pos, d->curBet, 0);
    RQ_Sound::playGameEffect(kChipEffect, 0);
    record->ready = 1;
    record->betting = 1;
    record->bet = d->curBet;
    record->see = 0;
    record->status = kPlaying;
    seats_->updateTouZhuInfo(true, pos, record->bet);
  }

  m->matchState = true;
  seats_->showCardDui(static_cast<float>(dealt.size()) * 3 * kDealSeat);
  d->curSeat = -1;
  dealing_ = true;
  float delay = kFirstCard;
  for (int card = 0; card < 3; ++card) {
    for (int seat : dealt) {
      delay += kCardStep;
      seats_->faPaiCard(getPosBySeatid(seat), card, delay);
    }
  }
  allInMode_ = false;
  m->allIn = false;
  chargeOfferOpen_ = false;
}

void RQ_ZJhRoomScene::handler_server_next_bet_bc(JPacket& packet) {
  const JsonView t(packet.tojson());
  const std::optional<int> seat = seatOf(t);
  if (!seat) return;
  seats_->changeChipOverCardZOrder(false);
  allInFlag_ = t["allin_flag"].asInt();
  lookFlag_ = t["see_flag"].asInt();
  compareFlag_ = t["compare_flag"].asInt();
  seats_->stopPlayerTimer();
  data()->curSeat = *seat;
  if (dealing_) return;
  seats_->changeChipOverCardZOrder(true);
  enterTurn();
}

void RQ_ZJhRoomScene::handler_server_bet_succ_bc(JPacket& packet) {
  const JsonView b(packet.tojson());
  const std::optional<int> seat = seatOf(b);
  if (!seat) return;
  RQ_ZJHModel* m = model();
  RQ_ZjhRoomDataManager* d = data();
  RQ_PlayerModel* record = d->seat(*seat);
  const int pos = getPosBySeatid(*seat);
  const int action = b["action"].asInt();
  const bool own = isMyPlayer(*seat);
  const int sex = record->sex;

  seats_->changeChipOverCardZOrder(false);
  if (*seat == d->curSeat) seats_->stopPlayerTimer();
  if (m->venueId == kFriendRoomVenue) action_->hideFreeJiaZhuBtn();
  d->choosingTarget = d->compareUnderWay = false;

  const bool movesMoney =
      action == kCall || action == kRaise || action == kCompare || action == kAllIn || action == kAllInCompare;
  if (movesMoney) {
    d->curRound = b["cur_round"].asInt();
    d->curBet = b["cur_bet"].asInt64();
    m->totalBet = d->pot = b["total_bet"].asInt64();
    record->money = b["money"].asInt64();
    record->bet = b["bet"].asInt64();
    record->matchStake = b["match_stake"].asInt64();
    if (action == kCall || action == kRaise) record->betRatio = b["bet_ratio"].asInt();
    updateTableLabels();
    seats_->updatePlayerMoney(pos, record->money);
    seats_->updateTouZhuInfo(true, pos, record->bet);
  }

  switch (action) {
    case kCall:
      if (own) break;
      throwChips(pos, d->curBet, std::max(record->betRatio, 1), false);
      tip_->showHint(pos, kHintCall);
      m->callCount += 1;
      RQ_Sound::playGameEffect(m->callCount < 3 || m->callCount % 2 == 1 ? kCallVoice : kCallVoiceAgain, sex);
      break;
    case kRaise:
      if (!own) throwChips(pos, d->curBet, std::max(record->betRatio, 1), false);
      tip_->showHint(pos, kHintRaise);
      RQ_Sound::playGameEffect(kRaiseVoice, sex);
      m->callCount = 0;
      break;
    case kCompare:
    case kAllInCompare: {
      const std::optional<int> target = seatOf(b, "target_seatid");
      tip_->showHint(pos, action == kCompare ? kHintCompare : kHintAllIn);
      RQ_Sound::playEffect(kCompareSound);
      throwChips(pos, d->curBet, 2, false);
      if (!target) break;
      RQ_PlayerModel* loser = b["target_status"].asInt() == kLostCompare ? d->seat(*target) : record;
      loser->betting = 0;
      loser->status = kLostCompare;
      compareLoser_ = getPosBySeatid(loser->seatid);
      seats_->showBiPaiAnim(pos, getPosBySeatid(*target), compareLoser_, kCompareAnimation);
      const int marked = compareLoser_;
      after(kCompareMark, [this, marked] { tip_->changeOperateTipState(1, marked, 2); });
      RQ_Sound::playGameEffect(allInMode_ ? kAllInVoice : kCompareVoice, sex);
      m->callCount = 0;
      const bool ownLost = isMyPlayer(loser->seatid);
      if (bettingCount() <= 1 || ownLost) action_->resetAllBtnState(false);
      if (ownLost) dealPay(kLostCompareCharge);
      break;
    }
    case kLook:
      if (own) break;
      d->curRound = b["cur_round"].asInt();
      record->see = 1;
      seats_->showOtherPlayerKanPai(pos);
      seats_->changeCardTypeNewState(true, pos, -1, 0);
      tip_->changeOperateTipState(1, pos, 1);
      tip_->showHint(pos, kHintLook);
      RQ_Sound::playGameEffect(kLookVoice, sex);
      m->callCount = 0;
      break;
    case kFold:
      d->curRound = b["cur_round"].asInt();
      record->betting = 0;
      record->status = kFolded;
      if (own) {
        foldSent_ = true;
        timeoutCallback(-1);
        action_->resetAllBtnState(false);
        RQ_Sound::playGameEffect(kOwnFold, sex);
        countPendingHand();
        foldedThisHand_ = true;
        setInHand(false);
      } else if (bettingCount() <= 1) {
        action_->resetAllBtnState(false);
      }
      seats_->changePlayerCardState(true, pos, kFoldedCards);
      tip_->showHint(pos, kHintFold);
      RQ_Sound::playGameEffect(kFoldVoice, sex);
      m->callCount = 0;
      tip_->changeOperateTipState(1, pos, 0);
      if (pos == 0) dealPay(kFoldCharge);
      break;
    case kAllIn:
      throwChips(pos, d->curBet, 1, false);
      tip_->showHint(pos, kHintAllIn);
      RQ_Sound::playGameEffect(kAllInVoice, sex);
      m->allIn = true;
      allInMode_ = true;
      break;
    default: break;
  }
  syncPlayerInfo();
}

void RQ_ZJhRoomScene::handler_server_bet_succ_uc(JPacket& packet) {
  const JsonView b(packet.tojson());
  if (b["action"].asInt() != kLook) return;
  RQ_PlayerModel* own = ownRecord();
  if (!own || b["holes"].size() < 3) return;
  own->see = 1;
  data()->curRound = b["cur_round"].asInt();
  own->cardType = b["card_type"].asInt();
  const std::vector<int> holes = cardsOf(b["holes"]);
  for (int c = 0; c < 3; ++c) {
    own->cards[c] = holes[c];
    RQ_Sound::playGameEffect(kCardTurned, 0);
  }
  seats_->showClientCard(holes[0], holes[1], holes[2], own->cardType);
  action_->setKanPaiBtnEnable(false);
  tip_->showHint(0, kHintLook);
  RQ_Sound::playGameEffect(kLookVoice, own->sex);
  model()->callCount = 0;
}

void RQ_ZJhRoomScene::handler_server_game_end_bc(JPacket& packet) { endJpacket = packet; }

void RQ_ZJhRoomScene::handler_server_show_card(JPacket& packet) {
  const JsonView s(packet.tojson());
  RQ_ZjhRoomDataManager* d = data();
  timeline_ = 0;
  d->shownPositions.clear();
  d->shownTypes.clear();
  const bool ownShown = model()->zjhRoundActive || foldedThisHand_;
  const JsonView infos = s["cardinfos"];
  for (unsigned i = 0; i < infos.size(); ++i) {
    const JsonView info = infos[static_cast<int>(i)];
    const std::optional<int> seat = seatOf(info);
    if (!seat || info["cards"].size() < 3) continue;
    const int pos = getPosBySeatid(*seat);
    tip_->changeOperateTipState(0, pos, 1);
    if (isMyPlayer(*seat) && !ownShown) continue;
    d->shownPositions.push_back(pos);
    d->shownTypes.push_back(info["cardtype"].asInt());
    const std::vector<int> cards = cardsOf(info["cards"]);
    seats_->showWinCard(pos, cards[0], cards[1], cards[2], info["cardtype"].asInt());
  }
  timeline_ += kHandEnds;
  after(timeline_, [this] { handEnded(); });
  timeline_ += kPotSwept - kHandEnds;
  after(timeline_, [this] {
    const std::optional<int> winner = seatOf(endJpacket.tojson(), "win_seatid");
    if (winner) seats_->sendWinBet(getPosBySeatid(*winner));
  });
  timeline_ += kWordsFloat - kPotSwept;
  after(timeline_, [this] { floatWords(); });
}

void RQ_ZJhRoomScene::handEnded() {
  pump_.setPaused(true);
  foldedThisHand_ = false;
  action_->resetAllBtnState(false);
  seats_->stopPlayerTimer();
  followOn_ = followArmed_ = followActing_ = false;
  const std::optional<int> winner = seatOf(endJpacket.tojson(), "win_seatid");
  if (winner) seats_->showWinEffect(getPosBySeatid(*winner));
  after(kTableCleared, [this] {
    countStatistics();
    resetGame();
  });
}

void RQ_ZJhRoomScene::floatWords() {
  const JsonView end(endJpacket.tojson());
  const std::optional<int> winner = seatOf(end, "win_seatid");
  const int64_t won = end["total_bet"].asInt64();
  if (winner) {
    seats_->showFloatWord(getPosBySeatid(*winner), won);
    if (isMyPlayer(*winner) && won > 0) {
      RQ_AchievementModel::getInstance()->checkWinAmtNum(won);
      RQ_AchievementModel::getInstance()->checkGameWinBoardNum(1);
    }
  }
  eachSeat(end["players"], [this](int seat, RQ_PlayerModel& record, JsonView p) {
    if (record.uid == 0) return;
    record.rmb = p["rmb"].asInt();
    record.money = p["money"].asInt64();
    record.coin = p["coin"].asInt();
    record.matchStake = p["match_stake"].asInt64();
    seats_->updatePlayerMoney(getPosBySeatid(seat), record.money);
  });
  syncPlayerInfo();
}

void RQ_ZJhRoomScene::countStatistics() {
  const JsonView end(endJpacket.tojson());
  RQ_ZJHModel* m = model();
  m->matchBaseBet = end["match_base_bet"].asInt();
  eachSeat(end["players"], [this, m](int seat, RQ_PlayerModel& record, JsonView p) {
    if (record.uid == 0) return;
    if (isMyPlayer(seat)) {
      if (!m->tookPart) return;
      countPendingHand();
    }
    record.totalBoard += 1;
    if (p["win"].asInt() == 1) record.totalWin += 1;
  });
}
