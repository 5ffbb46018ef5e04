/*
 * Builds the scene that the hundred-player games share and turns taps, timers and server messages
 * into requests, dialogs and view updates. A game calls initRoom and then setViews, which must
 * come before the first timer tick or tap, because the code uses the views and dialogs unchecked.
 * From then on updateGame drives the pump frame by frame, and requests are built by request and
 * sent through the same pump. Results from views and dialogs arrive as integer codes that the
 * rules row gives a meaning to. A game end is kept in mEndPacket, since the settlement's timed
 * steps read it later. Leaving goes through exitCallBack, which acts once and ends the polling.
 */
#include "rooms/hundred/HundredRoom.h"

#include <algorithm>
#include <iterator>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_BetWinPlayerTip.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/MyTcpClient.h"
#include "rooms/common/CardSheet.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/hundred/AutoMode.h"
#include "rooms/hundred/HundredDialogs.h"
#include "services/bank/RQ_BankScene.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "services/loudspeaker/RQ_WorldTalk.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/tasks/RQ_AchievementModel.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"
#include "sidegames/lottery/RQ_LotteryDialog.h"

namespace hundred {
namespace {

constexpr int kMarqueeLevel = 11;
constexpr int kBankZ = 11;
constexpr int kWorldChatZ = 5;
constexpr float kUserInfoPeriod = 1.0f;
constexpr float kJackpotPulse = 1.4f;
// observerRoomUpdateState takes any value but this one as leave to read on.
enum RoomNotice : int { kStopReading = 0 };
// A room whose server sends no heartbeat watches for none.
constexpr rooms::PumpRules kUnwatchedPump{.watchesHeartbeat = false, .moreFailureKinds = true};
/// The sheets that every hundred room's effects and chat draw on; each room adds its own.
constexpr const char* kSharedSheets[] = {
    "nn_room/zjh_dh_dn_wenzi",
    "nn_room/douni_wenzi_lizi",
    "zjh_room/hg_dh0",
    "zjh_room/hg_dh1",
    "zjh_comm/zjh_comm",
    "brzjh_room/sscai_cardtype",
    "brzjh_room/zjh_dh_sscicon_p",
    "brzjh_room/goldenfall1",
    "brzjh_room/goldenfall2",
    "brzjh_room/goldenfall3",
    "zjh_talk/comm_face",
};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

void click() { RQ_Sound::playGameEffect(GameEffect::Click, 0); }

}  // namespace

// The rules, the table and the card messages are held by reference and must outlive the room. The
// pump gets the room as its owner and calls back into it to log in, resynchronise or give up. The
// const_cast is there because getRightAvatar takes its JSON by non-const reference.
HundredRoom::HundredRoom(const RoomRules& rules, HundredTable& table, const rooms::CardMessages& card)
    : rules_(rules),
      table_(table),
      seats_(rules,
             [](const Json::Value& player) { return model()->getRightAvatar(const_cast<Json::Value&>(player)); }),
      betMemory_(rules),
      card_(card),
      pump_(rules.watchesHeartbeat ? rooms::kHundredPump : kUnwatchedPump, *this) {}

HundredRoom::~HundredRoom() = default;

// The order is the order of the list: the card sheet, the shared sheets, the room's own, then the
// single pictures. Repeated names are not filtered out.
std::vector<std::string> HundredRoom::firstPictures(std::span<const char* const> sheets,
                                                    std::span<const char* const> pictures) {
  std::vector<std::string> first{rooms::kCardSheet};
  std::ranges::move(kit::sheetPictures(kSharedSheets), std::back_inserter(first));
  std::ranges::move(kit::sheetPictures(sheets), std::back_inserter(first));
  first.insert(first.end(), pictures.begin(), pictures.end());
  return first;
}

// An empty text shows nothing, so a handler can pass on a server string without testing it first.
void HundredRoom::toast(const std::string& text, int seconds) {
  if (!text.empty()) MyToast::show(text, seconds);
}

// False means that the layer or the layout could not be made; the layout-dependent part, timers
// included, is then not reached.
bool HundredRoom::initRoom(const char* name, const char* layoutFile, std::span<const char* const> sheets,
                           std::span<const char* const> pictures, float marqueeY) {
  if (!Layer::init()) return false;
  setName(name);
  std::vector<std::string> first = firstPictures(sheets, pictures);
  std::ranges::move(engine::LayoutReader::pictureFilesBeforeReading(layoutFile), std::back_inserter(first));
  engine::TextureCache::getInstance()->prefetch(first);
  kit::loadSheets(kSharedSheets);
  kit::loadSheets(sheets);
  RQ_ZJHModel* m = model();
  // Marks the user's record as seated from the start; openBankerCard shows the user's own card
  // only for a seated record.
  if (RQ_PlayerModel* own = seats_.record(rules_.ownSeat)) own->seated = true;
  // The model gets the key and the table the plain seat number. The two differ where the rules fix
  // a key: with fixedOwnSeatKey 0 and ownSeat 9, the model holds 0 and the table 9.
  m->ownSeat = ownSeatKey(rules_.ownSeat);
  table_.ownSeat = rules_.ownSeat;
  // The model now holds a callback into this scene; exitCallBack replaces it with an empty one.
  m->setRoomSelector(this, &HundredRoom::observerRoomUpdateState);
  m->isBanker = m->inBankerList = false;
  m->bankerState = 0;
  m->roomHeartTime = 0;
  m->inRoom = m->inHundredRoom = true;
  m->inHall = m->backgroundInRoom = false;
  // A round left half-way on an earlier visit brings no hands into this one.
  keepShowCards(Json::Value(), rules_);

  setKeypadEnabled(true);
  RQ_Sound::StopBgRQ_Sound();
  // onEnter takes its touch priority from this level, so the room counts from 0 again.
  Level::getInstance()->setLevel(0);

  layout_ = engine::LayoutReader::widgetFromFile(layoutFile);
  if (!layout_) return false;
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(0, true, true);
  widgets->addWidget(layout_);
  addChild(widgets);
  // Only a room that has red packets has their widget.
  engine::Widget* packet = cmdOf(rules_, Msg::RedPacket) != 0 ? kit::widget(layout_, "hongbao") : nullptr;
  if (packet) {
    // Hidden and deaf to touches until showHongBao opens it.
    packet->setVisible(false);
    packet->setTouchEnabled(false);
    packet->addTouchEventListener({this, &HundredRoom::touchHongBaoEvent});
  }
  if (m->labaSwitch == 1) {
    m->marqueeMode = rules_.marqueeKind;
    engine::Widget* holder = kit::widget(layout_, "laba");
    if (RQ_Marquee* marquee = RQ_Marquee::create(); marquee && holder) {
      const engine::Size win = engine::Director::getInstance()->getWinSize();
      marquee->setAnchorPoint({0.5f, 1});
      // The point is meant for the window: its middle plus the room's offset, so a width of 1136
      // and an offset of 20 give x = 588. The marquee becomes a child of the holder, hence the
      // conversion to the holder's space.
      marquee->setPosition(holder->convertToNodeSpace({win.width / 2 + rules_.marqueeOffsetX, marqueeY}));
      marquee->setTouchLevel(kMarqueeLevel);
      marquee->setSelector(this, &HundredRoom::talkCallBack);
      holder->addNode(marquee, rules_.marqueeZ, kMarqueeTag);
    }
  }
  // updateGame has no interval and runs every frame; updateUserInfo first runs a second from now
  // and uses the views, which setViews must have handed in by then.
  schedule(&HundredRoom::updateGame);
  schedule(&HundredRoom::updateUserInfo, kUserInfoPeriod);
  return true;
}

// The dialogs become the room's own; the tip node is a borrowed pointer and must stay alive as
// long as player cards can be opened on it.
void HundredRoom::setViews(RoomViews views, std::unique_ptr<RoomDialogs> dialogs, engine::Node* tipNode) {
  views_ = views;
  dialogs_ = std::move(dialogs);
  tipNode_ = tipNode;
}

void HundredRoom::onEnter() {
  registerTouches(-Level::getInstance()->getLevel(), true);
  Layer::onEnter();
}

void HundredRoom::onExit() {
  unregisterTouches();
  setKeypadEnabled(false);
  // Takes the user off the model's banker list, a flag that would otherwise outlast the room.
  model()->inBankerList = false;
  Layer::onExit();
}

void HundredRoom::keyBackClicked() {
  if (rules_.everyBarCodeClicks) return actionCallback(rules_.codes.menu);  // the bar's menu code, click and all
  dialogs_->openMenu({this, &HundredRoom::actionCallBack});
}

int& HundredRoom::autoBetSwitch() { return model()->openAutoBet; }

// The connection.

Json::Value HundredRoom::request(Msg kind) const {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmdOf(rules_, kind);
  message["uid"] = model()->uid;
  // The rules decide for each kind of message whether it names the game.
  if (carriesGameType(rules_, kind)) message["gtype"] = rules_.gameType;
  return message;
}

void HundredRoom::send(const Json::Value& message) { rooms::RoomPump::send(message); }

// The fuller form for login and resync, which must identify the session; the other requests on
// this connection carry the uid without the session key.
Json::Value HundredRoom::sessionRequest(Msg kind) const {
  Json::Value message = request(kind);
  message["vid"] = kOperatorVid;
  message["version"] = model()->versionName;
  message["skey"] = model()->skey;
  return message;
}

// Goes out over MyTcpClient, not over the room's pump, and names the game by loudspeakerGameType,
// which is a separate rule from gameType.
void HundredRoom::sendLoudspeaker(Msg kind) const {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmdOf(rules_, kind);
  message["uid"] = model()->uid;
  message["skey"] = model()->skey;
  message["gtype"] = rules_.loudspeakerGameType;
  JPacket packet;
  packet.tojson() = message;
  packet.end();
  MyTcpClient::getInstance()->send_data(packet.tostring());
}

void HundredRoom::updateGame(float) { pump_.frame(); }

void HundredRoom::loginGame() { send(sessionRequest(Msg::RoomLogin)); }

void HundredRoom::resync() { send(sessionRequest(Msg::Resync)); }

// What the room knew of the bet and the bank may no longer hold after a reconnect. A stale banker
// flag would keep the user from leaving or taking a seat, and a stale bet would bring up the leave
// question.
void HundredRoom::beforeWatchdogReconnect() {
  hasBet_ = false;
  flags_.banker = false;
}

void HundredRoom::setPolling(bool polling) {
  // Once the room is left, a late call to resume must not start the frame timer again; stopping is
  // possible at any time.
  if (polling && !left_) {
    schedule(&HundredRoom::updateGame);
  } else {
    unschedule(&HundredRoom::updateGame);
  }
}

void HundredRoom::observerRoomUpdateState(int run) {
  if (run == kStopReading) {
    setPolling(false);
    return;
  }
  // The pump hears of the pause before its next frame runs, so that it can account for the time
  // without reading.
  pump_.readingResumed();
  setPolling(true);
}

void HundredRoom::noticeExit() { send(request(Msg::LeaveRoom)); }

// Requests.

void HundredRoom::send_request_down_bet(int64_t money, int area) {
  Json::Value message = request(Msg::Bet);
  message["seatid"] = area;
  // The cast names JsonCpp's own 64-bit type; int64_t can be another type of the same width, which
  // would make the choice of constructor ambiguous.
  message["money"] = static_cast<Json::Int64>(money);
  send(message);
}

void HundredRoom::send_request_go_tuhao(int seat) {
  Json::Value sit = request(Msg::Sit);
  sit["seatid"] = seat;
  send(sit);
}

void HundredRoom::send_request_up_banker(int64_t stake) {
  Json::Value apply = request(Msg::ApplyBanker);
  apply["bankermoney"] = static_cast<Json::Int64>(stake);
  send(apply);
}

void HundredRoom::send_request_repeat_xiazhu_bet() { send(request(Msg::RepeatBets)); }
void HundredRoom::send_request_banker_players() { send(request(Msg::AskBankerList)); }
void HundredRoom::send_request_down_banker() { send(request(Msg::LeaveBanker)); }
void HundredRoom::send_reset_banker_account() { send(request(Msg::ResetBankerAccount)); }
void HundredRoom::send_request_reward_info() { send(request(Msg::AskJackpot)); }
void HundredRoom::send_request_trend_info() { send(request(Msg::AskTrend)); }

void HundredRoom::exitCallBack(int flag) {
  // Only a confirmation leaves: an alert's other answers stay.
  if (flag != 1 || left_) return;
  noticeExit();
  RQ_ZJHModel* m = model();
  m->inHundredRoom = false;
  if (rules_.leavingSetsFlag) m->leavingRoom = true;
  // Takes back the callback set by initRoom, so that the model no longer calls into a scene that
  // is being replaced.
  m->setRoomSelector(engine::Callback<void(int)>());
  // Set before setPolling, which from now on refuses to start the timer again.
  left_ = true;
  setPolling(false);
  RQ_ZJHModel::replaceSceneToHall();
}

// Acts on the refusal code alone; other results pass without effect. Polling and the connection
// stop while the alert is up, and authAlertCallback ignores which button was pressed, so either
// answer reloads the first scene.
void HundredRoom::handler_server_jian_quan(engine::JsonView m) {
  constexpr int kLoginRefused = 1;
  if (m["ret"].asInt() != kLoginRefused) return;
  core::AlertRequest alert;
  alert.text = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
  alert.onResult = {this, &HundredRoom::authAlertCallback};
  core::screens().showAlert(alert);
  setPolling(false);
  CCTcpClient::getInstance()->disconnect(0);
}

void HundredRoom::authAlertCallback(int) { core::screens().openFirstScene(); }

void HundredRoom::handler_server_tick_people(engine::JsonView m) {
  constexpr int kOtherDevice = 5;
  if (m["type"].asInt() != kOtherDevice) return;
  toast("账号在另一台设备登录", 2);
  // The 1 stands for a confirmed answer, so the room is left without asking.
  exitCallBack(1);
}

// The views' results.

void HundredRoom::actionCallback(int code) {
  const BarCodes& c = rules_.codes;
  // A code of 0 in the rules means that the room lacks the button. Without the first test, an
  // incoming 0 would match the first missing button and open its dialog.
  auto is = [code](int buttonCode) { return buttonCode != 0 && code == buttonCode; };
  // Some rooms click for every code before it acts, the others for some codes only; never twice.
  bool clicked = false;
  auto sound = [&clicked] {
    if (!clicked) click();
    clicked = true;
  };
  if (rules_.everyBarCodeClicks) sound();
  // Areas are tried before the buttons, so a code that the rules give to an area places a bet and
  // goes no further. A negative result means no area.
  if (const int area = areaOfBarCode(rules_, code); area >= 0) {
    bet(area);
  } else if (is(c.menu)) {
    sound();
    dialogs_->openMenu({this, &HundredRoom::actionCallBack});
  } else if (is(c.applyBank) || is(c.leaveBank)) {
    willAskRoleCallBack();
    sound();
  } else if (is(c.trend)) {
    sound();
    if (chatWindowBlocks()) return;
    // Asked before the window opens; askTrend sends nothing when asksTrend, given the round's
    // flags and whether the trend is held, says no.
    askTrend();
    dialogs_->openTrend({this, &HundredRoom::closeTrendCallBack});
  } else if (is(c.jackpot)) {
    send_request_reward_info();
    // Opens at once on the jackpot information kept last, without waiting for the answer to the
    // request just sent.
    dialogs_->openJackpot(lastJackpotInfo(rules_));
    sound();
  } else if (is(c.resetBankerAccount)) {
    send_reset_banker_account();
  } else if (is(c.betReward)) {
    openBetReward(false);
  } else if (is(c.lottery)) {
    openLottery(0);
  } else if (is(c.chatWindow)) {
    sound();
    dialogs_->openChatPanel(this);
  } else if (is(c.winners)) {
    if (rules_.winnersCodeClicks) sound();
    if (!chatWindowBlocks()) dialogs_->openWinners();
  } else if (is(c.bank)) {
    openBank();
  } else if (is(c.barShop)) {
    buyGold();
  }
}

void HundredRoom::playerCallback(int code) {
  const RoomRules& r = rules_;
  // A chip is chosen in silence: the view may choose one for the user.
  if (code >= r.firstChipCode && code < r.firstChipCode + r.chips) {
    setBetDownMoney(code);
    return;
  }
  click();
  // Seat codes run on from firstSeatCode: with 20 as the first code and 8 seats, codes 20 to 27
  // are seats 0 to 7, and 23 is seat 3.
  if (code >= r.firstSeatCode && code < r.firstSeatCode + r.richSeats) {
    tapRichSeat(code - r.firstSeatCode);
  } else if (code == r.codes.shop) {
    buyGold();
  } else if (code == r.crowdCode && r.crowdOpensChat) {
    click();
    dialogs_->openChatPanel(this);
  } else if (code == r.repeatCode) {
    repeatBet();
  } else if (code == r.bankerHeadCode) {
    openBankerCard();
  }
}

bool HundredRoom::chatWindowBlocks() const { return rules_.chatWindowBlocks && model()->chatWindowOpen; }

// Takes the codes of the menu dialog, whereas actionCallback, which differs by one capital, takes
// those of the bar. menuCodeOf first turns the room's own numbering into the shared menu codes.
void HundredRoom::actionCallBack(int code) {
  if (rules_.followUpsClick) click();
  switch (menuCodeOf(rules_, code)) {
    case kMenuWinners:
      if (rules_.followUpsClick) click();
      if (!chatWindowBlocks()) dialogs_->openWinners();
      break;
    case kMenuLeave:
      // The banker has to stay until the round is over, so this alert has no result callback and
      // closing it changes nothing.
      if (flags_.banker) {
        core::AlertRequest alert;
        alert.text = "您正在上庄中，结束本局之后才可以返回。";
        // Rooms with this rule ask before leaving a running bet. exitCallBack receives the answer
        // itself and leaves on 1; the other rooms leave at once.
        core::screens().showAlert(alert);
      } else if (rules_.confirmLeaveAfterBet && hasBet_) {
        core::AlertRequest alert;
        alert.text = "您正在游戏中，退出系统会按照结果正常结算，是否退出?";
        alert.onResult = {this, &HundredRoom::exitCallBack};
        core::screens().showAlert(alert);
      } else {
        exitCallBack(1);
      }
      break;
    case kMenuHelp: openHelp(Help::Game, rules_.helpPage); break;
    case kMenuBetReward: openBetReward(true); break;
    case kMenuGameHelp: openHelp(Help::Hall); break;
    case kMenuQuickBuy: RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel); break;
    case kMenuBank: openBank(); break;
    default: break;
  }
}

void HundredRoom::openBankerCard() {
  RQ_PlayerModel* own = seats_.record(rules_.ownSeat);
  // A user who holds the bank is shown from the record of the own seat; in other cases the card
  // comes from the banker's seat.
  const bool ownCard = flags_.banker && own && own->seated;
  const int seat = ownCard ? rules_.ownSeat : rules_.bankerSeat;
  if (RQ_PlayerModel* record = seats_.record(seat)) openPlayerCard(*record, seat, tipNode_, card_);
}

// The order of the tests matters: a taken seat shows its player's card and never asks to sit, then
// the bank, the gold and the bet are checked in turn, and the request goes out when none of them
// objects.
void HundredRoom::tapRichSeat(int seat) {
  if (views_.seats->seatTaken(seat)) {
    RQ_PlayerModel* record = seats_.record(seat);
    if (record && record->seated) openPlayerCard(*record, seat, tipNode_, card_);
    return;
  }
  if (flags_.banker) {
    toast("你正在上庄中～", 2);
  } else if (model()->money < richSeatMinimum_) {
    core::AlertRequest alert;
    std::string text = rules_.sitShortOfGold;
    // The rules' sentence may hold one %s for the minimum. Its two characters are replaced by the
    // amount; a sentence without it is shown unchanged.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
      text.replace(at, 2, kit::moneyText(richSeatMinimum_));
    alert.text = text;
    alert.onResult = {this, &HundredRoom::fastBuyCallBack};
    core::screens().showAlert(alert);
  } else if (onRichSeat_ && hasBet_) {
    toast("下注时间不能换座~", 2);
  } else {
    send_request_go_tuhao(seat);
  }
}

void HundredRoom::willAskRoleCallBack() {
  // An open dialog stays the one dialog; the list is asked for again either way and refreshes it.
  dialogs_->openBanker(flags_.running, {this, &HundredRoom::bankerCallBack});
  send_request_banker_players();
}

void HundredRoom::bankerCallBack(int code) {
  enum BankerCode : int { kApply = 0, kLeave = 1, kResetAccount = 3 };
  click();
  RQ_ZJHModel* m = model();
  switch (code) {
    case kApply:
      // Exactly the required gold is enough. applyBankerMoney is the threshold, while the stake
      // sent is the separate bankerMoney.
      if (m->money >= m->applyBankerMoney) {
        send_request_up_banker(m->bankerMoney);
        // Follows the application, so that the list asked for can already contain it.
        send_request_banker_players();
      } else {
        core::AlertRequest alert;
        alert.text = "您的金币不足，上庄需要" + kit::moneyText(m->applyBankerMoney) + "金币！";
        alert.onResult = {this, &HundredRoom::fastBuyCallBack};
        core::screens().showAlert(alert);
      }
      break;
    case kLeave:
      send_request_banker_players();
      send_request_down_banker();
      break;
    case kResetAccount: send_reset_banker_account(); break;
    default: break;
  }
}

void HundredRoom::fastBuyCallBack(int result) {
  if (rules_.followUpsClick) click();
  // Both 0 and 1 go on to the purchase; other results leave the banker dialog open and buy
  // nothing.
  if (result != 0 && result != 1) return;
  dialogs_->closeBanker();
  buyGold();
}

void HundredRoom::buyGold() {
  // A chargeEvent of 0 means that the room has no offer of its own, and the quick buy takes its
  // place.
  if (rules_.chargeEvent != 0) {
    RQ_ChargeManager::getInstance()->execute(rules_.chargeEvent);
  } else {
    RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel);
  }
}

void HundredRoom::talkCallBack(int) {
  model()->worldChatOpen = false;
  if (RQ_WorldTalk* talk = RQ_WorldTalk::create()) addChild(talk, kWorldChatZ, kWorldChatTag);
}

void HundredRoom::updateSeatMoney(int seat, int64_t money) { seats_.setMoney(seat, money); }

void HundredRoom::askTrend() {
  if (asksTrend(flags_, trendHeld())) send_request_trend_info();
}

void HundredRoom::openBank() {
  if (auto* bank = RQ_BankScene::create()) engine::Director::getInstance()->getRunningScene()->addChild(bank, kBankZ);
}

void HundredRoom::openLottery(float) {
  // Until the lottery is logged in the room looks again every frame.
  if (!RQ_LotteryDataManager::getInstance()->connected) {
    schedule(&HundredRoom::openLottery);
    return;
  }
  // Ends the frame-by-frame wait before the window opens; otherwise the next frame would open
  // another one.
  unschedule(&HundredRoom::openLottery);
  RQ_LotteryDialog::openOnRunningScene();
}

// The one-second timer and the automatic mode.

void HundredRoom::updateUserInfo(float dt) {
  views_.chat->updateInfo111(dt);
  views_.tips->updateClock(dt);
  // The game end clears resultShown and finishRound sets it again. A room with
  // seatsRefreshWhileLive therefore leaves its seats alone while a settlement plays, and the
  // others refresh them every second.
  if (!rules_.seatsRefreshWhileLive || flags_.resultShown) views_.seats->updateUser(dt);
  views_.tips->updateCurrTime(dt);
  updateAutoAdInfo();
}

// Runs once a second from updateUserInfo. The decision lies with autoSecond, which gets the saved
// settings, the user's seat and standing and the state of the round; this method carries out the
// step that comes back, which may ask for a message, a toast and a bet together.
void HundredRoom::updateAutoAdInfo() {
  RQ_ZJHModel* m = model();
  const AutoSettings autoSettings = savedAutoSettings();
  const AutoSeat seat{.onRichSeat = onRichSeat_, .vipLevel = m->vlevel, .uid = m->uid, .uidLimit = rules_.autoUidLimit};
  const AutoRound roundNow{.bettingOpen = flags_.bettingOpen,
                           .running = flags_.running,
                           .resultShown = flags_.resultShown,
                           .betPlaced = autoBetPlaced_};
  const AutoStep step = autoSecond(autoSettings, seat, roundNow, autoTick_);
  if (step.sendMessage) {
    Json::Value chat = request(Msg::Chat);
    chat["chatstr"] = autoSettings.message;
    send(chat);
  }
  if (step.toastNoMessage) toast("您还没有设置自动广告发送的消息内容，请先设置", 2);
  if (step.bet) {
    send_request_down_bet(autoSettings.amount, 0);
    // Marked at once, without waiting for the server, so that the next second sees the bet as
    // placed and does not repeat it. closeRound clears the mark.
    autoBetPlaced_ = true;
    betEffect(0, chipAmount_, CoinFrom::Auto);
  }
}

// The round's end.

void HundredRoom::handler_server_game_end(JPacket& packet) {
  // Kept in the member because the steps planned below run seconds later and read it again, long
  // after the packet's handler has returned.
  mEndPacket = packet.tojson();
  const engine::JsonView end(mEndPacket);
  flags_.resultShown = false;
  views_.tips->playBaoZhuangAnim(3);
  views_.seats->showBaozhuang(false);
  // A message without this number leaves the switch as the user had it.
  if (end["openautobet"].isNumber()) autoBetSwitch() = end["openautobet"].asInt();
  for (const auto& step : planSettlement(engine::JsonView(keptShowCards(rules_)), end)) {
    // Each step gets its own sequence, so its time counts from the game end and not from the step
    // before: steps at 1 and 3 run one and three seconds after this message.
    runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(step.at)),
                                       engine::CallFunc::create(step.step)));
  }
}

void HundredRoom::finishRound() {
  views_.tips->removeWinEffect();
  closeRound();
  flags_.resultShown = true;
  // With the bet settled, the user can change rich seats again and leave without being asked.
  hasBet_ = false;
  pump_.rearm();
  views_.tips->playBaoZhuangAnim(3);
  views_.tips->reset();
}

void HundredRoom::closeRound() {
  autoBetPlaced_ = false;
  ++roundsEnded_;
}

void HundredRoom::toastWin(int64_t won) {
  if (won >= 1) MyToast::show("恭喜您获得金币" + std::to_string(won), 2);
}

void HundredRoom::countWin(int64_t won) {
  // Rounds without a gain, where the amount is 0 or negative, are not counted.
  if (won >= 1) RQ_AchievementModel::getInstance()->checkWinAmtNum(won);
}

void HundredRoom::showBestWinPlayer() {
  constexpr int kBestWinnerZ = 2;
  const engine::JsonView best = engine::JsonView(mEndPacket)["winmaxplayerinfo"];
  // A game end that names no winner has no object here, and the tip is left out.
  if (!best.isObject()) return;
  const std::string avatar = model()->getRightAvatar(const_cast<Json::Value&>(best.value()));
  if (auto* tip = engine::createWith<RQ_BetWinPlayerTip>(best["sex"].asInt(), best["name"].asString(),
                                                         best["winmoney"].asInt64(), best["viplevel"].asInt(), avatar,
                                                         best["uid"].asInt())) {
    addChild(tip, kBestWinnerZ);
  }
}

void HundredRoom::showEndBankerStake() {
  const int64_t stake = engine::JsonView(mEndPacket)["bankerinfo"]["hasmoney"].asInt64();
  views_.seats->updateBankerMoney(stake);
  // The model keeps the same figure as the panel, so that both agree after the round.
  model()->bankerStake = stake;
}

void HundredRoom::showEndSeatMoney() {
  const engine::JsonView end(mEndPacket);
  forEach(end["seatbetinfos"], [&](engine::JsonView entry) {
    views_.seats->updateSeatMoneyInfo(entry["seatid"].asInt(), entry["hasmoney"].asInt64());
  });
  // The outer hasmoney is the user's own gold; the field of the same name in the entries above
  // belongs to the seat of that entry.
  setOwnGold(end["hasmoney"].asInt64());
}

void HundredRoom::pulseJackpot() {
  views_.bar->showCaiChiAnim(true);
  // Copied so that the delayed call captures the bar's pointer by value; the bar has to live
  // through the 1.4 seconds.
  RoomBar* bar = views_.bar;
  runAction(
      engine::Sequence::create(engine::DelayTime::create(kJackpotPulse),
                               engine::CallFunc::create(std::function<void()>([bar] { bar->showCaiChiAnim(false); }))));
}

// The zero delay moves the start out of the current call to the next update of the actions. The
// state and the countdown are read at that moment, not now, so the clock starts with what the room
// holds by then.
void HundredRoom::startClockNextFrame() {
  runAction(engine::Sequence::create(
      engine::DelayTime::create(0),
      engine::CallFunc::create(std::function<void()>([this] { views_.tips->startClock(state_all, cd_all); }))));
}

}  // namespace hundred
