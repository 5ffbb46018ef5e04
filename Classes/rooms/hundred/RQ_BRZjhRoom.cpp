#include "rooms/hundred/RQ_BRZjhRoom.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/MyTcpClient.h"
#include "rooms/hundred/BullCommands.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillCard.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "services/bank/RQ_BankScene.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "services/loudspeaker/RQ_WorldTalk.h"
#include "services/pay/RQ_FastBuy.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"
#include "sidegames/lottery/RQ_LotteryDialog.h"

using namespace hundred::bull;

namespace {

constexpr int kClickEffect = 40;
constexpr int kQuickBuyLevel = 50;
constexpr int kMarqueeZ = 1;
constexpr int kMarqueeKind = 3;
constexpr int kDialogZ = 1000;
constexpr int kBankZ = 11;
constexpr float kUserInfoPeriod = 1.0f;
constexpr int kAutoUidLimit = 999'999'999;
constexpr float kRock = 10;
constexpr float kRockTime = 0.1f;
enum RoomNotice : int { kStopReading = 0 };
enum MenuCode : int {
  kBetRewardCode = 11,
  kLotteryCode = 12,
  kWinnersCode = 18,
  kLeaveCode = 22,
  kHelpCode = 24,
  kGameHelpCode = 25,
  kWinnersBarCode = 27,
  kQuickBuyCode = 28,
  kBankCode = 30,
};

constexpr const char* kSheets[] = {
    "zjh_comm/niuniu_common",
    "zjh_comm/game_vip",
    "nn_room/room_comm",
    "brzjh_room/nn_dh_brdn_P",
    "brzjh_room/nn_dh_brc_dn_lz",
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
    "brzjh_room/brzjh_room_p",
};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_AllKillRoomInfo* info() { return RQ_AllKillRoomInfo::getInstance(); }

void toast(const std::string& text, int seconds) {
  if (!text.empty()) MyToast::show(text, seconds);
}

}  // namespace

RQ_BRZjhRoom::RQ_BRZjhRoom()
    : pump_(rooms::kHundredPump, *this),
      seats_(hundred::kBull,
             [](const Json::Value& player) { return model()->getRightAvatar(const_cast<Json::Value&>(player)); }),
      betMemory_(hundred::kBull) {}

RQ_BRZjhRoom::~RQ_BRZjhRoom() = default;

engine::Scene* RQ_BRZjhRoom::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_BRZjhRoom* room = create()) scene->addChild(room);
  return scene;
}

RQ_BRZjhRoom* RQ_BRZjhRoom::create() { return engine::createWith<RQ_BRZjhRoom>(); }

bool RQ_BRZjhRoom::init() {
  if (!Layer::init()) return false;
  setName("RQ_BRZjhRoom");
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : kSheets) {
    frames->addSpriteFramesWithFile(std::string(sheet) + ".plist", std::string(sheet) + ".png");
  }
  RQ_ZJHModel* m = model();
  if (RQ_PlayerModel* own = seats_.record(hundred::kBull.ownSeat)) own->seated = true;
  m->ownSeat = hundred::kBull.ownSeat;
  m->setRoomSelector(this, &RQ_BRZjhRoom::observerRoomUpdateState);
  m->speakerMinMoney = 100000;
  m->isBanker = m->inBankerList = false;
  m->bankerState = 0;
  m->roomHeartTime = 0;
  m->inRoom = m->inHundredRoom = true;
  m->inHall = false;
  autoSettings_ = {.on = m->autoChatMode == 1,
                   .interval = m->autoChatInterval,
                   .message = m->autoAdText,
                   .messageSet = m->autoAdTextSet,
                   .amount = m->autoChatAmount};
  info()->init();
  // A round left half-way on an earlier visit brings no hands into this one.
  hundred::keepShowCards(Json::Value());

  setKeypadEnabled(true);
  RQ_Sound::StopBgRQ_Sound();
  Level::getInstance()->setLevel(0);

  layout_ = engine::LayoutReader::widgetFromFile(kLayout);
  if (!layout_) return false;
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(0, true, true);
  widgets->addWidget(layout_);
  addChild(widgets);
  auto child = [this](const char* name) { return kit::widget(layout_, name); };
  action_ = RQ_AllKillAction::create(child("action"));
  players_ = RQ_AllKillPlayers::create(child("player"));
  cards_ = RQ_AllKillCard::create(child("card"));
  tip_ = RQ_AllKillTip::create(child("tip"));
  chat_ = RQ_AllKillChat::create(child("chat"));
  if (!action_ || !players_ || !cards_ || !tip_ || !chat_) return false;
  action_->setSelector({this, &RQ_BRZjhRoom::actionCallback});
  players_->setSelector({this, &RQ_BRZjhRoom::playerCallback});
  for (int seat = 0; seat < RQ_AllKillPlayers::kRichSeats; ++seat) players_->resetTuhaoSeat(seat);
  players_->updateClientInfo();
  for (int seat = 0; seat < RQ_AllKillTip::kSeats; ++seat) {
    tip_->seatPoints[static_cast<std::size_t>(seat)] = players_->getSeatPos(seat);
  }
  for (int a = 0; a < RQ_AllKillTip::kAreas; ++a) tip_->areaPoints[static_cast<std::size_t>(a)] = action_->getBetPos(a);
  tip_->jackpotPoint = action_->getRewardPos();
  if (engine::Widget* packet = child("hongbao")) {
    packet->setVisible(false);
    packet->setTouchEnabled(false);
    packet->addTouchEventListener({this, &RQ_BRZjhRoom::tapRedPacket});
  }

  if (m->labaSwitch == 1) {
    m->marqueeMode = kMarqueeKind;
    engine::Widget* holder = child("laba");
    if (RQ_Marquee* marquee = RQ_Marquee::create(); marquee && holder) {
      const engine::Size win = engine::Director::getInstance()->getWinSize();
      marquee->setAnchorPoint({0.5f, 1});
      marquee->setPosition(holder->convertToNodeSpace({win.width / 2 - 150, 595}));
      marquee->setSelector(this, &RQ_BRZjhRoom::talkCallBack);
      holder->addNode(marquee, kMarqueeZ, kMarqueeTag);
    }
  }
  schedule(&RQ_BRZjhRoom::updateGame);
  schedule(&RQ_BRZjhRoom::updateUserInfo, kUserInfoPeriod);
  return true;
}

void RQ_BRZjhRoom::onEnter() {
  registerTouches(-Level::getInstance()->getLevel(), true);
  Layer::onEnter();
}

void RQ_BRZjhRoom::onExit() {
  unregisterTouches();
  setKeypadEnabled(false);
  model()->inBankerList = false;
  Layer::onExit();
}

void RQ_BRZjhRoom::keyBackClicked() { hundred::openRoomMenu({this, &RQ_BRZjhRoom::actionCallBack}); }

// The connection.

Json::Value RQ_BRZjhRoom::request(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  message["uid"] = model()->uid;
  message["gtype"] = hundred::kBull.gameType;
  return message;
}

void RQ_BRZjhRoom::send(const Json::Value& message) { rooms::RoomPump::send(message); }

Json::Value RQ_BRZjhRoom::sessionRequest(int cmd) const {
  Json::Value message = request(cmd);
  message["vid"] = kRoomVid;
  message["version"] = model()->versionName;
  message["skey"] = model()->skey;
  return message;
}

void RQ_BRZjhRoom::sendOnLoudspeaker(int cmd) {
  Json::Value message = request(cmd);
  message["skey"] = model()->skey;
  JPacket packet;
  packet.tojson() = message;
  packet.end();
  MyTcpClient::getInstance()->send_data(packet.tostring());
}

void RQ_BRZjhRoom::updateGame(float) { pump_.frame(); }

void RQ_BRZjhRoom::loginGame() { send(sessionRequest(kRoomLogin)); }

void RQ_BRZjhRoom::resync() { send(sessionRequest(kResync)); }

void RQ_BRZjhRoom::beforeWatchdogReconnect() {
  hasBet_ = false;
  flags_.banker = false;
}

void RQ_BRZjhRoom::setPolling(bool polling) {
  if (polling && !left_) {
    schedule(&RQ_BRZjhRoom::updateGame);
  } else {
    unschedule(&RQ_BRZjhRoom::updateGame);
  }
}

void RQ_BRZjhRoom::observerRoomUpdateState(int run) {
  if (run == kStopReading) {
    setPolling(false);
    return;
  }
  pump_.readingResumed();
  setPolling(true);
}

void RQ_BRZjhRoom::exitCallBack(int flag) {
  if (flag == 0 || left_) return;
  send(request(kLeaveRoom));
  RQ_ZJHModel* m = model();
  m->inHundredRoom = false;
  m->leavingRoom = true;
  m->setRoomSelector(engine::Callback<void(int)>());
  left_ = true;
  setPolling(false);
  RQ_ZJHModel::replaceSceneToHall();
}

void RQ_BRZjhRoom::onLoginReply(engine::JsonView m) {
  if (m["ret"].asInt() != kLoginRefused) return;
  core::AlertRequest alert;
  alert.text = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
  alert.onResult = {this, &RQ_BRZjhRoom::authAlertCallback};
  core::screens().showAlert(alert);
  setPolling(false);
  CCTcpClient::getInstance()->disconnect(0);
}

void RQ_BRZjhRoom::authAlertCallback(int) { core::screens().openFirstScene(); }

// The views' results.

void RQ_BRZjhRoom::actionCallback(int code) {
  switch (code) {
    case RQ_AllKillAction::kMenu:
      RQ_Sound::playGameEffect(kClickEffect, 0);
      hundred::openRoomMenu({this, &RQ_BRZjhRoom::actionCallBack});
      break;
    case RQ_AllKillAction::kApply:
    case RQ_AllKillAction::kLeaveBank:
      openBankerDialog();
      RQ_Sound::playGameEffect(kClickEffect, 0);
      break;
    case RQ_AllKillAction::kTrend:
      RQ_Sound::playGameEffect(kClickEffect, 0);
      askTrend();
      if (RQ_AllKillTrend* dialog = RQ_AllKillTrend::showTrend()) {
        dialog->setResultCallback({this, &RQ_BRZjhRoom::closeTrendCallBack});
      }
      break;
    case RQ_AllKillAction::kJackpot:
      send(request(kAskJackpot));
      RQ_AllKillReward::start(hundred::lastJackpotInfo());
      RQ_Sound::playGameEffect(kClickEffect, 0);
      break;
    case kBetRewardCode: openBetReward(); break;
    case kLotteryCode: openLottery(0); break;
    case kWinnersBarCode: RQ_WinMoneyRank::start(); break;
    case kBankCode:
      if (auto* bank = RQ_BankScene::create())
        engine::Director::getInstance()->getRunningScene()->addChild(bank, kBankZ);
      break;
    default:
      if (code >= RQ_AllKillAction::kFirstArea && code < RQ_AllKillAction::kFirstArea + RQ_AllKillAction::kAreas) {
        bet(code - RQ_AllKillAction::kFirstArea);
      }
      break;
  }
}

void RQ_BRZjhRoom::actionCallBack(int code) {
  RQ_Sound::playGameEffect(kClickEffect, 0);
  switch (code) {
    case kWinnersCode:
      RQ_Sound::playGameEffect(kClickEffect, 0);
      RQ_WinMoneyRank::start();
      break;
    case kLeaveCode:
      if (flags_.banker) {
        core::AlertRequest alert;
        alert.text = "您正在上庄中，结束本局之后才可以返回。";
        core::screens().showAlert(alert);
      } else {
        exitCallBack(1);
      }
      break;
    case kHelpCode: hundred::openHelp(hundred::Help::Game); break;
    case kBetRewardCode: openBetReward(); break;
    case kGameHelpCode: hundred::openHelp(hundred::Help::Hall); break;
    case kQuickBuyCode: RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel, 0); break;
    case kBankCode:
      if (auto* bank = RQ_BankScene::create())
        engine::Director::getInstance()->getRunningScene()->addChild(bank, kBankZ);
      break;
    default: break;
  }
}

void RQ_BRZjhRoom::playerCallback(int code) {
  const bool chip = code >= RQ_AllKillPlayers::kFirstChipCode && code < RQ_AllKillPlayers::kRepeatCode;
  if (!chip) RQ_Sound::playGameEffect(kClickEffect, 0);
  if (chip) {
    setBetDownMoney(code);
    return;
  }
  if (code >= RQ_AllKillPlayers::kFirstSeatCode && code < RQ_AllKillPlayers::kCrowdCode) {
    tapRichSeat(code - RQ_AllKillPlayers::kFirstSeatCode);
    return;
  }
  switch (code) {
    case 7: RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel, 0); break;
    case RQ_AllKillPlayers::kCrowdCode:
      RQ_Sound::playGameEffect(kClickEffect, 0);
      hundred::openChatPanel(this);
      break;
    case RQ_AllKillPlayers::kRepeatCode: repeatBet(); break;
    case RQ_AllKillPlayers::kBankerHeadCode: {
      RQ_PlayerModel* own = seats_.record(hundred::kBull.ownSeat);
      const bool ownCard = flags_.banker && own && own->seated;
      const int seat = ownCard ? hundred::kBull.ownSeat : hundred::kBull.bankerSeat;
      if (RQ_PlayerModel* record = seats_.record(seat)) hundred::openPlayerCard(*record, seat, tip_.get());
      break;
    }
    default: break;
  }
}

void RQ_BRZjhRoom::tapRichSeat(int seat) {
  if (players_->seatTaken(seat)) {
    RQ_PlayerModel* record = seats_.record(seat);
    if (record && record->seated) hundred::openPlayerCard(*record, seat, tip_.get());
    return;
  }
  if (flags_.banker) {
    toast("你正在上庄中～", 2);
  } else if (model()->money < richSeatMinimum_) {
    core::AlertRequest alert;
    alert.text = "坐下需要金币大于" + kit::moneyText(richSeatMinimum_) + "，您的金币不足。您要充值购买金币吗？";
    alert.onResult = {this, &RQ_BRZjhRoom::fastBuyCallBack};
    core::screens().showAlert(alert);
  } else if (seats_.onRichSeat() && hasBet_) {
    toast("下注时间不能换座~", 2);
  } else {
    Json::Value sit = request(kSit);
    sit["seatid"] = seat;
    send(sit);
  }
}

void RQ_BRZjhRoom::openBankerDialog() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running || running->getChildByTag(kBankerDialogTag)) return;
  if (RQ_AllKillBanker* dialog = RQ_AllKillBanker::create()) {
    dialog->setTag(kBankerDialogTag);
    dialog->setNowGameState(flags_.running);
    dialog->setResultCallback({this, &RQ_BRZjhRoom::bankerCallBack});
    running->addChild(dialog, kDialogZ);
  }
  send(request(kAskBankerList));
}

void RQ_BRZjhRoom::bankerCallBack(int code) {
  RQ_Sound::playGameEffect(kClickEffect, 0);
  RQ_ZJHModel* m = model();
  switch (code) {
    case RQ_AllKillBanker::kApply:
      if (m->money >= m->applyBankerMoney) {
        Json::Value apply = request(kApplyBanker);
        apply["bankermoney"] = static_cast<Json::Int64>(m->bankerMoney);
        send(apply);
        send(request(kAskBankerList));
      } else {
        core::AlertRequest alert;
        alert.text = "您的金币不足，上庄需要" + kit::moneyText(m->applyBankerMoney) + "金币！";
        alert.onResult = {this, &RQ_BRZjhRoom::fastBuyCallBack};
        core::screens().showAlert(alert);
      }
      break;
    case RQ_AllKillBanker::kLeave:
      send(request(kAskBankerList));
      send(request(kLeaveBanker));
      break;
    case RQ_AllKillBanker::kResetAccount: send(request(kResetBankerAccount)); break;
    default: break;
  }
}

void RQ_BRZjhRoom::fastBuyCallBack(int result) {
  RQ_Sound::playGameEffect(kClickEffect, 0);
  if (result != 0 && result != 1) return;
  if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
    if (auto* dialog = dynamic_cast<RQ_AllKillBanker*>(running->getChildByTag(kBankerDialogTag))) dialog->removeSelf();
  }
  RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel, 0);
}

void RQ_BRZjhRoom::talkCallBack(int) {
  model()->worldChatOpen = false;
  if (RQ_WorldTalk* talk = RQ_WorldTalk::create()) addChild(talk, 5, kWorldChatTag);
}

void RQ_BRZjhRoom::closeTrendCallBack(int) {}

void RQ_BRZjhRoom::updateSeatMoney(int seat, int64_t money) { seats_.setMoney(seat, money); }

void RQ_BRZjhRoom::askTrend() {
  if (hundred::asksTrend(flags_, !info()->getAllKillTrend().empty())) send(request(kAskTrend));
}

// Betting.

void RQ_BRZjhRoom::setBetDownMoney(int code) {
  const int index = code - RQ_AllKillPlayers::kFirstChipCode;
  if (index >= 0 && index < static_cast<int>(chipTable_.size()))
    chipAmount_ = chipTable_[static_cast<std::size_t>(index)];
  selectedChip_ = code;
}

void RQ_BRZjhRoom::bet(int area) {
  const hundred::AreaTap tap = hundred::tapArea(flags_, model()->money, players_->getMinmoney());
  if (tap == hundred::AreaTap::RestToast) {
    toast("休息时间不能下注~", 2);
    return;
  }
  if (tap == hundred::AreaTap::Ignored) return;
  lastBetArea_ = area;
  Json::Value message = request(kBet);
  message["seatid"] = area;
  message["money"] = static_cast<Json::Int64>(chipAmount_);
  send(message);
  betEffect(area, chipAmount_);
}

void RQ_BRZjhRoom::betEffect(int area, int64_t amount) {
  if (model()->money < players_->getMinmoney()) {
    toast("当前金币不足~", 2);
    return;
  }
  const int seat = seats_.ownSeat();
  tip_->showSendCoinEffect(seat, area, amount, selectedChip_, true);
  players_->jumpWhenSendBet(seat);
}

void RQ_BRZjhRoom::repeatBet() {
  if (!flags_.running || flags_.banker) return;
  RQ_Sound::playGameEffect(kClickEffect, 0);
  betEffect(lastBetArea_, chipAmount_);
  send(request(kRepeatBets));
  model()->openAutoBet = 0;
  players_->showReselectBetFlag(false);
}

void RQ_BRZjhRoom::openLottery(float) {
  // Until the lottery is logged in the room looks again every frame.
  if (!RQ_LotteryDataManager::getInstance()->connected) {
    schedule(&RQ_BRZjhRoom::openLottery);
    return;
  }
  unschedule(&RQ_BRZjhRoom::openLottery);
  RQ_LotteryDialog::openOnRunningScene();
}

void RQ_BRZjhRoom::openBetReward() {
  RQ_ZJHModel* m = model();
  if (m->jackpotRequestPending) return;
  Loading::startLoading1AndBg("", true);
  m->jackpotRequestPending = true;
  CCHttpAgent::getInstance()->doGetBetRewardInfo();
  rewardPolling_ = true;
  schedule(&RQ_BRZjhRoom::observerRewardServerInfo);
}

void RQ_BRZjhRoom::observerRewardServerInfo(float) {
  CCHttpPacket* reply = CCHttpAgent::getInstance()->packetOf(requests::kBetRewardInfo.code);
  if (!reply || reply->status == CCHttpPacket::kWaiting) return;
  Loading::stopLoading1();
  unschedule(&RQ_BRZjhRoom::observerRewardServerInfo);
  rewardPolling_ = false;
  model()->jackpotRequestPending = false;
  if (reply->status != CCHttpPacket::kParsed) return;
  if (reply->respValue["ret"].asInt() == 0) {
    RQ_AllkillBetReward::start();
  } else {
    toast(reply->respValue["desc"].asString(), 2);
  }
}

// The one-second timer and the automatic mode.

void RQ_BRZjhRoom::updateUserInfo(float dt) {
  chat_->updateInfo111(dt);
  tip_->updateClock(dt);
  players_->updateUser(dt);
  tip_->updateCurrTime(dt);
  updateAutoAdInfo();
}

void RQ_BRZjhRoom::updateAutoAdInfo() {
  RQ_ZJHModel* m = model();
  autoSettings_ = {.on = m->autoChatMode == 1,
                   .interval = m->autoChatInterval,
                   .message = m->autoAdText,
                   .messageSet = m->autoAdTextSet,
                   .amount = m->autoChatAmount};
  const hundred::AutoSeat seat{
      .onRichSeat = seats_.onRichSeat(), .vipLevel = m->vlevel, .uid = m->uid, .uidLimit = kAutoUidLimit};
  const hundred::AutoRound roundNow{.bettingOpen = flags_.bettingOpen,
                                    .running = flags_.running,
                                    .resultShown = flags_.resultShown,
                                    .betPlaced = autoBetPlaced_};
  const hundred::AutoStep step = hundred::autoSecond(autoSettings_, seat, roundNow, autoTick_);
  if (step.sendMessage) {
    Json::Value chat = request(kChat);
    chat["chatstr"] = autoSettings_.message;
    send(chat);
  }
  if (step.toastNoMessage) toast("您还没有设置自动广告发送的消息内容，请先设置", 2);
  if (step.bet) {
    Json::Value message = request(kBet);
    message["seatid"] = 0;
    message["money"] = static_cast<Json::Int64>(autoSettings_.amount);
    send(message);
    autoBetPlaced_ = true;
    betEffect(0, chipAmount_);
  }
}

// The red packet.

void RQ_BRZjhRoom::onRedPacket(engine::JsonView m) {
  engine::Widget* packet = kit::widget(layout_, "hongbao");
  if (!packet) return;
  packet->stopAllActions();
  packet->setRotation(0);
  packet->setVisible(true);
  packet->setTouchEnabled(true);
  packet->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::RotateTo::create(kRockTime, -kRock), engine::RotateTo::create(kRockTime, kRock))));
  unschedule(&RQ_BRZjhRoom::hideHongBao);
  scheduleOnce(&RQ_BRZjhRoom::hideHongBao, static_cast<float>(m["cd"].asDouble()));
  redPacketTaken_ = false;
}

void RQ_BRZjhRoom::tapRedPacket(engine::Widget*, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended) return;
  RQ_Sound::playGameEffect(kClickEffect, 0);
  if (redPacketTaken_) return;
  redPacketTaken_ = true;
  send(request(kTapRedPacket));
}

void RQ_BRZjhRoom::hideHongBao(float) {
  redPacketTaken_ = true;
  engine::Widget* packet = kit::widget(layout_, "hongbao");
  if (!packet) return;
  packet->stopAllActions();
  packet->setRotation(0);
  packet->setVisible(false);
  packet->setTouchEnabled(false);
}

void RQ_BRZjhRoom::onRedPacketOpened(engine::JsonView m) {
  toast(m["alertStr"].asString(), 2);
  unschedule(&RQ_BRZjhRoom::hideHongBao);
  hideHongBao(0);
}
