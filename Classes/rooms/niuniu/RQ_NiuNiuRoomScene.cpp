/*
 * Runs a NiuNiu table: it builds five views over one shared table model, feeds them from the
 * message pump and turns taps into requests to the server. Two timers drive it, one on each frame
 * for the pump and one each second for the countdown, the clock and the own gold. The views report
 * plain number codes to the callbacks here, which send a request, open a dialog or start the next
 * step. `leaveRoom` ends all of this before the scene is replaced, since the models live on after
 * the room. The crazy variant is a subclass with other constants and its own table model.
 */
#include "rooms/niuniu/RQ_NiuNiuRoomScene.h"

#include <algorithm>
#include <iterator>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/Screens.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/director/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "rooms/common/CardSheet.h"
#include "rooms/common/ChargeRules.h"
#include "rooms/common/SeatEffects.h"
#include "rooms/niuniu/NiuNiuPopUps.h"
#include "rooms/niuniu/NiuNiuProtocol.h"
#include "rooms/niuniu/RQ_NiuNiuAction.h"
#include "rooms/niuniu/RQ_NiuNiuCardType.h"
#include "rooms/niuniu/RQ_NiuNiuCards.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"
#include "rooms/niuniu/RQ_NiuNiuHelp.h"
#include "rooms/niuniu/RQ_NiuNiuInfo.h"
#include "rooms/niuniu/RQ_NiuNiuPlayers.h"
#include "rooms/niuniu/RQ_NiuNiuTip.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "services/loudspeaker/RQ_WorldTalk.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/tasks/RQ_AchievementModel.h"
#include "services/tasks/RQ_TaskLayer.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

namespace {

constexpr int kMarqueeZ = 10;
constexpr int kMarqueeMode = 3;
constexpr int kMarqueeLevel = 11;
constexpr int kTaskZ = 10;
constexpr int kTalkZ = 1000;
constexpr int kOfferClosed = 0;
// Face numbers by button: the third quick button sends face 1.
constexpr int kQuickFaces[] = {3, 4, 1, 7, 0};
// These codes arrive in `actionCallback` together with those of the action panel and the cards, so
// they must not collide with them.
enum MenuCode : int { kSwitchTable = 2, kLeave = 26, kHelp = 27, kSettings = 50 };

// One list for two uses: `firstPictures` names the pictures of these sheets, and `init` loads the
// sheets themselves.
constexpr const char* kSheets[] = {
    "zjh_comm/niuniu_common",    "zjh_comm/game_vip",           "zjh_comm/comm_face",     "nn_room/room_comm",
    "nn_room/nn_dh_dnc_p",       "nn_room/nn_dh_dnc_yxks_p",    "nn_room/nn_dh_dnc_lz",   "nn_room/nn_dh_dnc_lzz",
    "brzjh_room/sscai_cardtype", "brzjh_room/zjh_dh_sscicon_p", "brzjh_room/goldenfall1", "brzjh_room/goldenfall2",
    "brzjh_room/goldenfall3",    "nn_room/n_dh_dnc_zsl_p",
};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

RQ_NiuNiuRoomScene::RQ_NiuNiuRoomScene(const niuniu::RoomVariant& variant, RQ_NiuNiuDataManager* data)
    : variant_(variant), data_(data), pump_(rooms::kNiuNiuPump, *this) {}

RQ_NiuNiuRoomScene::~RQ_NiuNiuRoomScene() = default;

std::vector<std::string> RQ_NiuNiuRoomScene::firstPictures() {
  // The sheet that the cards' pictures are on, the room's largest picture, and then the room's own sheets.
  std::vector<std::string> pictures{rooms::kCardSheet};
  std::ranges::move(kit::sheetPictures(kSheets), std::back_inserter(pictures));
  // Those that the tip view loads as it is made.
  pictures.emplace_back(RQ_NiuNiuTip::kGoldPicture);
  pictures.emplace_back(rooms::kFacesPicture);
  return pictures;
}

engine::Scene* RQ_NiuNiuRoomScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  // When the room cannot be made, the caller still gets a scene, but an empty one.
  if (RQ_NiuNiuRoomScene* room = create()) scene->addChild(room);
  return scene;
}

RQ_NiuNiuRoomScene* RQ_NiuNiuRoomScene::create() {
  auto* room = new RQ_NiuNiuRoomScene(niuniu::kNiuNiu, RQ_NiuNiuDataManager::getInstance());
  // The room goes to the autorelease pool only after `init` succeeds; until then it is deleted
  // directly.
  if (!room->init()) {
    delete room;
    return nullptr;
  }
  room->autorelease();
  return room;
}

engine::Scene* RQ_FKDNRoomScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_FKDNRoomScene* room = create()) scene->addChild(room);
  return scene;
}

RQ_FKDNRoomScene* RQ_FKDNRoomScene::create() { return engine::createWith<RQ_FKDNRoomScene>(); }

RQ_FKDNRoomScene::RQ_FKDNRoomScene() : RQ_NiuNiuRoomScene(niuniu::kCrazyNiuNiu, RQ_FKDNDataManager::getInstance()) {}

// Clears the shared models, then builds the layout, the views and the timers. The views come after
// the table model is emptied, and the timers come last because their steps use all five views
// without checking them.
bool RQ_NiuNiuRoomScene::init() {
  if (!Layer::init()) return false;
  setName(variant_.gtype == niuniu::kCrazyNiuNiu.gtype ? "RQ_FKDNRoomScene" : "RQ_NiuNiuRoomScene");
  dealAllowed_ = true;
  startAnimPlaying_ = false;
  kit::loadSheets(kSheets);
  cardTapAllowed_ = true;
  RQ_ZJHModel* m = model();
  m->inHall = false;
  // The table model outlives the rooms, so whatever the last visit left is cleared before new
  // seats are made.
  data_->init();
  data_->newSeats();
  // From here on the model can pause and resume the reading of messages; `leaveRoom` takes this
  // callback away again.
  m->setRoomSelector(this, &RQ_NiuNiuRoomScene::observerRoomUpdateState);
  data_->ownSeat = 0;
  m->roomHeartTime = 0;
  resyncing_ = false;
  m->inRoom = true;
  m->backgroundInRoom = false;
  setKeypadEnabled(true);
  RQ_Sound::StopBgRQ_Sound();
  RQ_Sound::PlayBgRQ_Sound(kMusic);
  Level::getInstance()->setLevel(0);

  layout_ = engine::LayoutReader::widgetFromFile(kLayout);
  if (!layout_) return false;
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(0, true, true);
  widgets->addWidget(layout_);
  addChild(widgets);

  if (m->labaSwitch == 1) {
    m->marqueeMode = kMarqueeMode;
    if (RQ_Marquee* marquee = RQ_Marquee::create()) {
      const engine::Size win = engine::Director::getInstance()->getWinSize();
      // An anchor at the middle of the top edge, placed at half the window's width and its full
      // height, hangs the marquee from the top of the screen.
      marquee->setAnchorPoint({0.5f, 1});
      marquee->setPosition(win.width / 2, win.height);
      marquee->setSelfHideWhenNoMsg(true);
      marquee->setBgVisible(true);
      marquee->setTouchLevel(kMarqueeLevel);
      marquee->setSelector(this, &RQ_NiuNiuRoomScene::talkCallBack);
      addChild(marquee, kMarqueeZ, kMarqueeTag);
    }
  }

  auto part = [this](const char* name) { return engine::seekWidgetByName(layout_, name); };
  action_ = RQ_NiuNiuAction::create(part("action_root"), data_);
  info_ = RQ_NiuNiuInfo::create(part("info_root"), data_, variant_);
  players_ = RQ_NiuNiuPlayers::create(part("player_root"), data_, variant_);
  cards_ = RQ_NiuNiuCards::create(part("card_root"), data_);
  tip_ = RQ_NiuNiuTip::create(part("tip_root"), data_, variant_);
  // One missing view fails the whole room, which lets the later methods use the five pointers
  // without a check.
  if (!action_ || !info_ || !players_ || !cards_ || !tip_) return false;
  action_->setSelector(this, &RQ_NiuNiuRoomScene::actionCallback);
  info_->setSelector(this, &RQ_NiuNiuRoomScene::infoCallback);
  info_->refreshRoomTypeLabel(m->venueId);
  players_->setSelector(this, &RQ_NiuNiuRoomScene::playerCallback);
  // The cards report to the same callback as the action panel, which tells them apart by their
  // code ranges.
  cards_->setSelector(this, &RQ_NiuNiuRoomScene::actionCallback);
  tip_->setSelector(this, &RQ_NiuNiuRoomScene::tipCallBack);
  // The tip view gets the places of seats and cards once, in order of position, so index 2 in each
  // list belongs to position 2. The players and cards views must exist by now.
  for (int pos = 0; pos < 5; ++pos) {
    tip_->seatPlaces.push_back(players_->getSeatPos(pos));
    tip_->cardPlaces.push_back(cards_->getCardPos(pos));
    tip_->seatBgPlaces.push_back(players_->getSeatBgPos(pos));
  }
  // Without an interval this runs on every frame. It is the one timer that `setPolling` stops and
  // restarts; the timer below keeps its one-second beat.
  schedule(&RQ_NiuNiuRoomScene::updateGame);
  schedule(&RQ_NiuNiuRoomScene::updateUserInfo, 1.0f);
  return true;
}

void RQ_NiuNiuRoomScene::onEnter() {
  registerTouches(-1, false);
  Layer::onEnter();
}

void RQ_NiuNiuRoomScene::onExit() {
  unregisterTouches();
  Layer::onExit();
  setKeypadEnabled(false);
}

// The back key opens the room menu, exactly as the menu button does, and does not leave the table.
void RQ_NiuNiuRoomScene::keyBackClicked() { actionCallback(RQ_NiuNiuAction::kMenu); }

void RQ_NiuNiuRoomScene::updateGame(float) { pump_.frame(); }

void RQ_NiuNiuRoomScene::setPolling(bool polling) {
  // Once the room is left, a late resume from the model cannot start the reading again.
  if (left_) polling = false;
  if (polling) {
    schedule(&RQ_NiuNiuRoomScene::updateGame);
  } else {
    unschedule(&RQ_NiuNiuRoomScene::updateGame);
  }
}

engine::Callback<void(int)> RQ_NiuNiuRoomScene::reconnectAlertResult() {
  return {this, &RQ_NiuNiuRoomScene::alertConnCallback};
}

// 0 pauses the reading and any other value resumes it. The pump is told of the resumption before
// its frames start again.
void RQ_NiuNiuRoomScene::observerRoomUpdateState(int run) {
  if (run == 0) {
    setPolling(false);
    return;
  }
  pump_.readingResumed();
  setPolling(true);
}

void RQ_NiuNiuRoomScene::updateUserInfo(float) {
  players_->updateUser();
  action_->updateBtnState();
  action_->updateShiShiCaiView();
  // The countdown is brought up to date before it is shown. The display call may report that time
  // is up, which leads straight into `infoCallback` within this same pass.
  data_->updateGameCdTime();
  info_->updateGameStateInfo(data_->gameState, data_->countdown);
  info_->updateRoomTime();
}

void RQ_NiuNiuRoomScene::changeState(int state, int seconds) { data_->changeGameStateAndTime(state, seconds); }

void RQ_NiuNiuRoomScene::alert(const std::string& text) {
  core::AlertRequest request;
  request.text = text;
  core::screens().showAlert(request);
}

void RQ_NiuNiuRoomScene::toast(const std::string& text) { MyToast::show(text, 2); }

int RQ_NiuNiuRoomScene::getPosBySeatid(int seat) const { return data_->getPosBySeatid(seat); }
int RQ_NiuNiuRoomScene::getSeatidByPos(int pos) const { return data_->getSeatidByPos(pos); }
bool RQ_NiuNiuRoomScene::isMyPlayer(int seat) const { return data_->isMyPlayer(seat); }
RQ_PlayerModel* RQ_NiuNiuRoomScene::seatModel(int seat) const { return data_->seat(seat); }

int RQ_NiuNiuRoomScene::sexOf(int seat) const {
  const RQ_PlayerModel* record = seatModel(seat);
  // A seat without a record counts as sex 0.
  return record ? record->sex : 0;
}

// The common entry for the action panel, the own cards, the room menu and the back key. Single
// codes are handled by name; the ranges of five buttons or cards are worked out in the default
// branch.
void RQ_NiuNiuRoomScene::actionCallback(int code) {
  // The own cards have their own tap sound, and a card that finishes its flip is no tap at all, so
  // neither gets the click.
  const bool silent = (code >= RQ_NiuNiuCards::kFirstOwnCard && code < RQ_NiuNiuCards::kFirstOwnCard + 5) ||
                      code == RQ_NiuNiuCards::kLastCardFlipped;
  if (!silent) RQ_Sound::playGameEffect(GameEffect::Click, 0);
  switch (code) {
    case RQ_NiuNiuAction::kMenu: niuniu::openRoomMenu(variant_, {this, &RQ_NiuNiuRoomScene::actionCallback}); break;
    case kSwitchTable:
      // The gold is checked here against the venue's minimum, so a player with too little gets the
      // message and no request goes out.
      if (dealSwichNoMoney()) {
        alert("您的金币不足，不能换桌了，快去充值购买中心吧。");
      } else {
        send(request(niuniu::kSwitchTable));
      }
      break;
    case RQ_NiuNiuAction::kCardType: RQ_NiuNiuCardType::start(variant_); break;
    case RQ_NiuNiuAction::kTask: {
      RQ_AchievementModel* tasks = RQ_AchievementModel::getInstance();
      // Opens the second tab when it has the larger count: 2 newcomer tasks against 5 achievements
      // give tab 1, while equal counts give tab 0.
      model()->taskTab = tasks->getNewPlayerTaskNum() < tasks->getAchTaskNum() ? 1 : 0;
      model()->taskSubTab = 0;
      RQ_LotteryDataManager::getInstance()->setParentDialog(nullptr);
      if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        if (RQ_TaskLayer* layer = RQ_TaskLayer::create()) running->addChild(layer, kTaskZ);
      }
      break;
    }
    case RQ_NiuNiuAction::kChat: niuniu::openChatPanel(variant_, this, kTalkZ); break;
    case RQ_NiuNiuAction::kShop: shopCallback(); break;
    case RQ_NiuNiuAction::kReady: send_player_ready_request(); break;
    case RQ_NiuNiuAction::kHasBull: claimBull(); break;
    case RQ_NiuNiuAction::kNoBull: claimNoBull(); break;
    case kLeave:
      // A player in a running game is refused, and anyone else leaves at once.
      if (data_->inGame) {
        alert("您正在游戏中，牌局结束才可以返回大厅~");
      } else {
        exitCallBack(1);
      }
      break;
    case kHelp: RQ_NiuNiuHelp::startHelpInfo(0); break;
    case kSettings: core::screens().openRoomSettings(); break;
    default:
      if (code >= RQ_NiuNiuAction::kFirstMultiple && code < RQ_NiuNiuAction::kFirstMultiple + 5) {
        const std::size_t i = static_cast<std::size_t>(code - RQ_NiuNiuAction::kFirstMultiple);
        // The same five buttons serve both phases but send different things. In grab mode the
        // third button sends its index, 2. In bet mode it sends the multiple itself, so with bet
        // multiples 5, 10 and 15 it sends 15. A bet button beyond the list sends nothing.
        if (data_->grabMode) {
          send_player_qiangzhuang_request(static_cast<int>(i));
        } else if (i < data_->betPowers.size()) {
          send_player_xiazhu_request(data_->betPowers[i]);
        }
      } else if (code >= RQ_NiuNiuAction::kFirstQuickFace && code < RQ_NiuNiuAction::kFirstQuickFace + 5) {
        send(niuniu::faceMessage(variant_, kQuickFaces[code - RQ_NiuNiuAction::kFirstQuickFace]));
      } else if (code >= RQ_NiuNiuCards::kFirstOwnCard && code < RQ_NiuNiuCards::kFirstOwnCard + 5) {
        // `cardTapAllowed_` counts only in a variant with the best-card hint; without the hint the
        // cards always take taps. Either way, cards can be lifted only in state 3.
        const bool tapsOpen = !variant_.bestCardHint || cardTapAllowed_;
        if (data_->gameState == 3 && tapsOpen) {
          RQ_Sound::playGameEffect(GameEffect::CardTap, 0);
          // The card changes first, because the calculator then adds up the current selection.
          cards_->changeCardState(code - RQ_NiuNiuCards::kFirstOwnCard);
          info_->updatePinPaiQi();
        }
      }
      break;
  }
}

// When the time to bet runs out, the first multiple on offer is sent for the player. The reports
// for the end of the grab and ready times, and the calculator's verdicts, have no effect here.
void RQ_NiuNiuRoomScene::infoCallback(int code) {
  if (code != RQ_NiuNiuInfo::kBetTimeUp) return;
  if (!data_->betPowers.empty()) send_player_xiazhu_request(data_->betPowers.front());
  // Ends the betting state locally. Otherwise the next one-second pass would find state 2 or 5
  // with no time left and report again, sending another bet. This happens even when there was no
  // multiple to send.
  data_->gameState = 0;
}

void RQ_NiuNiuRoomScene::playerCallback(int code) {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  // Code 23 gives position 2, which is then turned into a seat id, since the records are kept by
  // seat.
  const int pos = code - RQ_NiuNiuPlayers::kFirstHead;
  if (!niuniu::isPosition(pos)) return;
  const int seat = getSeatidByPos(pos);
  const RQ_PlayerModel* record = seatModel(seat);
  // The own card opens whether or not the seat is marked as taken; another position needs a seated
  // player.
  if (!record || (pos != 0 && !record->seated)) return;
  niuniu::openPlayerCard(variant_, *record, seat, tip_.get());
}

void RQ_NiuNiuRoomScene::tipCallBack(int code) {
  if (code != RQ_NiuNiuTip::kStartAnim) return;
  // The start animation has ended, so both flags return to the values that `init` gives them
  // before the deal goes on.
  startAnimPlaying_ = false;
  dealAllowed_ = true;
  dealCards();
}

void RQ_NiuNiuRoomScene::talkCallBack(int) {
  model()->marqueeTapBlocked = false;
  if (RQ_WorldTalk* talk = RQ_WorldTalk::create()) addChild(talk, 5, kWorldChatTag);
}

void RQ_NiuNiuRoomScene::shopCallback() { RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel); }

// Money.

void RQ_NiuNiuRoomScene::checkMoney() { dealEvent(niuniu::chargeEvent(variant_, model()->venueId)); }

// A fresh snapshot for the charge rules. The gold comes from the own seat's record, and from the
// model only when there is no such record.
rooms::ChargeInputs RQ_NiuNiuRoomScene::chargeInputs() const {
  RQ_ZJHModel* m = model();
  const RQ_PlayerModel* own = seatModel(data_->ownSeat);
  return {.money = own ? own->money : m->money,
          .minimum = tableMinimum_,
          .grantVenue = m->venueId == variant_.grantVenue,
          .brokePayStat = m->brokePayStat,
          .grantsLeft = m->brokeNum};
}

// The hooks hold a plain pointer to this room and do not keep it alive.
rooms::ChargeHooks RQ_NiuNiuRoomScene::chargeHooks() {
  return {.grant =
              [this] {
                // Once the grant is paid the model calls back, and the room asks for its new money.
                model()->checkAddMoney();
                model()->setRoomCallback(this, &RQ_NiuNiuRoomScene::send_request_update_player_money);
              },
          .leave = [this] { exitCallBack(1); },
          .offerEnded = {this, &RQ_NiuNiuRoomScene::chargeCallBack}};
}

void RQ_NiuNiuRoomScene::dealEvent(int event) {
  // The inputs are collected anew on each call, so the rules judge the present gold. A room
  // already left checks nothing.
  if (!left_) rooms::checkCharge(chargeInputs(), event, chargeHooks());
}

// Acts only when the offer was closed. If `offerClosedUnpaid` then returns false, the model is
// marked as broke in the room.
void RQ_NiuNiuRoomScene::chargeCallBack(int code) {
  if (code != kOfferClosed || left_) return;
  if (!rooms::offerClosedUnpaid(chargeInputs(), chargeHooks())) dealGetout();
}

void RQ_NiuNiuRoomScene::dealGetout() { model()->brokeInRoom = 1; }

bool RQ_NiuNiuRoomScene::dealSwichNoMoney() const {
  const RQ_RoomModel* venue = rooms::enteredVenue();
  // When the entered venue is unknown, nothing blocks the switch.
  return venue && model()->money < venue->minMoney;
}

// Leaves only on result 1, and only once: `leaveRoom` sets `left_`, so a second call returns at
// the top. The request to quit goes out before the room is shut down, and the change to the hall
// comes last.
void RQ_NiuNiuRoomScene::exitCallBack(int result) {
  if (result != 1 || left_) return;
  send(request(niuniu::kQuit));
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  model()->leavingRoom = true;
  leaveRoom();
  RQ_ZJHModel::replaceSceneToHall();
}

void RQ_NiuNiuRoomScene::leaveRoom() {
  // A room that is left hears nothing more of the model or of an offer it opened, reads no more, and none of its
  // timers or pending steps touch the table model that the next room shares.
  RQ_ZJHModel* m = model();
  // Empty callbacks replace the room's own, so the model keeps no pointer to a room that is going
  // away.
  m->setRoomSelector(engine::Callback<void(int)>());
  m->setRoomCallback(engine::Callback<void(int)>());
  // Set before the timers stop, because `setPolling`, `dealEvent` and `chargeCallBack` all check
  // it and would otherwise still act on a late call.
  left_ = true;
  setPolling(false);
  // `setPolling` stops only the frame timer; this also ends the one-second pass and any other step
  // still scheduled.
  unscheduleAllCallbacks();
  stopAllActions();
}
