// What each message of the PPL server changes on the table, and the timed end of a round.
#include "RQ_MyGUI/MyToast.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "net/socket/JPacket.h"
#include "rooms/common/RoomDialogs.h"
#include "sidegames/ppl/PplProtocol.h"
#include "sidegames/ppl/RQ_PPLEnd.h"
#include "sidegames/ppl/RQ_PPLRoom.h"

using engine::JsonView;

namespace {

constexpr int kStartSound = 54;
constexpr int kDealSound = 60;
constexpr float kSceneFade = 0.5f;
constexpr int kToastSeconds = 2;
enum Seat : int { kOwnSeat = 0, kOpponentSeat = 1 };
// Seconds after the round end message, one for each showEffect method: the columns at 1.0, 2.6 and
// 4.2, the totals at 5.8 and the end window at 8.0.
constexpr float kEffectTimes[] = {1.0f, 2.6f, 4.2f, 5.8f, 8.0f};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

bool isOwn(int uid) { return uid == model()->uid; }

// Creates the seat's record on first use, so callers get a valid reference. The records live in
// the shared model, not in the room.
RQ_PlayerModel& record(int seat) {
  std::shared_ptr<RQ_PlayerModel>& entry = model()->pplSeats[seat];
  if (!entry) entry = std::make_shared<RQ_PlayerModel>();
  return *entry;
}

std::vector<int> intsOf(JsonView list) {
  std::vector<int> values;
  for (unsigned i = 0; i < list.size(); ++i) values.push_back(list[static_cast<int>(i)].asInt());
  return values;
}

/// The keys that the table information and a player's arrival share.
void fill(RQ_PlayerModel& player, JsonView entry) {
  player.fillFrom(entry);
  player.score = entry["score"].asInt();
}

}  // namespace

void RQ_PPLRoom::handler_cmd(JPacket& packet) {
  const JsonView message(packet.tojson());
  switch (message["cmd"].asInt()) {
    case ppl::kTableInfo: tableInfo(message); break;
    case ppl::kPlayerJoined: playerJoined(message); break;
    case ppl::kLogout: logout(message); break;
    case ppl::kReadyAnswer:
      if (isOwn(message["uid"].asInt())) tip_->showNext();
      break;
    case ppl::kRoundStart: roundStart(message); break;
    case ppl::kNextTurn: nextTurn(message); break;
    case ppl::kPlaced: cardPlaced(message); break;
    // Gets the packet instead of the view because the end window needs the whole JSON eight
    // seconds later.
    case ppl::kRoundEnd: roundEnd(packet); break;
    case ppl::kChatShown: {
      const int uid = message["uid"].asInt();
      tip_->showTalk(uid, message["text"].asString(), player_->getPos(uid));
      break;
    }
    case ppl::kMagicFaceShown: magicFace(message); break;
    case ppl::kFaceShown: {
      const int uid = message["uid"].asInt();
      tip_->showFace(player_->getPos(uid), message["faceid"].asInt());
      break;
    }
    case ppl::kCardsToPlace: cardsToPlace(message); break;
    case ppl::kLeaveAnswer:
    case ppl::kChatAnswer:
    case ppl::kMagicFaceAnswer:
    case ppl::kJackpotAnswer:
    case ppl::kRewardNotice:
    case ppl::kOnlineAnswer: engine::logf("ppl: answer %d", message["cmd"].asInt()); break;
    default: break;
  }
}

// Shows what the seat's record holds, so the record must be filled first. Every uid but the own
// one is taken for the opponent.
void RQ_PPLRoom::showPlayer(int uid) {
  const RQ_PlayerModel& player = record(isOwn(uid) ? kOwnSeat : kOpponentSeat);
  player_->setVip(uid, player.vlevel);
  player_->setName(uid, player.name);
  player_->setMoney(uid, player.money);
  player_->setScore(uid, player.score);
  player_->setImage(uid, player.sex, player.avatar);
  player_->stopTimer(uid);
}

// Rebuilds the whole table from one message. The reset comes first because the card board's add
// methods put cards on top of what is there. The loop over the players must finish before the
// prompts at the end, which depend on the round flag it may set.
void RQ_PPLRoom::tableInfo(JsonView message) {
  resetGame();
  tip_->updateDouble(message["baozidouble"].asInt(), message["shunjindouble"].asInt(), message["jinhuadouble"].asInt(),
                     message["shunzidouble"].asInt(), message["duizidouble"].asInt(), message["danlie"].asInt(),
                     message["quansheng"].asInt());
  tip_->updateBaseMoney(static_cast<uint32_t>(message["basemoney"].asInt64()));
  penaltyGold_ = message["chengfajinbi"].asInt();
  model()->magicExpressionCost = message["magicexpressioncost"].asInt();
  player_->setCd(message["cd"].asInt());
  if (message["g_holes"].size() > 0) card_->addZhongCard(intsOf(message["g_holes"]));
  JsonView players = message["players"];
  for (unsigned i = 0; i < players.size(); ++i) {
    JsonView entry = players[static_cast<int>(i)];
    const int uid = entry["uid"].asInt();
    JsonView holes = entry["holes"];
    for (unsigned j = 0; j < holes.size(); ++j) {
      const int value = holes[static_cast<int>(j)].asInt();
      // The position in the list is the slot, so an empty entry is skipped without moving the
      // rest: 0, 18, 0 puts one card, 0x12, into slot 1. Own cards also mark their slot as taken.
      if (value > 0) card_->addOkCard(uid, static_cast<int>(j), value);
    }
    RQ_PlayerModel& player = record(isOwn(uid) ? kOwnSeat : kOpponentSeat);
    fill(player, entry);
    // One player with betting at 1 is enough to treat the round as running, and the ready prompt
    // is then not shown.
    if (player.betting == 1) {
      roundInProgress_ = true;
      model()->pplRoundActive = true;
    }
    showPlayer(uid);
  }
  if (players.size() <= 1) {
    tip_->showAvait();
  } else if (!roundInProgress_) {
    tip_->showNext();
    player_->setScore(model()->uid, 0);
    player_->setScore(record(kOpponentSeat).uid, 0);
  }
}

void RQ_PPLRoom::playerJoined(JsonView message) {
  RQ_PlayerModel& opponent = record(kOpponentSeat);
  // The record may still hold an earlier opponent, and the keys below overwrite just some of its
  // fields.
  opponent.reset();
  tip_->hideAvait();
  fill(opponent, message);
  opponent.see = message["see"].asInt();
  opponent.bet = message["bet"].asInt64();
  opponent.rmb = message["rmb"].asInt();
  opponent.coin = message["coin"].asInt();
  opponent.matchStake = message["match_stake"].asInt64();
  showPlayer(opponent.uid);
  tip_->showNext();
  // Only the display goes to zero here; the record keeps the score that came with the message.
  if (opponent.betting == 0) {
    player_->setScore(model()->uid, 0);
    player_->setScore(opponent.uid, 0);
  }
}

// When the opponent leaves, the room stays open, the board is emptied and the waiting notice
// returns. When the player is logged out, the type picks the toast and the room closes; an
// unlisted type closes it without a toast.
void RQ_PPLRoom::logout(JsonView message) {
  const int uid = message["uid"].asInt();
  if (!isOwn(uid)) {
    RQ_PlayerModel& opponent = record(kOpponentSeat);
    // Needs the uid that the reset on the next line wipes.
    player_->hide(opponent.uid);
    opponent.reset();
    card_->reset();
    tip_->showAvait();
    return;
  }
  switch (message["type"].asInt()) {
    // Returns early, since exitCallBack below is for leaving the room and here the player goes on
    // to another table.
    case ppl::kMovedTable: return moveToNewTable();
    case ppl::kIdle: AppInfo::showToast("由于你长时间没有操作，系统将你踢出房间~", kToastSeconds); break;
    case ppl::kElsewhere: MyToast::show("账号在另一台设备登录", kToastSeconds); break;
    case ppl::kConnectionLost: AppInfo::showToast("网络连接断开", kToastSeconds); break;
    case ppl::kBroke: AppInfo::showToast("由于你金币不足，系统将你踢出房间~", kToastSeconds); break;
    default: break;
  }
  exitCallBack(1);
}

// The old room lives on through the half-second fade, so its polling has to stop before the scene
// is replaced; otherwise it could take messages meant for the new room.
void RQ_PPLRoom::moveToNewTable() {
  // The connection stays: the new room reads what the server sends next, without a login of its own.
  setPolling(false);
  rooms::closeRoomDialogs();
  engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kSceneFade, scene()));
}

void RQ_PPLRoom::roundStart(JsonView message) {
  tip_->hideNext();
  roundInProgress_ = true;
  model()->pplRoundActive = true;
  card_->addZhongCard(intsOf(message["holes"]));
  RQ_Sound::playGameEffect(kStartSound, 0);
}

void RQ_PPLRoom::nextTurn(JsonView message) {
  turnUid_ = message["uid"].asInt();
  player_->stopTimer(isOwn(turnUid_) ? model()->uid : record(kOpponentSeat).uid);
  // roundEnd clears this flag, so the opening animation appears with the first turn of a round and
  // not with later ones.
  if (!firstTurnShown_) {
    showReadyAnim(isOwn(turnUid_));
    firstTurnShown_ = true;
  }
  player_->startTimer(turnUid_, -1);
}

// The deal sound plays for either player's cards, while addRandCard shows the own hand alone.
void RQ_PPLRoom::cardsToPlace(JsonView message) {
  card_->addRandCard(message["uid"].asInt(), intsOf(message["cards"]));
  RQ_Sound::playGameEffect(kDealSound, 0);
}

void RQ_PPLRoom::cardPlaced(JsonView message) {
  const int uid = message["uid"].asInt();
  card_->addOkCard(uid, message["index"].asInt(), message["value"].asInt());
  // After a drop the hand is already gone and this does nothing. It matters when the server placed
  // the card itself, as the unused hand would otherwise stay.
  if (isOwn(uid)) card_->removeRandCard();
  player_->stopTimer(uid);
}

void RQ_PPLRoom::magicFace(JsonView message) {
  const int sender = message["uid"].asInt();
  const int64_t money = message["money"].asInt64();
  player_->setMoney(sender, money);
  // Stored as well as shown, so that a later redraw from the record does not bring back the old
  // amount.
  record(isOwn(sender) ? kOwnSeat : kOpponentSeat).money = money;
  tip_->showBigFace(player_->getPos(sender), player_->getPos(message["taruid"].asInt()), message["type"].asInt(),
                    message["sex"].asInt());
}

// Stores the results and schedules their display; nothing is drawn yet. The view reads the member
// copy, which must stay unchanged until showEffect_5 passes it on. Old results are cleared first,
// so a player absent from the message does not show the last round's figures.
void RQ_PPLRoom::roundEnd(JPacket& packet) {
  mRQ_PPLEndPacket = packet.tojson();
  const JsonView message(mRQ_PPLEndPacket);
  ownBonus_ = opponentBonus_ = ownTotal_ = opponentTotal_ = ownEndScore_ = 0;
  ownColumns_ = {};
  ownTypes_.clear();
  ownScores_.clear();
  opponentTypes_.clear();
  opponentScores_.clear();
  firstTurnShown_ = false;
  JsonView players = message["players"];
  for (unsigned i = 0; i < players.size(); ++i) {
    JsonView entry = players[static_cast<int>(i)];
    const int uid = entry["uid"].asInt();
    const bool own = isOwn(uid);
    if (own) {
      for (int k = 0; k < ppl::kColumns; ++k) ownColumns_[k] = entry["lie_score_" + std::to_string(k + 1)].asInt();
      ownBonus_ = entry["quansheng"].asInt();
      ownTotal_ = entry["totalscore"].asInt();
      ownEndScore_ = entry["endscore"].asInt();
    } else {
      opponentUid_ = uid;
      opponentBonus_ = entry["quansheng"].asInt();
      opponentTotal_ = entry["totalscore"].asInt();
    }
    std::vector<int>& types = own ? ownTypes_ : opponentTypes_;
    std::vector<int>& scores = own ? ownScores_ : opponentScores_;
    types = intsOf(entry["cardtypes"]);
    scores = intsOf(entry["scores"]);
    RQ_PlayerModel& player = record(own ? kOwnSeat : kOpponentSeat);
    // The records change now, but the new money and score appear only when showEffect_4 reads them
    // at 5.8 s.
    player.money = entry["money"].asInt64();
    player.score = entry["score"].asInt();
  }
  void (RQ_PPLRoom::*const effects[])(float) = {&RQ_PPLRoom::showEffect_1, &RQ_PPLRoom::showEffect_2,
                                                &RQ_PPLRoom::showEffect_3, &RQ_PPLRoom::showEffect_4,
                                                &RQ_PPLRoom::showEffect_5};
  // All five timers start now and do not wait for one another, so the order of the steps rests on
  // the times ascending. Both arrays need the same length.
  for (std::size_t i = 0; i < std::size(effects); ++i) scheduleOnce(effects[i], kEffectTimes[i]);
}

// Takes a column from 1 to 3, while the result lists count from 0. Each call clears the previous
// column's mark and mask: column 2 hides mask 1 and shows mask 2. A column result of 1 puts the
// win mark on the own side, any other value on the opponent's.
void RQ_PPLRoom::showColumn(int column) {
  const int k = column - 1;
  // "cardtypes" may be short: a column it does not reach shows as high card with no score.
  auto at = [k](const std::vector<int>& list) { return k < static_cast<int>(list.size()) ? list[k] : 0; };
  tip_->showScore(model()->uid, column, at(ownTypes_), at(ownScores_));
  tip_->showScore(opponentUid_, column, at(opponentTypes_), at(opponentScores_));
  if (column > 1) {
    tip_->hideWin();
    tip_->hideMask(column - 1);
  }
  tip_->showMask(column);
  const bool ownWon = ownColumns_[k] == 1;
  const std::vector<engine::Vec2>& slots = ownWon ? card_->ownSlots() : card_->otherSlots();
  const int slot = ppl::winSlot(column, ownWon);
  // The slot lists are empty when the board has no layout, and then no mark is shown.
  if (slot < static_cast<int>(slots.size())) tip_->showWin(slots[slot]);
}

void RQ_PPLRoom::showEffect_1(float) { showColumn(1); }
void RQ_PPLRoom::showEffect_2(float) { showColumn(2); }
void RQ_PPLRoom::showEffect_3(float) { showColumn(3); }

void RQ_PPLRoom::showEffect_4(float) {
  for (int seat : {kOwnSeat, kOpponentSeat}) {
    const RQ_PlayerModel& player = record(seat);
    const int uid = seat == kOwnSeat ? model()->uid : player.uid;
    player_->setMoney(uid, player.money);
    player_->setScore(uid, player.score);
  }
  tip_->hideWin();
  // No fourth column follows to clear the last mask, so it is hidden here.
  tip_->hideMask(ppl::kColumns);
  for (int column = 1; column <= ppl::kColumns; ++column) tip_->hideScore(column);
  tip_->showEndScore(ownEndScore_);
  tip_->showTotalScore(model()->uid, ownBonus_, ownTotal_);
  tip_->showTotalScore(opponentUid_, opponentBonus_, opponentTotal_);
}

// Ends the round for both the room and the model, clears the table and then opens the end window
// with the kept JSON. The window reports back through clickCallback.
void RQ_PPLRoom::showEffect_5(float) {
  roundInProgress_ = false;
  model()->pplRoundActive = false;
  resetGame();
  RQ_PPLEnd::start(mRQ_PPLEndPacket, {this, &RQ_PPLRoom::clickCallback});
}
