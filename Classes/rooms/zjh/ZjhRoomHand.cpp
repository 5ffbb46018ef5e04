// The hand as the server directs it: game start and the deal, turns, bets, the own look and the end of the hand
// with its timeline.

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

constexpr const char* kCompareSound = "RQ_Sound/sound_quanya.mp3";

constexpr float kDealSeat = 0.15f;
constexpr float kFirstCard = 0.33f;
constexpr float kCardStep = 0.17f;
constexpr float kCompareAnimation = 2.0f;
constexpr float kCompareMark = 4.0f;
constexpr float kFoldCharge = 1.0f;
constexpr float kLostCompareCharge = 5.5f;
// This time and the next two count from the show-cards message. `kTableCleared` counts from the
// hand's end, so the table is reset 0.5 + 4.0 = 4.5 seconds after that message.
constexpr float kHandEnds = 0.5f;
constexpr float kPotSwept = 1.5f;
constexpr float kWordsFloat = 2.3f;
constexpr float kTableCleared = 4.0f;
// A compare throws the single bet twice.
constexpr int kCompareThrows = 2;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

/// Each entry of a message's list that names a seat of the table, with its record.
template <class Visit>
void eachSeat(JsonView list, Visit&& visit) {
  for (unsigned i = 0; i < list.size(); ++i) {
    const JsonView entry = list[static_cast<int>(i)];
    const std::optional<int> seat = seatOf(entry);
    // An entry with a bad seat id or a seat without a record is skipped, so a visitor gets a valid
    // record and need not test it.
    RQ_PlayerModel* record = seat ? data()->seat(*seat) : nullptr;
    if (record) visit(*seat, *record, entry);
  }
}

}  // namespace

// Copies a seat entry of a message into its record. Apart from `bet_ratio`, the fields set here
// are overwritten even when the message lacks their key.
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
  // A missing ratio keeps the old one, because the ratio decides how often a stake is thrown.
  if (p.has("bet_ratio")) r.betRatio = p["bet_ratio"].asInt();
}

void RQ_ZJhRoomScene::showSeat(int seatId) {
  const RQ_PlayerModel* r = data()->seat(seatId);
  if (!r) return;
  seats_->showPlayer(getPosBySeatid(seatId), r->name, r->uid, r->avatar, r->vlevel, r->money, r->sex);
}

// Throws a stake from a position as chips. The amount is split once and the whole split is
// repeated `times` times: if it gives one chip of 2,000 and one of 300, two times make four chips.
// With `sound` on, each chip makes its own sound.
void RQ_ZJhRoomScene::throwChips(int pos, int64_t amount, int times, bool sound) {
  // A stake's ratio is 1 or 2 at a real table; a server's larger one still throws the stake a bounded number of times.
  constexpr int kMostThrows = 10;
  std::vector<int64_t> amounts, counts;
  data()->dealBetChouMa(amount, amounts, counts);
  for (int time = 0; time < std::min(times, kMostThrows); ++time) {
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      for (int64_t chip = 0; chip < counts[i]; ++chip) {
        seats_->sendBet(pos, amounts[i], 0);
        if (sound) RQ_Sound::playGameEffect(GameEffect::Chip, 0);
      }
    }
  }
}

void RQ_ZJhRoomScene::markOwnReady() {
  ownReady_ = true;
  // countStatistics counts a finished hand for the player only when this is set.
  model()->tookPart = true;
  action_->changeReadyBtnState(false);
  action_->changeTableTipState(false, 0);
  action_->resetAllBtnState(false);
  action_->changeOperatePannelState(true);
  action_->setGenDaoDiBtnEnable(true, true, false);
  action_->setGenZhuBtnEnable(false);
  action_->setjiaZhuBtnEnable(false);
}

// The order matters. beginHand clears the old chips and cards, readHandStart sets the bet that the
// antes use, and the records are prepared before takeAntes marks the seats as betting. The deal
// comes after that, since it needs the list of seats that paid.
void RQ_ZJhRoomScene::handler_server_game_start_bc(JPacket& packet) {
  const JsonView s(packet.tojson());
  beginHand();
  readHandStart(s);
  for (auto& [seatId, record] : data()->seats) record->prepra();
  eachSeat(s["players"], [this](int seat, RQ_PlayerModel& record, JsonView p) {
    record.money = p["money"].asInt64();
    seats_->updatePlayerMoney(getPosBySeatid(seat), record.money);
  });
  dealCards(takeAntes(s["seatids"]));
  allInMode_ = false;
  model()->allIn = false;
  chargeOfferOpen_ = false;
}

void RQ_ZJhRoomScene::beginHand() {
  RQ_ZjhRoomDataManager* d = data();
  handPending_ = true;
  handStarted_ = true;
  foldedThisHand_ = false;
  d->handRunning = true;
  d->readyAllowed = true;
  d->queuedReadySeats.clear();
  action_->changeTableTipState(false, 0);
  // A player who was not ready merely loses the ready button and watches this hand.
  if (ownReady_) {
    setInHand(true);
  } else {
    action_->changeReadyBtnState(false);
  }
  table_->resetAllReady();
  seats_->resetAllCard();
  tip_->resetOperateTip();
  seats_->removeAllChip();
}

void RQ_ZJhRoomScene::readHandStart(JsonView s) {
  RQ_ZJHModel* m = model();
  RQ_ZjhRoomDataManager* d = data();
  d->curRound = s["cur_round"].asInt();
  d->curBet = s["cur_bet"].asInt64();
  m->totalBet = d->pot = s["total_bet"].asInt64();
  m->matchBaseBet = s["match_base_bet"].asInt();
  m->matchCurRound = s["match_cur_round"].asInt();
  m->compareFlag = s["compareflag"].asInt();
  if (s.has("waittime")) m->waitTime = s["waittime"].asInt();
  updateTableLabels();
  // The opening bet is the ante; ready() later measures the player's money against it.
  lastAnte_ = d->curBet;
  if (!dealSwichNoMoney() && ownReady_) action_->resetAllBtnState(false);
}

// Takes the ante of each valid seat in the message and returns those seats in the message's order,
// which is also the order of the deal. Here a seat becomes betting, unseen and playing, which the
// turn and compare rules rely on.
std::vector<int> RQ_ZJhRoomScene::takeAntes(JsonView seatIds) {
  RQ_ZjhRoomDataManager* d = data();
  std::vector<int> dealt;
  for (unsigned i = 0; i < seatIds.size(); ++i) {
    const int seat = seatIds[static_cast<int>(i)].asInt();
    if (!rooms::isTableSeat(seat)) continue;
    dealt.push_back(seat);
    RQ_PlayerModel* record = d->seat(seat);
    const int pos = getPosBySeatid(seat);
    d->ante = d->curBet;
    seats_->sendBet(pos, d->curBet, 0);
    RQ_Sound::playGameEffect(GameEffect::Chip, 0);
    record->ready = 1;
    record->betting = 1;
    record->bet = d->curBet;
    record->see = 0;
    record->status = kPlaying;
    seats_->updateTouZhuInfo(true, pos, record->bet);
  }
  return dealt;
}

// Deals one card to every seat before the next round of cards. With three seats the deck shows for
// 3 * 3 * 0.15 = 1.35 seconds, the first card leaves at 0.33 + 0.17 = 0.50 and the ninth at 0.33 +
// 9 * 0.17 = 1.86 seconds.
void RQ_ZJhRoomScene::dealCards(const std::vector<int>& dealt) {
  model()->matchState = true;
  seats_->showCardDui(static_cast<float>(dealt.size()) * kHandCards * kDealSeat);
  // No turn is known yet. Together with `dealing_` this lets the seats view's end-of-deal report
  // tell whether a turn message is waiting.
  data()->curSeat = -1;
  dealing_ = true;
  float delay = kFirstCard;
  for (int card = 0; card < kHandCards; ++card) {
    for (int seat : dealt) {
      delay += kCardStep;
      seats_->faPaiCard(getPosBySeatid(seat), card, delay);
    }
  }
}

// Stores the flags and the seat whose turn it is. During the deal it stops there, and the
// end-of-deal report opens the turn from the stored values.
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

// Every seat's action is reported here, the player's own included. An own call or raise has
// already thrown its chips at the tap, and the cards of an own look come in a separate message, so
// those cases leave the work out for the own seat.
void RQ_ZJhRoomScene::handler_server_bet_succ_bc(JPacket& packet) {
  const JsonView b(packet.tojson());
  const std::optional<int> seat = seatOf(b);
  if (!seat) return;
  RQ_ZjhRoomDataManager* d = data();
  RQ_PlayerModel* record = d->seat(*seat);
  const int pos = getPosBySeatid(*seat);
  const int action = b["action"].asInt();
  const bool own = isMyPlayer(*seat);

  seats_->changeChipOverCardZOrder(false);
  if (*seat == d->curSeat) seats_->stopPlayerTimer();
  if (model()->venueId == kFriendRoomVenue) action_->hideFreeJiaZhuBtn();
  // The server has answered, so the action bar, which zjhRoomActionCallBack blocks during a
  // compare, works again.
  d->choosingTarget = d->compareUnderWay = false;

  const bool movesMoney =
      action == kCall || action == kRaise || action == kCompare || action == kAllIn || action == kAllInCompare;
  // Runs before the switch because the branches throw chips by the new `curBet`. Look and fold
  // read just the round from the message.
  if (movesMoney) takeBetMoney(b, *record, pos, action);
  switch (action) {
    case kCall:
      if (!own) otherCalled(*record, pos);
      break;
    case kRaise: seatRaised(*record, pos, own); break;
    case kCompare:
    case kAllInCompare: seatsCompared(b, *record, pos, action); break;
    case kLook:
      if (!own) otherLooked(b, *record, pos);
      break;
    case kFold: seatFolded(b, *record, pos, own); break;
    case kAllIn: seatWentAllIn(*record, pos); break;
    default: break;
  }
  syncPlayerInfo();
}

void RQ_ZJhRoomScene::takeBetMoney(JsonView b, RQ_PlayerModel& record, int pos, int action) {
  RQ_ZjhRoomDataManager* d = data();
  d->curRound = b["cur_round"].asInt();
  d->curBet = b["cur_bet"].asInt64();
  model()->totalBet = d->pot = b["total_bet"].asInt64();
  record.money = b["money"].asInt64();
  record.bet = b["bet"].asInt64();
  record.matchStake = b["match_stake"].asInt64();
  // The other actions leave the ratio alone, as their throws use a fixed number.
  if (action == kCall || action == kRaise) record.betRatio = b["bet_ratio"].asInt();
  updateTableLabels();
  seats_->updatePlayerMoney(pos, record.money);
  seats_->updateTouZhuInfo(true, pos, record.bet);
}

void RQ_ZJhRoomScene::otherCalled(const RQ_PlayerModel& record, int pos) {
  RQ_ZJHModel* m = model();
  // A ratio of 0 still throws the bet once.
  throwChips(pos, data()->curBet, std::max(record.betRatio, 1), false);
  tip_->showHint(pos, kHintCall);
  m->callCount += 1;
  RQ_Sound::playGameEffect(
      m->callCount < 3 || m->callCount % 2 == 1 ? GameEffect::CallVoice : GameEffect::CallVoiceAgain, record.sex);
}

void RQ_ZJhRoomScene::seatRaised(const RQ_PlayerModel& record, int pos, bool own) {
  if (!own) throwChips(pos, data()->curBet, std::max(record.betRatio, 1), false);
  tip_->showHint(pos, kHintRaise);
  RQ_Sound::playGameEffect(GameEffect::RaiseVoice, record.sex);
  model()->callCount = 0;
}

// Shows a compare and marks its loser. Without a valid target the hint, sound and chips are still
// shown, but no seat is marked as lost.
void RQ_ZJhRoomScene::seatsCompared(JsonView b, RQ_PlayerModel& record, int pos, int action) {
  RQ_ZjhRoomDataManager* d = data();
  const std::optional<int> target = seatOf(b, "target_seatid");
  tip_->showHint(pos, action == kCompare ? kHintCompare : kHintAllIn);
  RQ_Sound::playEffect(kCompareSound);
  throwChips(pos, d->curBet, kCompareThrows, false);
  if (!target) return;
  // One of the two always loses: the target if its status says so, otherwise the seat that asked
  // for the compare.
  RQ_PlayerModel* loser = b["target_status"].asInt() == kLostCompare ? d->seat(*target) : &record;
  loser->betting = 0;
  loser->status = kLostCompare;
  compareLoser_ = getPosBySeatid(loser->seatid);
  seats_->showBiPaiAnim(pos, getPosBySeatid(*target), compareLoser_, kCompareAnimation);
  // The position is copied because a later compare may change `compareLoser_` before the mark
  // appears four seconds on.
  const int marked = compareLoser_;
  after(kCompareMark, [this, marked] { tip_->changeOperateTipState(1, marked, 2); });
  RQ_Sound::playGameEffect(allInMode_ ? GameEffect::AllInVoice : GameEffect::CompareVoice, record.sex);
  model()->callCount = 0;
  const bool ownLost = isMyPlayer(loser->seatid);
  // bettingCount is asked after the loser has stopped betting, so 1 means that this compare
  // decided the hand.
  if (bettingCount() <= 1 || ownLost) action_->resetAllBtnState(false);
  if (ownLost) dealPay(kLostCompareCharge);
}

void RQ_ZJhRoomScene::otherLooked(JsonView b, RQ_PlayerModel& record, int pos) {
  data()->curRound = b["cur_round"].asInt();
  record.see = 1;
  seats_->showOtherPlayerKanPai(pos);
  seats_->changeCardTypeNewState(true, pos, -1, 0);
  tip_->changeOperateTipState(1, pos, 1);
  tip_->showHint(pos, kHintLook);
  RQ_Sound::playGameEffect(GameEffect::LookVoice, record.sex);
  model()->callCount = 0;
}

void RQ_ZJhRoomScene::seatFolded(JsonView b, RQ_PlayerModel& record, int pos, bool own) {
  data()->curRound = b["cur_round"].asInt();
  record.betting = 0;
  record.status = kFolded;
  if (own) {
    // Set here as well as in fold(), so that a fold the player did not tap also blocks later bets.
    foldSent_ = true;
    timeoutCallback(-1);
    action_->resetAllBtnState(false);
    RQ_Sound::playGameEffect(GameEffect::Folded, record.sex);
    countPendingHand();
    // Remembered so that handler_server_show_card still shows the player's own cards at the end of
    // a hand they folded.
    foldedThisHand_ = true;
    setInHand(false);
  } else if (bettingCount() <= 1) {
    action_->resetAllBtnState(false);
  }
  seats_->changePlayerCardState(true, pos, kFoldedCards);
  tip_->showHint(pos, kHintFold);
  RQ_Sound::playGameEffect(GameEffect::FoldVoice, record.sex);
  model()->callCount = 0;
  tip_->changeOperateTipState(1, pos, 0);
  if (pos == rooms::kOwnPosition) dealPay(kFoldCharge);
}

void RQ_ZJhRoomScene::seatWentAllIn(const RQ_PlayerModel& record, int pos) {
  throwChips(pos, data()->curBet, 1, false);
  tip_->showHint(pos, kHintAllIn);
  RQ_Sound::playGameEffect(GameEffect::AllInVoice, record.sex);
  model()->allIn = true;
  // From now until the next game start, allIn() answers with a compare and automatic calls stay
  // off.
  allInMode_ = true;
}

// Shows the player's own cards after a look. Other actions are ignored, as the broadcast covers
// them. With fewer than three cards in the message nothing changes, not even the seen state.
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
    RQ_Sound::playGameEffect(GameEffect::Flop, 0);
  }
  seats_->showClientCard(holes[0], holes[1], holes[2], own->cardType);
  action_->setKanPaiBtnEnable(false);
  tip_->showHint(0, kHintLook);
  RQ_Sound::playGameEffect(GameEffect::LookVoice, own->sex);
  model()->callCount = 0;
}

// The result is just kept. The timed steps that handler_server_show_card starts read the winner,
// the pot and the final money from this packet when they run.
void RQ_ZJhRoomScene::handler_server_game_end_bc(JPacket& packet) { endJpacket = packet; }

// Turns up the cards and starts the end of the hand. `timeline_` holds the time since this
// message: the hand ends at 0.5 seconds, the pot goes to the winner at 1.5 and the amounts float
// up at 2.3.
void RQ_ZJhRoomScene::handler_server_show_card(JPacket& packet) {
  const JsonView s(packet.tojson());
  RQ_ZjhRoomDataManager* d = data();
  timeline_ = 0;
  d->shownPositions.clear();
  d->shownTypes.clear();
  // The player's own cards are shown if they were in the hand or folded it, but not if they merely
  // watched.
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
  // Adds the difference between the two marks, 1.5 - 0.5 = 1.0, because `timeline_` already stands
  // at 0.5.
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
  // Clears all three follow flags, so no call of the finished hand is left armed.
  followOn_ = followArmed_ = followActing_ = false;
  const std::optional<int> winner = seatOf(endJpacket.tojson(), "win_seatid");
  if (winner) seats_->showWinEffect(getPosBySeatid(*winner));
  after(kTableCleared, [this] {
    // The statistics read `tookPart` and the pending flag of the finished hand, so they run before
    // the reset.
    countStatistics();
    resetGame();
  });
}

// Shows the winner's amount and takes over the server's final balances, replacing what the client
// added up during the hand. The win tasks grow when the player is the winner and the amount is
// above 0.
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

// Adds the finished hand to the seats' totals. The player's own seat is left out if they did not
// take part; the other occupied seats in the message are counted regardless.
void RQ_ZJhRoomScene::countStatistics() {
  const JsonView end(endJpacket.tojson());
  RQ_ZJHModel* m = model();
  m->matchBaseBet = end["match_base_bet"].asInt();
  eachSeat(end["players"], [this, m](int seat, RQ_PlayerModel& record, JsonView p) {
    if (record.uid == 0) return;
    if (isMyPlayer(seat)) {
      // Leaves the visitor for this entry; the loop goes on with the next seat.
      if (!m->tookPart) return;
      // Has no effect if an own fold has already counted the hand.
      countPendingHand();
    }
    record.totalBoard += 1;
    if (p["win"].asInt() == 1) record.totalWin += 1;
  });
}
