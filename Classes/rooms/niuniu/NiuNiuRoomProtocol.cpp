// The NiuNiu room's messages: the requests it builds, the dispatch of what the server sends, and what each
// message changes on the table.

#include "RQ_MyGUI/MyToast.h"
#include "core/bridge/AppInfo.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "rooms/common/ChargeRules.h"
#include "rooms/common/SeatMap.h"
#include "rooms/niuniu/NiuNiuProtocol.h"
#include "rooms/niuniu/RQ_NiuNiuAction.h"
#include "rooms/niuniu/RQ_NiuNiuCards.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"
#include "rooms/niuniu/RQ_NiuNiuInfo.h"
#include "rooms/niuniu/RQ_NiuNiuPlayers.h"
#include "rooms/niuniu/RQ_NiuNiuRoomScene.h"
#include "rooms/niuniu/RQ_NiuNiuTip.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace {

// Sent with the table request alone; the login sends the version name from the model.
constexpr const char* kResyncVersion = "2.5.0";
constexpr int kGrabVoice = 77;
constexpr float kMoveFade = 0.5f;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

// Turns any list of numbers into a vector in the same order. Besides cards it also reads the grab
// multiples and their flags. An empty list gives an empty vector.
std::vector<int> cardsOf(engine::JsonView list) {
  std::vector<int> cards;
  for (unsigned i = 0; i < list.size(); ++i) cards.push_back(list[static_cast<int>(i)].asInt());
  return cards;
}

}  // namespace

// The common start of the room's requests: command, user and game type. The callers add their own
// fields and pass the result to send.
Json::Value RQ_NiuNiuRoomScene::request(int cmd) const {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  message["uid"] = model()->uid;
  message["gtype"] = variant_.gtype;
  return message;
}

void RQ_NiuNiuRoomScene::send(const Json::Value& message) const {
  // Once the room is left, requests are dropped silently. handler_cmd applies the same flag to
  // incoming messages, so a late callback cannot act for a closed table.
  if (!left_) rooms::RoomPump::send(message);
}

void RQ_NiuNiuRoomScene::loginGame() {
  RQ_ZJHModel* m = model();
  Json::Value login = request(niuniu::kLogin);
  login["vid"] = kOperatorVid;
  login["version"] = m->versionName;
  login["skey"] = m->skey;
  send(login);
}

void RQ_NiuNiuRoomScene::send_request_tableinfo() {
  RQ_Sound::StopBgRQ_Sound();
  RQ_Sound::PlayBgRQ_Sound(kMusic);
  Json::Value info = request(niuniu::kResync);
  info["vid"] = kOperatorVid;
  info["version"] = kResyncVersion;
  info["skey"] = model()->skey;
  engine::logf("send table info");
  send(info);
  // Marks the next table information as an answer to this request. planRestore receives the flag
  // and can then ask for another table when the player has no part in the running game.
  resyncing_ = true;
}

void RQ_NiuNiuRoomScene::send_request_update_player_money(int) {
  send(request(niuniu::kRefreshMoney));
  // The hook is replaced by an empty one after the request, so one registration leads to one
  // refresh.
  model()->setRoomCallback(engine::Callback<void(int)>());
}

void RQ_NiuNiuRoomScene::send_player_ready_request() {
  RQ_ZJHModel* m = model();
  // The table's own minimum, from the last table information, applies unless the variant goes by
  // the entered venue. Without a venue the need is 0, so any balance that is not negative passes.
  int64_t needed = tableMinimum_;
  if (variant_.readyNeedsVenueMinimum) {
    const RQ_RoomModel* venue = rooms::enteredVenue();
    needed = venue ? venue->minMoney : 0;
  }
  if (m->money >= needed) {
    send(request(niuniu::kReady));
  } else {
    // No ready message goes out when the money is short; checkMoney takes over.
    checkMoney();
  }
}

void RQ_NiuNiuRoomScene::send_player_qiangzhuang_request(int index) {
  // The list comes from the server and may be shorter than the row of buttons, so an index beyond
  // it sends nothing.
  if (index < 0 || index >= static_cast<int>(data_->grabPowers.size())) return;
  Json::Value grab = request(niuniu::kGrab);
  // The message carries the multiple and not the button's index: with powers 0, 1, 3 the index 2
  // sends 3.
  grab["flag"] = data_->grabPowers[index];
  send(grab);
}

void RQ_NiuNiuRoomScene::send_player_xiazhu_request(int multiple) {
  // Remembered because handler_server_bet_return takes the multiple for the own seat's tip from
  // here and not from the reply. A table rebuild hands it to planRestore as well.
  ownBetMultiple_ = multiple;
  Json::Value bet = request(niuniu::kBet);
  bet["power"] = multiple;
  send(bet);
}

void RQ_NiuNiuRoomScene::send_player_cardtype_request(int type) {
  Json::Value claim = request(niuniu::kClaimCardType);
  claim["flag"] = type;
  send(claim);
}

void RQ_NiuNiuRoomScene::dealSwitchRoomRequest() {
  // A true result from dealSwichNoMoney means that the player lacks the money, and the request is
  // not sent.
  if (!dealSwichNoMoney()) send(request(niuniu::kSwitchTable));
}

void RQ_NiuNiuRoomScene::handler_cmd(JPacket& packet) {
  if (left_) return;
  // The view is enough for handlers that finish with the message at once. The bet information and
  // the settlement get the packet itself, because they store it for later steps.
  const engine::JsonView m(packet.tojson());
  if (RQ_ChannelManager::getInstance()->payDebug) {
    AppInfo::saveFileToLog(kReceivedLog, engine::styledJson(packet.tojson()), 0);
  }
  switch (m["cmd"].asInt()) {
    case niuniu::kPlayerSat: handler_server_playerinfo(m); break;
    case niuniu::kPlayerLeft: handler_server_logout_suc_return(m); break;
    case niuniu::kTableInfo: handler_server_tableinfo(m); break;
    case niuniu::kGameStart: handler_server_game_start(m); break;
    case niuniu::kReadyNotice: handler_server_notify_ready(m); break;
    case niuniu::kChatShown: handler_server_talk_info(m); break;
    case niuniu::kFaceShown: handler_server_face_bc(m); break;
    case niuniu::kMagicFaceShown: handler_server_bigface_uc(m); break;
    case niuniu::kOwnCards: handler_server_card_return(m); break;
    case niuniu::kGrabInfo: handler_server_qiangzhuang_info(m); break;
    case niuniu::kGrabReply: handler_server_qiangzhuang_return(m); break;
    case niuniu::kGrabbed: handler_server_broadcast_qiangzhuang_return(m); break;
    case niuniu::kBetInfo: handler_server_server_bet_info(packet); break;
    case niuniu::kBetReply: handler_server_bet_return(m); break;
    case niuniu::kBetPlaced: handler_server_broadcast_xiaZhu(m); break;
    case niuniu::kCardsOpened: handler_server_broadcast_kaipai(m); break;
    case niuniu::kSettlement: handler_server_game_jiesuan(packet); break;
    case niuniu::kReadyDone: handler_server_ready_bc(m); break;
    case niuniu::kArranged: handler_server_broatcast_peipai_ok(m); break;
    case niuniu::kArrangeStart: handler_server_broadcast_enter_peipai(m); break;
    case niuniu::kOwnGrabPowers:
      // The powers are stored and the buttons shown first, then the same message starts the grab
      // phase with its countdown.
      handler_server_qiangzhuang_beishu_uc(m);
      handler_server_qiangzhuang_info(m);
      break;
    case niuniu::kCountdown: handler_server_notify_countdown_return(m); break;
    case niuniu::kCountdownCancelled: handler_server_cancel_countdown_return(m); break;
    case niuniu::kMoney: handler_server_update_player_money_return(m); break;
    // Commands that the room does not know are ignored.
    default: break;
  }
}

// Copies the player's data into the seat's record and marks it as occupied, without touching a
// view; showSeat does the display. The ready mark is not read here: a new arrival gets it in
// handler_server_playerinfo, a rebuilt table through the ready steps of its plan.
void RQ_NiuNiuRoomScene::fillSeat(RQ_PlayerModel& seat, engine::JsonView m) {
  Json::Value player = m.value();
  seat.seated = true;
  seat.uid = m["uid"].asInt();
  seat.money = m["money"].asInt64();
  seat.name = m["name"].asString();
  seat.sex = m["sex"].asInt();
  seat.vlevel = m["vlevel"].asInt();
  seat.avatar = model()->getRightAvatar(player);
  seat.totalWin = m["total_win"].asInt();
  seat.totalBoard = m["total_board"].asInt();
  seat.ps = m["ps"].asString();
}

void RQ_NiuNiuRoomScene::showSeat(int seat) {
  const RQ_PlayerModel* record = seatModel(seat);
  // An empty seat is left as it is, so callers may pass a seat without checking it first.
  if (!record || !record->seated) return;
  players_->showPlayer(getPosBySeatid(seat), record->name, record->uid, record->sex, record->money, record->vlevel,
                       record->avatar);
}

void RQ_NiuNiuRoomScene::handler_server_playerinfo(engine::JsonView m) {
  const int seat = m["seatid"].asInt();
  RQ_PlayerModel* record = seatModel(seat);
  // A seat without a record is dropped before anything is written or shown.
  if (!record) return;
  fillSeat(*record, m);
  record->zhunbei = m["zhunbei"].asInt();
  showSeat(seat);
  if (record->zhunbei == 1) players_->changePlayerReadyState(getPosBySeatid(seat), true);
}

void RQ_NiuNiuRoomScene::handler_server_logout_suc_return(engine::JsonView m) {
  const int seat = m["seatid"].asInt();
  if (!rooms::isTableSeat(seat)) return;
  // When another player leaves, his record is only marked as empty, and his seat, cards and tips
  // disappear. For the own seat the type of the message decides what follows.
  if (!isMyPlayer(seat)) {
    const int pos = getPosBySeatid(seat);
    if (RQ_PlayerModel* record = seatModel(seat)) record->seated = false;
    players_->hidePlayer(pos);
    cards_->hideCardByPos(pos);
    info_->hideQiangZhuangTip(pos);
    info_->hideXiaZhuBeiShuTip(pos);
    return;
  }
  const std::string given = m["alertStr"].asString();
  const char* text = nullptr;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  switch (m["type"].asInt()) {
    case 1:
      // Set for this type alone, the one for too little money.
      model->brokeInRoom = 1;
      text = "金币不足，系统将你踢出房间~";
      break;
    case 2: {
      // The old table is gone before the new one is built: the new one takes the model's hooks.
      leaveRoom();
      // The game type picks the scene class, so the player stays in the same kind of room after
      // the move.
      engine::Scene* next = variant_.gtype == niuniu::kCrazyNiuNiu.gtype ? RQ_FKDNRoomScene::createScene()
                                                                         : RQ_NiuNiuRoomScene::createScene();
      engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kMoveFade, next));
      // A table move ends here: it sets no kick text and does not go through exitCallBack.
      return;
    }
    case 3: text = "网络连接断开"; break;
    case 4: text = "您的账号在另外一台设备登陆"; break;
    case 5: text = "由于你长时间没有操作，系统将你踢出房间~"; break;
    // An unknown type leaves the player at the table.
    default: return;
  }
  // The server's own wording wins, and the text chosen above is used when it sent none.
  model->kickText = given.empty() ? text : given;
  exitCallBack(1);
}

void RQ_NiuNiuRoomScene::handler_server_game_start(engine::JsonView m) {
  info_->updateTableDiFen(m["basemoney"].asInt64());
  // handler_server_qiangzhuang_info ignores a message while state 1 has a countdown above zero.
  // Clearing the countdown here lets the first grab message of the new game through.
  data_->countdown = 0;
  data_->takingPart.clear();
  // Assume an onlooker first; the loop below sets inGame again when it meets the own seat.
  data_->inGame = data_->grabDone = data_->betDone = false;
  startAnimPlaying_ = false;
  dealAllowed_ = true;
  action_->hideReadyButton();
  // The hands must be empty here, because handler_server_bet_return appends to the own hand
  // instead of replacing it.
  for (auto& hand : data_->hands) hand.clear();
  for (int pos = 0; pos < 5; ++pos) players_->changePlayerReadyState(pos, false);
  const engine::JsonView seats = m["seatinfos"];
  for (unsigned i = 0; i < seats.size(); ++i) {
    const engine::JsonView entry = seats[static_cast<int>(i)];
    const int seat = entry["seatid"].asInt();
    // A seat takes part when its flag is 1. Others are skipped and so get neither cards in the
    // deal nor a new balance from this message.
    if (entry["flag"].asInt() != 1 || !rooms::isTableSeat(seat)) continue;
    if (RQ_PlayerModel* record = seatModel(seat)) record->money = entry["money"].asInt64();
    players_->updateSeatMoneyInfo(getPosBySeatid(seat), entry["money"].asInt64());
    data_->takingPart.push_back(seat);
    if (isMyPlayer(seat)) {
      data_->inGame = true;
      action_->hideChatFaceBtn();
    }
  }
  if (data_->inGame) {
    // The deal is held back while the start animation plays. An onlooker sees no animation, so his
    // table may deal as soon as the card message arrives.
    dealAllowed_ = false;
    startAnimPlaying_ = true;
    tip_->playStartGameAnim();
    RQ_Sound::playerNiuNiuRQ_Sound(1);
  }
}

void RQ_NiuNiuRoomScene::handler_server_notify_ready(engine::JsonView m) {
  // Some variants answer at once in the player's place, with the usual money check, and show
  // neither button nor countdown.
  if (variant_.answersReadyAsk) {
    send_player_ready_request();
    return;
  }
  action_->showReadyButton();
  changeState(7, m["startcd"].asInt());
}

void RQ_NiuNiuRoomScene::handler_server_talk_info(engine::JsonView m) {
  const int seat = m["seatid"].asInt();
  const RQ_PlayerModel* record = seatModel(seat);
  if (!record) return;
  const std::string text = m["text"].asString();
  data_->addChatRecord("【" + record->name + "】：" + text);
  tip_->showTalk(getPosBySeatid(seat), text);
  const int chat = m["chatid"].asInt();
  // Only the ids 1 to 9 have a voice; other messages appear as text alone. Chat 3 from a player of
  // sex 1 plays Sound/niuniu/m_chat3.mp3, from any other player f_chat3.mp3.
  if (chat >= 1 && chat <= 9) {
    const std::string voice =
        "Sound/niuniu/" + std::string(record->sex == 1 ? "m" : "f") + "_chat" + std::to_string(chat) + ".mp3";
    RQ_Sound::playEffect(voice.c_str());
  }
}

void RQ_NiuNiuRoomScene::handler_server_face_bc(engine::JsonView m) {
  const int seat = m["seatid"].asInt();
  if (!rooms::isTableSeat(seat)) return;
  int face = m["faceid"].asInt();
  // Ids above 10 fall back to face 5.
  if (face > 10) face = 5;
  tip_->showFace(m["uid"].asInt(), seat, face);
}

void RQ_NiuNiuRoomScene::handler_server_bigface_uc(engine::JsonView m) {
  const int from = m["sendseatid"].asInt();
  const int to = m["reciveseatid"].asInt();
  // Both ends must be seats of this table, since the expression flies from one position to the
  // other.
  if (!rooms::isTableSeat(from) || !rooms::isTableSeat(to)) return;
  tip_->showBigFace(m["uid"].asInt(), getPosBySeatid(from), getPosBySeatid(to), m["expressionid"].asInt(), sexOf(from));
}

void RQ_NiuNiuRoomScene::handler_server_card_return(engine::JsonView m) {
  // A message without cards means that the user is not in this game: he gets the waiting hint, yet
  // still sees the deal to the seats that take part.
  if (!m.has("face")) {
    info_->changeWaitTipState(true);
  } else {
    data_->inGame = true;
    // Position 0 is the own hand. The cards replace what was there, while the later bet reply adds
    // to them.
    data_->hands[0] = cardsOf(m["face"]);
    // For the other variants the type is left alone here; it can still come with the bet reply.
    if (variant_.ownTypeWithCards) data_->ownCardType = m["cardtype"].asInt();
    info_->changeWaitTipState(false);
  }
  dealCards();
}

void RQ_NiuNiuRoomScene::handler_server_qiangzhuang_info(engine::JsonView m) {
  // The grab phase can be announced by two different messages. While its countdown runs, a further
  // one is ignored and does not restart the clock.
  if (data_->gameState == 1 && data_->countdown > 0) return;
  changeState(1, m["qiangzhuangcd"].asInt());
}

void RQ_NiuNiuRoomScene::handler_server_qiangzhuang_return(engine::JsonView m) {
  // On success there is nothing to do, because the broadcast to the table shows the multiple and
  // hides the buttons.
  if (m["ret"].asInt() == 0) return;
  const std::string text = m["alertStr"].asString();
  if (!text.empty()) MyToast::show(text, 1);
}

void RQ_NiuNiuRoomScene::handler_server_broadcast_qiangzhuang_return(engine::JsonView m) {
  const int seat = m["seatid"].asInt();
  if (!rooms::isTableSeat(seat)) return;
  const int power = m["power"].asInt();
  info_->showQiangZhuangTip(getPosBySeatid(seat), power);
  // A power of 0 shows its tip without a voice.
  if (variant_.grabVoice && power > 0) RQ_Sound::playGameEffect(kGrabVoice, sexOf(seat));
  if (isMyPlayer(seat)) {
    action_->hideAllQiangView();
    // For the own seat the choice is made: the buttons go and grabDone is set until the next offer
    // of grab multiples or the next game.
    data_->gameState = 1;
    data_->grabDone = true;
  }
}

void RQ_NiuNiuRoomScene::handler_server_server_bet_info(JPacket& packet) {
  const engine::JsonView m(packet.tojson());
  const int banker = m["dealseatid"].asInt();
  // Checked before the packet is stored, so betInfo and dealseatid are not replaced by a message
  // with an impossible banker.
  if (!rooms::isTableSeat(banker)) return;
  data_->betInfo = packet;
  action_->hideAllQiangView();
  if (m.has("betpowers")) {
    niuniu::readPowers(m["betpowers"].value(), "betpower", "state", data_->betPowers, data_->betStates);
    // Until the player bets, the first multiple stands for his choice. With 5, 10, 15 a bet reply
    // that comes without a choice of his shows 5.
    if (!data_->betPowers.empty()) ownBetMultiple_ = data_->betPowers.front();
  }
  changeState(2, m["betcd"].asInt());
  data_->dealseatid = banker;
  std::vector<int> candidates;
  const engine::JsonView grabbed = m["qiangzhuang"];
  for (unsigned i = 0; i < grabbed.size(); ++i) {
    const int seat = grabbed[static_cast<int>(i)].asInt();
    // Seats outside the table are left out and the order is kept, so the roulette runs in the
    // server's order.
    if (rooms::isTableSeat(seat)) candidates.push_back(seat);
  }
  if (niuniu::rouletteTicks(candidates, banker) == 0) {
    // One candidate, or a banker whom the list does not name: he is shown at once.
    const int pos = getPosBySeatid(banker);
    tip_->playZhuangAnim(pos);
    // No grab multiple was shown for this banker, so his tip is hidden. After a roulette,
    // bankerChosen shows 1 in the same case.
    if (info_->getQiangZhuangBeiShu(pos) == 0) info_->hideQiangZhuangTip(pos);
    showBetButtonsIfBetting();
    return;
  }
  // Takes back the bet phase set above while the roulette runs. bankerChosen starts it again with
  // the countdown from the stored packet.
  changeState(0, 0);
  playerQiangZhuangAnim(candidates);
}

void RQ_NiuNiuRoomScene::handler_server_bet_return(engine::JsonView m) {
  // A refused bet changes nothing, so the buttons stay for another try.
  if (m["res"].asInt() != 0) return;
  data_->gameState = 5;
  action_->hideAllQiangView();
  // These cards come on top of the ones already dealt: a hand of four with one card in the message
  // becomes five.
  for (int card : cardsOf(m["face"])) data_->hands[0].push_back(card);
  // Kept from before when the message has no type, since some variants deliver it with the cards.
  if (m.has("cardtype")) data_->ownCardType = m["cardtype"].asInt();
  data_->betDone = true;
  // The banker places no bet, so his grab tip stays. For the others the bet multiple takes its
  // place.
  if (!isMyPlayer(data_->dealseatid)) {
    info_->hideQiangZhuangTip(0);
    info_->showXiaZhuBeiShuTip(0, ownBetMultiple_);
  }
}

void RQ_NiuNiuRoomScene::handler_server_broadcast_xiaZhu(engine::JsonView m) {
  const int seat = m["seatid"].asInt();
  if (!rooms::isTableSeat(seat)) return;
  const int pos = getPosBySeatid(seat);
  info_->hideQiangZhuangTip(pos);
  info_->showXiaZhuBeiShuTip(pos, m["betpower"].asInt());
  // This repeats what the bet reply does to the state, so the outcome is the same whichever of the
  // two messages arrives first.
  if (isMyPlayer(seat)) {
    data_->gameState = 5;
    action_->hideAllQiangView();
    data_->betDone = true;
  }
}

void RQ_NiuNiuRoomScene::handler_server_broadcast_kaipai(engine::JsonView m) {
  changeState(0, data_->countdown);
  info_->hidePinPaiQi();
  action_->changeNoNiuBtnState(false);
  action_->changeHasNiuBtnState(false, false);
  // The opening starts from its first seat again; a leftover index would skip seats or end the
  // opening at once.
  openingIndex_ = 0;
  unschedule(&RQ_NiuNiuRoomScene::updateClockProgress);
  std::vector<int> seats;
  const engine::JsonView entries = m["playerinfos"];
  for (unsigned i = 0; i < entries.size(); ++i) {
    const engine::JsonView entry = entries[static_cast<int>(i)];
    const int seat = entry["seatid"].asInt();
    if (!rooms::isTableSeat(seat)) continue;
    seats.push_back(seat);
    const int pos = getPosBySeatid(seat);
    // Types and hands are stored by view position, which is how kaiPaiOneByOne looks them up after
    // converting the seat. The hand is replaced as a whole, so the own cards now follow the
    // server's list too.
    data_->cardTypes[pos] = entry["cardtype"].asInt();
    data_->hands[pos] = cardsOf(entry["face"]);
  }
  data_->openingOrder = niuniu::openingOrder(variant_, seats, data_->dealseatid);
  // With no valid seat there is nothing to open, and no timer is started.
  if (data_->openingOrder.empty()) return;
  const float interval = niuniu::openingInterval(static_cast<int>(data_->openingOrder.size()));
  // kaiPaiOneByOne removes this timer itself when it opens the last seat, so the repeat count
  // serves only as an upper limit.
  schedule(&RQ_NiuNiuRoomScene::kaiPaiOneByOne, interval, 5, 0);
}

void RQ_NiuNiuRoomScene::handler_server_ready_bc(engine::JsonView m) {
  if (m["ret"].asInt() != 0) return;
  const int seat = m["seatid"].asInt();
  if (!rooms::isTableSeat(seat)) return;
  players_->changePlayerReadyState(getPosBySeatid(seat), true);
  if (m["uid"].asInt() == model()->uid) {
    // State 7 belongs to the running start countdown and is kept, so being ready does not cut it
    // off. From any other state the player goes back to 0.
    if (data_->gameState != 7) data_->gameState = 0;
    action_->hideReadyButton();
  }
}

void RQ_NiuNiuRoomScene::handler_server_broatcast_peipai_ok(engine::JsonView m) {
  if (m["res"].asInt() != 0) return;
  const int seat = m["seatid"].asInt();
  if (!rooms::isTableSeat(seat)) return;
  // For the user himself the clock, panel and claim buttons close first; then his hand is shown as
  // arranged like that of any other seat.
  if (m["uid"].asInt() == model()->uid) ownArranged();
  cards_->finishPinPai(getPosBySeatid(seat));
}

void RQ_NiuNiuRoomScene::handler_server_broadcast_enter_peipai(engine::JsonView m) {
  changeState(0, m["peipaicd"].asInt());
  action_->hideAllQiangView();
  const std::vector<int> positions = sortedPositions();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // The last cards follow each other more closely than in the deal: four seats start at 0, 0.15,
    // 0.3 and 0.45 seconds.
    cards_->beginFaLastCardWithAnim(positions[i], static_cast<float>(i) * 0.15f, data_->shownum);
  }
  if (!data_->inGame) {
    // An onlooker sees the cards fly but has nothing to arrange, so he takes the state of a
    // finished arrangement.
    data_->gameState = 6;
    return;
  }
  openArrangement();
  if (variant_.bestCardHint) {
    // Taps are locked for the second before the hint. Otherwise the player's own picks could mix
    // with the cards that dealBestCardTip chooses. With five seats the last card starts at 0.6
    // seconds, so it is on its way by then.
    cardTapAllowed_ = false;
    scheduleOnce(&RQ_NiuNiuRoomScene::dealBestCardTip, 1.0f);
  }
}

void RQ_NiuNiuRoomScene::handler_server_qiangzhuang_beishu_uc(engine::JsonView m) {
  if (!isMyPlayer(m["seatid"].asInt())) return;
  data_->grabPowers = cardsOf(m["qiangpowers"]);
  data_->grabFlags = cardsOf(m["flag"]);
  // The multiples are stored even for a player who is not in the game, but the buttons appear only
  // for one who is.
  if (!data_->inGame) return;
  data_->grabDone = false;
  data_->grabMode = true;
  action_->showQiangZhuangBtn();
}

void RQ_NiuNiuRoomScene::handler_server_notify_countdown_return(engine::JsonView m) {
  // Variants without a start countdown ignore this message and the one that cancels it.
  if (variant_.startCountdown) changeState(7, m["cd"].asInt());
}

void RQ_NiuNiuRoomScene::handler_server_cancel_countdown_return(engine::JsonView) {
  if (variant_.startCountdown) data_->gameState = 0;
}

void RQ_NiuNiuRoomScene::handler_server_update_player_money_return(engine::JsonView m) {
  const int seat = m["seatid"].asInt();
  RQ_PlayerModel* record = seatModel(seat);
  if (!record) return;
  record->money = m["money"].asInt64();
  players_->updateSeatMoneyInfo(getPosBySeatid(seat), record->money);
  // The model's money follows only when the entry is the user's own; for another player just the
  // seat changes.
  if (m["uid"].asInt() == model()->uid) model()->setCommonMoney(record->money);
}
