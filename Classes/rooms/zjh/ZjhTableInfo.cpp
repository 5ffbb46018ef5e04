// The table information: the table that the player sits down at, or comes back to, restored as the server
// describes it, with the hand that may be running there.

#include <algorithm>

#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomAction.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"
#include "rooms/zjh/RQ_ZjhRoomTable.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "rooms/zjh/ZjhRoomManager.h"

using namespace zjh;
using engine::JsonView;

namespace {

constexpr int kDefaultCompareRound = 3;
constexpr int kDefaultTurnTime = 19;
// Turn time for the seat that is on turn when a running hand is restored.
constexpr int kRestoredTurnTime = 10;
constexpr int kDefaultMaxRound = 19;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

// The states in which ready marks are restored and the ready button may show.
bool betweenHands(int state) { return state == kStateShowing || state == kStateReady || state == kStateWaiting; }

}  // namespace

// Rebuilds the whole table from one packet, and the order matters. forgetHand wipes the old data
// before readTableInfo fills it; resetTableViews needs the new pot and bet, and hides the other
// seats before restoreSeats shows the taken ones. A packet without a valid own seat changes
// nothing.
void RQ_ZJhRoomScene::handler_server_table_info_uc(JPacket& packet) {
  const JsonView t(packet.tojson());
  const std::optional<int> own = seatOf(t);
  if (!own) return;
  forgetHand();
  readTableInfo(t, *own);
  resetTableViews();
  const JsonView players = t["players"];
  const bool ownInHand = restoreSeats(players);
  if (model()->tableState == kStatePlaying) handStarted_ = true;
  if (model()->venueId == kFriendRoomVenue) applyFriendSettings(t);
  showWaitingState(ownInHand, players.size() > 1);
}

void RQ_ZJhRoomScene::forgetHand() {
  RQ_ZjhRoomDataManager* d = data();
  handStarted_ = false;
  // Taken as over for now; restoreSeats sets it again when the own seat is at a table with a
  // running hand.
  d->handRunning = false;
  d->readyAllowed = true;
  d->queuedReadySeats.clear();
  resetGame();
  initRaise();
  d->reset();
}

void RQ_ZJhRoomScene::readTableInfo(JsonView t, int ownSeat) {
  RQ_ZJHModel* m = model();
  RQ_ZjhRoomDataManager* d = data();
  // The defaults go in first, and the packet then replaces the two round limits if it has them.
  // The turn times are not read from the packet.
  m->cmpRound = kDefaultCompareRound;
  m->waitTime = kDefaultTurnTime;
  m->restoredWaitTime = kRestoredTurnTime;
  d->maxRound = kDefaultMaxRound;
  // Without "cr_flag" the earlier value stays.
  if (t.has("cr_flag")) blindOffer_ = t["cr_flag"].asInt();
  if (t.has("max_round")) d->maxRound = t["max_round"].asInt();
  if (t.has("cmp_round")) m->cmpRound = t["cmp_round"].asInt();
  d->ownSeat = ownSeat;
  m->tableState = t["state"].asInt();
  d->curRound = t["cur_round"].asInt();
  m->seeRound = t["see_round"].asInt();
  // -1 stands for no seat on turn, so restoreSeatInHand starts no timer.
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
  // A negative jackpot means the table shows none, while 0 still counts as shown.
  // handler_server_notify_jiangchi relies on this flag for later updates.
  jackpotShown_ = t["jackpotmoney"].asInt64() >= 0;
  if (m->zjhMode != 0 && !friendRoom) table_->showMenPaiTip(t["men_round"].asInt());
  updateTableLabels();
}

void RQ_ZJhRoomScene::resetTableViews() {
  seats_->changeClientCardMengBanVisible(false, 0);
  seats_->removeAllChip();
  seats_->resetAllCard();
  seats_->resetFamaToReadyModel();
  seats_->stopPlayerTimer();
  // Starts one past the own position, so the own seat stays visible.
  for (int pos = rooms::kOwnPosition + 1; pos < rooms::kTableSeats; ++pos) seats_->hidePlayer(pos);
  table_->resetAllReady();
  action_->changeOperatePannelState(false);
  action_->setGenDaoDiBtnEnable(false, false, false);

  // The pot as chips; the server's table always draws it once more than the index of its single bet's chip.
  const RQ_ZjhRoomDataManager* d = data();
  if (d->pot > 0) {
    const auto& chips = model()->raiseLevels;
    const auto at = std::find(chips.begin(), chips.end(), d->curBet);
    // With levels 100, 200, 500 and a bet of 500, k is 2 and the loop throws three times. A bet
    // that is not among the levels gives k = 0 and one throw.
    const int k = at == chips.end() ? 0 : static_cast<int>(at - chips.begin());
    for (int time = 0; time <= k; ++time) throwChips(kOnTable, d->pot, 1, false);
  }
}

// Fills and shows the listed seats, and restores the cards of those in a running hand. Returns
// true only if a hand runs and the own seat is still betting in it, which decides what
// showWaitingState offers.
bool RQ_ZJhRoomScene::restoreSeats(JsonView players) {
  RQ_ZJHModel* m = model();
  RQ_ZjhRoomDataManager* d = data();
  // Counts the packet's entries, including one that the loop skips for lack of a valid seat.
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
    // Seats that were not ready for this hand hold no cards in it.
    if (record->ready != 1) continue;
    restoreSeatInHand(*seat, *record, p);
    if (isMyPlayer(*seat)) ownInHand = record->betting == 1;
  }
  return ownInHand;
}

// Expects a record that fillSeat has already filled, since the bet, status and seen flag come from
// there. Other seats get their bet, card state and timer; the own seat also gets its card type
// and, if seen, its cards.
void RQ_ZJhRoomScene::restoreSeatInHand(int seat, RQ_PlayerModel& record, JsonView p) {
  const int pos = getPosBySeatid(seat);
  seats_->updateTouZhuInfo(true, pos, record.bet);
  // Folded and lost seats come back marked as the hand marked them.
  if (record.status == kLostCompare) {
    // A lost compare has two looks, depending on whether the player had looked at his cards.
    seats_->changePlayerCardState(true, pos, record.see == 1 ? kLostSeen : kLostUnseen);
  } else if (record.status == kFolded) {
    seats_->changePlayerCardState(true, pos, kFoldedCards);
  } else {
    seats_->changePlayerCardState(true, pos, kDealtCards);
  }
  if (seat == data()->curSeat) seats_->startPlayerTimer(pos, model()->restoredWaitTime);
  if (!isMyPlayer(seat)) return;
  record.cardType = p["card_type"].asInt();
  // Unseen cards stay face down, and fewer than three cards in the packet are not shown at all.
  if (record.see == 1 && p["holes"].size() >= 3) {
    const std::vector<int> holes = cardsOf(p["holes"]);
    for (int c = 0; c < 3; ++c) record.cards[c] = holes[c];
    // Face up as he left them, without the show-down's dim mask: the hand goes on over it.
    seats_->showClientCard(holes[0], holes[1], holes[2], record.cardType);
  }
}

// Copies the friend room's free raise settings into the shared manager. The open flag is
// overwritten each time, but a missing or empty list keeps the quick amounts already there.
void RQ_ZJhRoomScene::applyFriendSettings(JsonView t) {
  ZjhRoomManager* settings = ZjhRoomManager::getInstance();
  settings->freeRaiseOpen = t["open_auto_add"].asInt();
  const JsonView quick = t["add_bets"];
  if (!quick.isArray() || quick.size() == 0) return;
  settings->quickAmounts.clear();
  for (unsigned i = 0; i < quick.size(); ++i) settings->quickAmounts.push_back(quick[static_cast<int>(i)].asInt64());
}

// Picks the tip and buttons that fit the restored table: the turn controls for a player in the
// hand, a waiting tip for one outside it, and the ready round between hands. "company" is true
// when the packet lists more than one player; without it the tip is kMatching.
void RQ_ZJhRoomScene::showWaitingState(bool ownInHand, bool company) {
  const int state = model()->tableState;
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
    // In any other state only the tip shows, without a ready button.
    if (!betweenHands(state)) return;
    // restoreSeats has set ownReady_ if the packet marks the player as ready. If he is not, the
    // button takes the place of the tip shown just above.
    if (ownReady_) {
      markOwnReady();
    } else {
      action_->changeReadyBtnState(true);
      action_->changeTableTipState(false, 0);
    }
  }
}
