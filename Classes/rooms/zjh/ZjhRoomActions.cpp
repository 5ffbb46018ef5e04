// What the player does at the table: the action bar's codes, the turn entry that sets its buttons, follow to the
// end, and the free raise.

#include "RQ_Globally/GlobalInstance.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/Screens.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/sound/RQ_Sound.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "rooms/zjh/RQ_FreeJiaZhuLayer.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/RQ_ZjhRoomAction.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"
#include "rooms/zjh/RQ_ZjhRoomRaise.h"
#include "rooms/zjh/RQ_ZjhRoomTip.h"
#include "rooms/zjh/ZjhPopUps.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "rooms/zjh/ZjhRoomManager.h"
#include "rooms/zjh/ZjhTurnRules.h"
#include "services/bank/RQ_BankScene.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/tasks/RQ_TaskLayer.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

using namespace zjh;

namespace {

constexpr float kAutoCallDelay = 0.5f;
constexpr int kFreeRaiseZ = 2;
constexpr const char* kTurnSound = "RQ_Sound/sound_lundaoziji.mp3";
constexpr const char* kBlindModeKey = "ciji_selected";
enum MenuCode : int {
  kLeave = 25,
  kSwitchTableCode = 26,
  kCardTypeFromMenu = 28,
  kBank = 32,
  kSettings = 34,
};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

// Takes a snapshot of the seats for the compare and all-in rules. It holds table positions instead
// of seat ids, so a chosen opponent must go through getSeatidByPos before it is sent. A seat
// counts as in play when it is betting and has a non-zero uid.
std::vector<SeatInPlay> seatsInPlay() {
  std::vector<SeatInPlay> seats;
  RQ_ZjhRoomDataManager* d = data();
  for (const auto& [seatId, record] : d->seats) {
    seats.push_back({d->getPosBySeatid(seatId), record->betting == 1 && record->uid != 0,
                     record->roundValues[kComparableFrom], record->money});
  }
  return seats;
}

/// Opens a dialog over the running scene.
template <class Dialog, class... Place>
void openOverTable(Place... place) {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return;
  if (Dialog* dialog = Dialog::create()) running->addChild(dialog, place...);
}

}  // namespace

// The three common keys are written after the extra ones, so an entry of the same name in `extra`
// is overwritten.
void RQ_ZJhRoomScene::sendBet(int action, Json::Value extra) {
  Json::Value bet = std::move(extra);
  bet["cmd"] = kBet;
  bet["gtype"] = kGameType;
  bet["action"] = action;
  send(bet);
}

// Counts the rounds the player stays blind. -1 sets the count back to 0, as look() does; another
// value adds one round unless the own cards have been seen. A missing own record counts as unseen.
void RQ_ZJhRoomScene::checkNoSeeCard(int n) {
  int& blindRounds = GlobalInstance::getInstance()->blindRounds;
  if (n == -1) {
    blindRounds = 0;
    return;
  }
  const RQ_PlayerModel* own = ownRecord();
  if (!own || own->see != 1) ++blindRounds;
}

// Opens the turn of `curSeat`: it gathers the facts, lets turnButtons decide the bar from them,
// and starts the seat's clock. It runs from the next-turn message, or from the deal's end when
// that message came while cards were still flying.
void RQ_ZJhRoomScene::enterTurn() {
  RQ_ZJHModel* m = model();
  RQ_ZjhRoomDataManager* d = data();
  followActing_ = false;
  // The switch turns itself even when the room ignores the tap, as during a compare: the turn takes what it shows.
  followOn_ = action_->followOn();
  // With one betting seat or none left there is nobody to bet against, so neither the buttons nor
  // a clock are started.
  if (bettingCount() <= 1) return;
  const RQ_PlayerModel* current = d->seat(d->curSeat);
  if (!current || current->uid == 0) return;
  const RQ_PlayerModel* own = ownRecord();
  const bool betting = own && own->betting == 1;
  TurnFacts facts;
  facts.ownTurn = isMyPlayer(d->curSeat);
  facts.betting = betting;
  // Following stops at the last round: with a maximum of 10, round 9 is still called automatically
  // and round 10 is left to the player. After an all-in it stops as well.
  facts.autoCall = followOn_ && d->curRound < d->maxRound && !allInMode_;
  facts.allInMode = allInMode_;
  facts.seen = own && own->see == 1;
  facts.friendRoom = m->venueId == kFriendRoomVenue;
  facts.freeRaiseOpen = ZjhRoomManager::getInstance()->freeRaiseOpen == 1;
  facts.allInFlag = allInFlag_;
  facts.lookFlag = lookFlag_;
  facts.compareFlag = compareFlag_;
  facts.round = d->curRound;
  facts.maxRound = d->maxRound;
  facts.currentBet = d->curBet;
  facts.topChip = m->raiseLevels[4];
  facts.money = own ? own->money : 0;
  if (facts.ownTurn) {
    action_->changeTableTipState(false, 0);
    RQ_Sound::playEffect(kTurnSound);
    // Written anew on each own turn, because timeoutCallback sets it to true.
    ZjhRoomManager::getInstance()->freeRaiseUnusable = !betting;
    if (betting && !allInMode_) {
      // Armed means that this own turn still waits for a bet. The delayed call and a tap on the
      // follow switch both test it, and call, raise, fold and compare clear it, so one turn does
      // not send two calls.
      followArmed_ = true;
      if (facts.autoCall) {
        followActing_ = true;
        // The delay of half a second leaves the player time to turn the switch off, which makes
        // turnFollow cancel the call.
        schedule(&RQ_ZJhRoomScene::listerCallAll, kAutoCallDelay);
      }
    }
  }
  action_->apply(turnButtons(facts));
  const int pos = getPosBySeatid(d->curSeat);
  seats_->showHeGuanGuideAnim(pos);
  seats_->startPlayerTimer(pos, m->waitTime);
}

// The entry for the action bar and the menu, and also for automatic calls, which therefore pass
// the same test and make the same click sound as a tap.
void RQ_ZJhRoomScene::zjhRoomActionCallBack(int code) {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  const RQ_ZjhRoomDataManager* d = data();
  // While a compare target is being chosen or a compare is running, every code is dropped, leaving
  // the table included. The next bet broadcast or the end of the turn clock clears both flags.
  if (d->choosingTarget || d->compareUnderWay) return;
  switch (code) {
    case RQ_ZjhRoomAction::kMenu: keyBackClicked(); break;
    case RQ_ZjhRoomAction::kShop: RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel); break;
    case RQ_ZjhRoomAction::kCardType:
    case kCardTypeFromMenu: core::screens().openCardTypeHelp(); break;
    case RQ_ZjhRoomAction::kChat: zjh::openChatPanel(this); break;
    case RQ_ZjhRoomAction::kReadyCode: ready(); break;
    case RQ_ZjhRoomAction::kFoldCode: fold(); break;
    case RQ_ZjhRoomAction::kLookCode: look(); break;
    case RQ_ZjhRoomAction::kCompareCode: compare(); break;
    case RQ_ZjhRoomAction::kAllInCode: allIn(); break;
    case RQ_ZjhRoomAction::kCallCode: call(); break;
    case RQ_ZjhRoomAction::kRaiseCode: openRaise(); break;
    case RQ_ZjhRoomAction::kFollowCode: turnFollow(); break;
    case kLeave: leave(); break;
    case kSwitchTableCode: switchTable(); break;
    case RQ_ZjhRoomAction::kFreeRaiseCode: openFreeRaise(); break;
    case kBank: openOverTable<RQ_BankScene>(RQ_BankScene::kZ); break;
    case RQ_ZjhRoomAction::kShareCode: share(); break;
    case kSettings:
      RQ_Sound::playGameEffect(GameEffect::Click, 0);
      core::screens().openRoomSettings();
      break;
    case RQ_ZjhRoomAction::kTaskCode:
      RQ_LotteryDataManager::getInstance()->setParentDialog(nullptr);
      openOverTable<RQ_TaskLayer>(RQ_TaskLayer::kZ, RQ_TaskLayer::kTag);
      break;
    default: break;
  }
}

// Takes pointers to the bar's setter methods, so that a caller can name a group of buttons and
// turn them off in one call.
void RQ_ZJhRoomScene::disableButtons(std::initializer_list<void (RQ_ZjhRoomAction::*)(bool)> buttons) {
  for (auto button : buttons) (action_.get()->*button)(false);
}

void RQ_ZJhRoomScene::ready() {
  const RQ_PlayerModel* own = ownRecord();
  const int64_t money = own ? own->money : 0;
  const RQ_RoomModel* venue = enteredVenue();
  // Two floors apply: the venue's minimum, 0 when no venue is known, and the ante of the last
  // hand, unless that is -1. With a minimum of 1,000 and a last ante of 2,000, a player with 1,500
  // passes the first test and fails the second, so no ready message is sent.
  if (money < (venue ? venue->minMoney : 0) || (lastAnte_ != -1 && money < lastAnte_)) {
    dealReadyShort();
    return;
  }
  action_->changeReadyBtnState(false);
  Json::Value ready = request(kReady);
  ready["uid"] = model()->uid;
  send(ready);
}

// A fold may be sent outside the own turn. `foldSent_` is set before the server answers, so that
// look, call, raise and all-in return early from then on.
void RQ_ZJhRoomScene::fold() {
  const bool ownTurn = isMyPlayer(data()->curSeat);
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  followArmed_ = false;
  foldSent_ = true;
  sendBet(kFold);
  // Outside the own turn the running clock belongs to another player and must go on.
  if (ownTurn) seats_->stopPlayerTimer();
  action_->resetAllBtnState(false);
}

// Looking is possible outside the own turn, too. The cards are not shown here: they come with the
// server's answer in handler_server_bet_succ_uc. Looking ends the count of blind rounds, and the
// fold button is left as it is.
void RQ_ZJhRoomScene::look() {
  if (foldSent_) return;
  const bool ownTurn = isMyPlayer(data()->curSeat);
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  sendBet(kLook);
  checkNoSeeCard(-1);
  disableButtons({&RQ_ZjhRoomAction::setGenZhuBtnEnable, &RQ_ZjhRoomAction::setjiaZhuBtnEnable,
                  &RQ_ZjhRoomAction::setBiPaiBtnEnable, &RQ_ZjhRoomAction::setKanPaiBtnEnable,
                  &RQ_ZjhRoomAction::setQuanYaBtnEnable});
  if (ownTurn) seats_->stopPlayerTimer();
}

// Chooses whom to compare with. A single candidate is taken at once; with several, the seats view
// offers them and the tap comes back through zjhRoomCardPlayerCallBack. With no candidate nothing
// is sent. The candidates are table positions.
void RQ_ZJhRoomScene::compare() {
  RQ_ZjhRoomDataManager* d = data();
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  d->compareCandidates = compareCandidates(seatsInPlay(), d->curRound);
  if (d->compareCandidates.size() == 1) {
    compareCallBack(d->compareCandidates.front());
  } else if (d->compareCandidates.size() > 1) {
    seats_->dealChooseCompareCardPlayerZOrder(d->compareCandidates);
  }
}

// Has two meanings. When a seat has already gone all in, the tap answers it with a compare against
// the first opponent; otherwise it opens an all-in of the player's own.
void RQ_ZJhRoomScene::allIn() {
  if (foldSent_) return;
  const RQ_PlayerModel* own = ownRecord();
  const int64_t money = own ? own->money : 0;
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  const std::optional<SeatInPlay> opponent = firstOpponent(seatsInPlay());
  disableButtons({&RQ_ZjhRoomAction::setGenZhuBtnEnable, &RQ_ZjhRoomAction::setjiaZhuBtnEnable,
                  &RQ_ZjhRoomAction::setBiPaiBtnEnable, &RQ_ZjhRoomAction::setQuanYaBtnEnable,
                  &RQ_ZjhRoomAction::setQiPaiBtnEnable});
  if (allInMode_) {
    Json::Value answer(Json::objectValue);
    answer["seatid"] = data()->ownSeat;
    answer["target_seatid"] = opponent ? getSeatidByPos(opponent->position) : 0;
    sendBet(kAllInCompare, answer);
    return;
  }
  // The stake is capped by the poorer side. With 50,000 against an opponent's 30,000, chips for
  // 30,000 are thrown and 15,000 is sent as `allin_bet`.
  const int64_t amount = opponent ? std::min(money, opponent->money) : 0;
  throwChips(rooms::kOwnPosition, amount, 1, true);
  Json::Value allIn(Json::objectValue);
  // The server doubles this amount, so half is sent.
  allIn["allin_bet"] = Json::Int64(amount / 2);
  sendBet(kAllIn, allIn);
}

// Pays the current bet. The chips fly and the buttons go off before the server answers, which is
// why the later broadcast does not throw the player's own chips again.
void RQ_ZJhRoomScene::call() {
  if (foldSent_) return;
  const RQ_ZjhRoomDataManager* d = data();
  const RQ_PlayerModel* own = ownRecord();
  const bool seen = own && own->see == 1;
  const int64_t money = own ? own->money : 0;
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  RQ_Sound::playGameEffect(GameEffect::CallVoice, own ? own->sex : 0);
  if (money < stakeFor(d->curBet, seen)) {
    // Without the money for a call no bet is sent and the clock keeps running; compare and fold
    // are turned on as the ways left to finish the turn.
    dealPassiveNoMoney();
    updateFromBuyMoney(0);
    action_->setBiPaiBtnEnable(true);
    action_->setQiPaiBtnEnable(true);
    return;
  }
  // Disarmed before sending, so that a tap on the follow switch in the same turn cannot send a
  // second call.
  followArmed_ = false;
  // `curBet` is the single bet. What a seen hand pays beyond it shows in the number of throws, not
  // in the amount.
  throwChips(rooms::kOwnPosition, d->curBet, stakeThrows(seen), true);
  sendBet(kCall);
  checkNoSeeCard(0);
  disableButtons({&RQ_ZjhRoomAction::setGenZhuBtnEnable, &RQ_ZjhRoomAction::setjiaZhuBtnEnable,
                  &RQ_ZjhRoomAction::setBiPaiBtnEnable, &RQ_ZjhRoomAction::setQuanYaBtnEnable});
  action_->setKanPaiBtnEnable(lookAfterStake(seen, lookFlag_));
  followActing_ = false;
  seats_->stopPlayerTimer();
}

void RQ_ZJhRoomScene::openRaise() {
  if (foldSent_) return;
  // A pending automatic call must not go out while the player is choosing an amount.
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  const auto& chips = model()->raiseLevels;
  raise_->showRaise(chips[0], chips[1], chips[2], chips[3], chips[4], data()->curBet);
}

// Handles a tap on the follow switch. Turned off before the automatic call has gone out, it hands
// the turn back to the player; turned on during an own turn that still waits for a bet, it calls
// at once instead of waiting for the next turn.
void RQ_ZJhRoomScene::turnFollow() {
  if (foldSent_) return;
  const RQ_ZjhRoomDataManager* d = data();
  const RQ_PlayerModel* own = ownRecord();
  const bool seen = own && own->see == 1;
  const int64_t money = own ? own->money : 0;
  // The bar has turned its switch already; the room follows the switch the player sees.
  const bool wasOn = followOn_;
  followOn_ = action_->followOn();
  // `followActing_` says that the automatic call of this turn was scheduled and has not been sent.
  // The buttons were set for following, so they must be opened again for a choice by hand.
  if (wasOn && followActing_) {
    followActing_ = false;
    action_->setGenZhuBtnEnable(true);
    action_->setQiPaiBtnEnable(true);
    action_->setKanPaiBtnEnable(lookAfterStake(seen, lookFlag_));
    // Compare opens when the money does not cover a call, even if the server's flag is not 1, so
    // that a short player has more than the fold.
    action_->setBiPaiBtnEnable(money < stakeFor(d->curBet, seen) || compareFlag_ == 1);
  }
  if (followArmed_ && followOn_ && d->curRound < d->maxRound) zjhRoomActionCallBack(RQ_ZjhRoomAction::kCallCode);
  // Needed in both directions: a switch turned off drops the waiting call, and one turned on has
  // already called directly above.
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
}

// There are three ways out. During a running hand a player who does not own the friend room is
// asked first. The owner of a friend room whose play has started only sends the quit request, and
// the scene stays open. In the remaining cases the room is left at once, as if the question had
// been confirmed.
void RQ_ZJhRoomScene::leave() {
  RQ_ZJHModel* m = model();
  // exitGame reads this to set the hall's charge offer, so a room left by giveUp alone does not
  // set it.
  leaveChosen_ = true;
  const bool ownFriendRoom = m->venueId == kFriendRoomVenue && m->uid == roomOwner_;
  if (m->zjhRoundActive && !ownFriendRoom) {
    core::AlertRequest alert;
    alert.text = "你正在游戏中，退出下注的金币将不会返还，是否确定退出?";
    alert.onResult = {this, &RQ_ZJhRoomScene::exitCallBack};
    core::screens().showAlert(alert);
  } else if (ownFriendRoom && (m->zjhRoundActive || handStarted_)) {
    sendQuit();
  } else {
    exitCallBack(RQ_AlertBase::kConfirm);
  }
}

void RQ_ZJhRoomScene::openFreeRaise() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (RQ_FreeJiaZhuLayer* dialog = running ? RQ_FreeJiaZhuLayer::create() : nullptr) {
    // The dialog's answer carries no amount in its argument; freeJiaZhuCallback reads it from
    // ZjhRoomManager.
    dialog->setSelector(this, &RQ_ZJhRoomScene::freeJiaZhuCallback);
    running->addChild(dialog, kFreeRaiseZ);
    freeRaise_ = dialog;
  }
}

// Tests in a fixed order: too little money gives a notice even during a hand, and a running hand
// then ends the request silently. A friend room has its own switch command and skips both the
// latch and the mode question.
void RQ_ZJhRoomScene::switchTable() {
  RQ_ZJHModel* m = model();
  if (dealSwichNoMoney()) {
    core::AlertRequest alert;
    alert.text = "您的金币不足，不能换桌了，快去充值购买中心吧。";
    core::screens().showAlert(alert);
    return;
  }
  if (m->zjhRoundActive) return;
  if (m->venueId == kFriendRoomVenue) {
    send(request(kFriendSwitch));
    chargeOfferOpen_ = true;
    return;
  }
  if (!switchAllowed_) return;
  // The latch is closed before the question opens, so further taps can neither send a second
  // request nor open a second question.
  switchAllowed_ = false;
  chargeOfferOpen_ = true;
  // The question comes up when the blind mode is on offer and the player is still in mode 0.
  if (blindOffer_ == 1 && m->zjhMode == 0) {
    core::AlertRequest alert;
    alert.text = "是否换往刺激模式（刺激模式前3轮不能看牌，关闭对话框默认标准场换桌）";
    alert.onResult = {this, &RQ_ZJhRoomScene::blindModeCallback};
    core::screens().showAlert(alert);
    return;
  }
  sendSwitch();
}

// Both answers switch the table. Confirming changes the mode to 1 first; any other result keeps
// the mode as it is.
void RQ_ZJhRoomScene::blindModeCallback(int result) {
  if (result == RQ_AlertBase::kConfirm) model()->zjhMode = 1;
  sendSwitch();
}

void RQ_ZJhRoomScene::sendSwitch() {
  RQ_ZJHModel* m = model();
  Json::Value change = request(kSwitchTable);
  change["ismenpai"] = m->zjhMode;
  send(change);
  auto& store = engine::KeyValueStore::shared();
  // The mode just sent is also stored and copied to `cijiSelected`, so that the request, the store
  // and the model agree.
  store.setInt(kBlindModeKey, m->zjhMode);
  store.flush();
  m->cijiSelected = m->zjhMode;
}

void RQ_ZJhRoomScene::share() {
  RQ_ZJHModel* m = model();
  // The number of the room the player sits in comes first; the model's invitation number serves
  // while that is still 0.
  const int room = friendRoomId_ != 0 ? friendRoomId_ : m->inviteRoomId;
  const std::string link = "http://" + m->webHost + "/Share.php?channel=" + AppInfo::getChannelId() +
                           "&roomtype=inviteRoomId&value=" + std::to_string(room);
  const std::string title = "好友房，房号：" + std::to_string(room);
  const std::string text = m->name + "邀请你参与牌局，赶快加入打牌吧！";
  // The share picture lies with the web pictures of the API host.
  const std::string picture = "http://" + m->webHost + "/webImg/share_icon.png";
  AppInfo::shareDeepLink(link, title, text, picture);
}

// Sends the compare against a table position, which is turned into a seat id here.
// `compareUnderWay` then blocks the action bar until the server's bet broadcast, and following is
// switched off.
void RQ_ZJhRoomScene::compareCallBack(int pos) {
  RQ_ZjhRoomDataManager* d = data();
  followArmed_ = false;
  Json::Value compare(Json::objectValue);
  compare["seatid"] = d->ownSeat;
  compare["target_seatid"] = getSeatidByPos(pos);
  sendBet(kCompare, compare);
  seats_->changeChipOverCardZOrder(false);
  d->compareUnderWay = true;
  followOn_ = false;
  action_->setGenDaoDiBtnEnable(true, true, false);
  seats_->stopPlayerTimer();
}

// Receives the seats view's reports. A tap arrives as 13 plus the position, so 15 means position
// 2. While a target is being chosen, a tap on a candidate starts the compare; a tap on another
// seat opens its player card, unless a compare is running.
void RQ_ZJhRoomScene::zjhRoomCardPlayerCallBack(int code) {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  RQ_ZjhRoomDataManager* d = data();
  if (code >= kSeatTapped && code < kSeatTapped + rooms::kTableSeats) {
    const int pos = code - kSeatTapped;
    if (d->choosingTarget && d->checkContainChooseComparePlayer(pos)) {
      d->choosingTarget = false;
      compareCallBack(pos);
    } else if (!d->compareUnderWay) {
      const int seatId = getSeatidByPos(pos);
      if (const RQ_PlayerModel* record = d->seat(seatId)) zjh::openPlayerCard(*record, seatId, tip_.get());
    }
  } else if (code == kTurnTimedOut) {
    d->choosingTarget = d->compareUnderWay = false;
  } else if (code == kDealt) {
    dealing_ = false;
    // dealCards sets `curSeat` to -1. Another value here means that the turn message arrived
    // during the deal and was held back, so the turn starts now.
    if (d->curSeat != -1) {
      seats_->changeChipOverCardZOrder(true);
      enterTurn();
    }
  }
}

// Raises by an amount of the single bet. The money test uses the stake that amount costs for a
// seen or unseen hand, while `raise_bet` carries the single amount. With too little money no bet
// is sent and the turn stays open.
void RQ_ZJhRoomScene::raiseCallBack(int64_t amount) {
  if (foldSent_) return;
  const RQ_PlayerModel* own = ownRecord();
  const bool seen = own && own->see == 1;
  if ((own ? own->money : 0) < stakeFor(amount, seen)) {
    dealPassiveNoMoney();
    updateFromBuyMoney(0);
    return;
  }
  followArmed_ = false;
  for (int chip = 0; chip < stakeThrows(seen); ++chip) {
    // The amount is thrown as one chip per throw, without the split that throwChips makes.
    seats_->sendBet(rooms::kOwnPosition, amount, 0);
    RQ_Sound::playGameEffect(GameEffect::Chip, 0);
  }
  Json::Value raise(Json::objectValue);
  raise["raise_bet"] = Json::Int64(amount);
  raise["is_autobet"] = 0;
  sendBet(kRaise, raise);
  action_->setGenZhuBtnEnable(false);
  action_->setjiaZhuBtnEnable(false);
  action_->setBiPaiBtnEnable(false);
  if (seen) action_->setKanPaiBtnEnable(false);
  seats_->stopPlayerTimer();
}

// Raises by the amount chosen in the free raise dialog. Unlike raiseCallBack it tests the money
// against the amount itself and throws it once, whether the hand is seen or not; `is_autobet` is 1
// here and 0 there.
void RQ_ZJhRoomScene::freeJiaZhuCallback(int) {
  if (foldSent_) return;
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  const int64_t amount = ZjhRoomManager::getInstance()->chosenAmount;
  const RQ_PlayerModel* own = ownRecord();
  if ((own ? own->money : 0) < amount) {
    dealPassiveNoMoney();
    updateFromBuyMoney(0);
    return;
  }
  followArmed_ = false;
  throwChips(rooms::kOwnPosition, amount, 1, true);
  Json::Value raise(Json::objectValue);
  raise["is_autobet"] = 1;
  raise["raise_bet"] = Json::Int64(amount);
  sendBet(kRaise, raise);
  action_->setGenZhuBtnEnable(false);
  action_->setjiaZhuBtnEnable(false);
  action_->setBiPaiBtnEnable(false);
  action_->setQuanYaBtnEnable(false);
  action_->setKanPaiBtnEnable(lookAfterStake(own && own->see == 1, lookFlag_));
  followActing_ = false;
  seats_->stopPlayerTimer();
}

// Puts away what a turn opened: the raise panel, the raised chips and, in a friend room, the free
// raise button. seatFolded calls it for an own fold as well. The argument is not read.
void RQ_ZJhRoomScene::timeoutCallback(int) {
  raise_->closeRaise();
  seats_->changeChipOverCardZOrder(false);
  if (model()->venueId == kFriendRoomVenue) action_->hideFreeJiaZhuBtn();
  ZjhRoomManager::getInstance()->freeRaiseUnusable = true;
}

void RQ_ZJhRoomScene::listerCallAll(float) {
  // A scheduled method repeats until it is removed, so it removes itself first and runs once per
  // turn.
  unschedule(&RQ_ZJhRoomScene::listerCallAll);
  RQ_ZjhRoomDataManager* d = data();
  // The conditions are tested again because the switch, the armed state or the round may have
  // changed during the delay.
  if (followArmed_ && followOn_ && d->curRound < d->maxRound) zjhRoomActionCallBack(RQ_ZjhRoomAction::kCallCode);
}
