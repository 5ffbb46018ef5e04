// The hundred-player scene's side of its server: the dispatch of every message by its kind and what each shared
// message changes.

#include <algorithm>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/TableReadings.h"

namespace hundred {
namespace {

using engine::JsonView;

constexpr int kSatEffect = 47;
constexpr int kBettingEffect = 42;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

// Builds the one record type that the banker queue, the unseated list and the current banker
// share. The const_cast is there only because getRightAvatar takes a non-const Json::Value.
AllKillBankerUint bankerUnit(JsonView player) {
  AllKillBankerUint unit(player["uid"].asInt(), player["sex"].asInt(), player["name"].asString(),
                         model()->getRightAvatar(const_cast<Json::Value&>(player.value())), player["money"].asInt64(),
                         player["viplevel"].asInt());
  unit.bankerMoney = player["bankermoney"].asInt64();
  return unit;
}

}  // namespace

void HundredRoom::handler_cmd(JPacket& packet) {
  // Once the room has been left, late messages are dropped before they reach the views.
  if (left_) return;
  // The rules turn the room's own command number into a shared kind, so dispatch needs no
  // knowledge of which room it serves.
  dispatch(kindOf(rules_, JsonView(packet.tojson())["cmd"].asInt()), packet);
}

void HundredRoom::dispatch(Msg kind, JPacket& packet) {
  const JsonView m(packet.tojson());
  switch (kind) {
    case Msg::Heartbeat: pump_.heartbeat(); break;
    case Msg::MoneyRefreshed: handler_server_rewardnotify_uc(m); break;
    case Msg::LoginReply: handler_server_jian_quan(m); break;
    case Msg::OwnInfo: handler_server_playerinfo(m); break;
    case Msg::RichSeats: handler_server_richaseainfo(m); break;
    case Msg::TableInfo: handler_server_tableinfo(m); break;
    case Msg::Unseated: handler_server_noseatinfo(m); break;
    case Msg::BankerList: handler_server_applylist(m); break;
    case Msg::BankerChanged: handler_server_shangzhuang(m); break;
    case Msg::LeaveBankerReply: handler_server_xiazhuang_result(m); break;
    case Msg::BankerAccountReset: handler_server_reset_banker_money(m); break;
    case Msg::BetReply: handler_server_xiazhu(m); break;
    case Msg::BetBroadcast: handler_server_xiazhu_bc(m); break;
    case Msg::SitReply: handler_server_seat_result(m); break;
    case Msg::StoodUp: handler_server_tick_tuhao(m); break;
    case Msg::RoundState: handler_server_state_bc(m); break;
    case Msg::ShowCards: handler_server_show_cards(packet); break;
    case Msg::GameEnd: handler_server_game_end(packet); break;
    case Msg::ChatResult: handler_server_send_chat_result(m); break;
    case Msg::ChatRefused: handler_server_no_talk_result(m); break;
    case Msg::ChatLine: handler_server_talk_info(m); break;
    case Msg::FaceCharged: handler_server_bigface_uc(m); break;
    case Msg::MagicShown: handler_server_bigface_bc(m); break;
    case Msg::SeatFace: handler_server_expresion_info(m); break;
    case Msg::JackpotInfo: handler_server_reward_info(m); break;
    case Msg::Trend: handler_server_trend_info(m); break;
    case Msg::BankerBust: handler_server_baozhuang_bc(); break;
    case Msg::Repeated: handler_server_repeat_xiazhu_bc(m); break;
    case Msg::RedPacket: handler_server_product_hongbao(m); break;
    case Msg::RedPacketOpened: handler_server_get_hongbao_return(m); break;
    case Msg::Kicked: handler_server_tick_people(m); break;
    case Msg::BankerApplied: handler_server_applybanker(m); break;
    default: break;
  }
}

void HundredRoom::handler_server_rewardnotify_uc(JsonView m) { setOwnGold(m["money"].asInt64()); }

void HundredRoom::handler_server_send_chat_result(JsonView m) {
  if (m["res"].asInt() != 0) toast(m["alertStr"].asString(), 1);
}

void HundredRoom::handler_server_no_talk_result(JsonView m) {
  if (m["res"].asInt() != 0) toast(m["alertStr"].asString(), 2);
}

void HundredRoom::handler_server_expresion_info(JsonView m) {
  views_.tips->showFace(m["uid"].asInt(), m["seatid"].asInt(), seatFace(m["expressionid"].asInt()));
}

void HundredRoom::handler_server_reward_info(JsonView m) {
  // The message is stored first because the dialog is filled from the stored copy, not from the
  // message.
  keepJackpotInfo(m.value(), rules_);
  dialogs_->refreshJackpot(lastJackpotInfo(rules_));
}

void HundredRoom::handler_server_trend_info(JsonView m) { onTrend(m); }

void HundredRoom::handler_server_baozhuang_bc() {
  views_.tips->playBaoZhuangAnim(0);
  RQ_Sound::playBaozhuang();
}

// The one place that changes the user's gold in the model, in the seat records and on screen
// together. The view call takes no amount, so both stores are written before it. Depending on the
// rules, the record is the fixed own seat or the seat the user holds now, which may be a rich one.
void HundredRoom::setOwnGold(int64_t gold) {
  model()->money = gold;
  seats_.setMoney(rules_.ownGoldOnOwnRecord ? rules_.ownSeat : seats_.ownSeat(), gold);
  views_.seats->updateUserMomey();
}

void HundredRoom::handler_server_playerinfo(JsonView m) {
  RQ_ZJHModel* zm = model();
  // The switch changes only when the message carries a number; otherwise the flag below shows the
  // earlier choice.
  if (m["openautobet"].isNumber()) autoBetSwitch() = m["openautobet"].asInt();
  views_.seats->showReselectBetFlag(autoBetSwitch() == 1);
  // The message is copied because the user's uid has to be written into it before the own record
  // is filled; the view below still gets the message as it came.
  Json::Value own = m.value();
  own["uid"] = zm->uid;
  seats_.fillOwn(JsonView(own), rules_.ownGoldOnOwnRecord);
  views_.seats->updateUserInfo(m);
}

void HundredRoom::handler_server_richaseainfo(JsonView m) {
  // Taking the seats also settles which seat is the user's own, so the copies in the model and in
  // table_ are set after this call. They must change together here and in
  // handler_server_tick_tuhao.
  const bool sat = seats_.takeRichSeats(m["seatinfos"], model()->uid);
  onRichSeat_ = sat;
  model()->ownSeat = ownSeatKey(seats_.ownSeat());
  table_.ownSeat = seats_.ownSeat();
  if (sat) {
    RQ_Sound::playGameEffect(kSatEffect, 0);
    // The own record goes with the user onto his rich seat; the model's gold stays the truth.
    seats_.setMoney(seats_.ownSeat(), model()->money);
  }
  views_.seats->updateSeatInfo(m["seatinfos"]);
}

void HundredRoom::handler_server_tick_tuhao(JsonView m) {
  // Undoes what handler_server_richaseainfo set: the own seat goes back to the room's fixed one in
  // the records, the model and table_. This happens for any res; only res 0 also tells the user
  // that idling cost the seat.
  seats_.standUp();
  onRichSeat_ = false;
  model()->ownSeat = ownSeatKey(rules_.ownSeat);
  table_.ownSeat = rules_.ownSeat;
  if (m["res"].asInt() == 0) toast("长时间没有操作被系统踢出座位", 2);
}

void HundredRoom::handler_server_noseatinfo(JsonView m) {
  // The list is replaced, not extended. The count comes from its own field and need not equal the
  // list's length.
  table_.unseated.clear();
  forEach(m["infos"], [this](JsonView p) { table_.unseated.push_back(bankerUnit(p)); });
  table_.unseatedCount = m["noSeatNum"].asInt();
}

// The table.

void HundredRoom::onTableBanker(JsonView banker) {
  // Shared by the full table message and by a change of banker, so the model, the table's record,
  // the seat records and the view get the same banker from both.
  RQ_ZJHModel* zm = model();
  zm->bankerFlagMoney = banker["bankerflagmoney"].asInt64();
  zm->bankerStake = banker["bankermoney"].asInt64();
  table_.setBanker(bankerUnit(banker));
  // The banker's record, never the user's own, whoever the banker is.
  seats_.fill(rules_.bankerSeat, banker);
  views_.seats->updateBankerInfo(banker);
}

void HundredRoom::applyBanker(bool own) {
  RQ_ZJHModel* zm = model();
  // The scene's flag and the model's flag are set as one. When somebody else is banker, the user's
  // mark of being in the queue is dropped as well.
  zm->isBanker = flags_.banker = own;
  if (!own) zm->inBankerList = false;
  views_.bar->setZhuangBnState(own);
  views_.bar->updateShangZhuangInfo(flags_.running);
  views_.seats->updateBankerInfo1(own ? 1 : 0);
  views_.tips->updateShangZhuangCntVisible(!own);
}

// Brings the whole scene into line with the server, on joining and on a resync alike. The banker
// comes first, then the chips, then the round's state, since later steps read what earlier ones
// set.
void HundredRoom::handler_server_tableinfo(JsonView m) {
  RQ_ZJHModel* zm = model();
  zm->applyBankerMoney = m["applybankermoney"].asInt64();
  zm->bankerMinMoney = m["bankerminmoney"].asInt64();
  zm->magicCost = m["megiccost"].asInt();
  zm->speakerMinMoney = m["speakerminmoney"].asInt();

  const JsonView banker = m["bankerinfo"];
  onTableBanker(banker);
  applyBanker(banker["uid"].asInt() == zm->uid);

  zm->wuhuaniuDouble = static_cast<int>(stakeUnit(m["wuhuaniudouble"]));
  if (m["openautobet"].isNumber()) autoBetSwitch() = m["openautobet"].asInt();
  richSeatMinimum_ = m["richseatwinmoney"].asInt64();
  views_.tips->updateZhuangInfo(zm->applyBankerMoney);
  // The buttons depend on the user's gold, so they are worked out from the model's current amount.
  chipTable_ = chipButtons(m, zm->money);
  views_.seats->updateFlagMoney(chipTable_);
  zm->rewardMoney = m["rewardmoney"].asInt64();
  views_.bar->updateJiangchiInfo(zm->rewardMoney);
  views_.seats->setSignMoney(m["firstbetmoney"].asInt64());
  // The selection is reset before setBetDownMoney reads it back below, which looks the amount up
  // in the new chipTable_. Done earlier, chipAmount_ would still hold a value from the old table.
  views_.seats->resetSelectedIndex();
  views_.seats->setUserInfo();
  setBetDownMoney(views_.seats->getSelectedIndex() + rules_.firstChipCode);

  const int state = m["state"].asInt();
  const float cd = static_cast<float>(m["cd"].asDouble());
  state_all = state;
  cd_all = cd;
  // A settlement under way goes on through the resync; only its own end reopens the bets.
  if (state == static_cast<int>(RoundState::Betting)) views_.tips->showDownALert();
  forEach(m["betinfos"], [this](JsonView entry) {
    const int area = entry["id"].asInt();
    // An area number the room does not have is skipped before it reaches the views.
    if (!isArea(rules_, area)) return;
    views_.tips->showTotalBetInfo(area, entry["totalbet"].asInt64());
    views_.tips->showSelfBetInfo(area, entry["mybet"].asInt64());
  });
  // The model gets 3 for no round and 1 for any other state here, whereas handler_server_state_bc
  // stores the server's number itself.
  zm->hundredRoundState = state == static_cast<int>(RoundState::None) ? 3 : 1;
  // The flags are brought up to date before the banker dialog and the bar read flags_.running at
  // the end.
  joinState(flags_, state);
  // A resync mid-round keeps the coins on the table; only "no round" clears the effects layer.
  views_.tips->startClock(state, cd);
  if (state == static_cast<int>(RoundState::None)) views_.tips->reset();
  onTableInfo(m, state, cd);
  dialogs_->refreshBanker(flags_.running);
  bankerButtonsFollow();
}

std::vector<int64_t> HundredRoom::chipButtons(JsonView table, int64_t gold) const {
  // With 5 buttons and 8 listed values, listed is 8 and the shift is 3: a user at or above the
  // "betflag" gold sees the fourth to eighth values, a poorer one the first five. If the rules
  // list no more values than buttons, the shift is 0 and gold makes no difference.
  const int listed = std::max(rules_.chips, rules_.chipValues);
  std::vector<int64_t> values = chipTable(table["canbetmoney"], listed);
  // From "betflag" of gold on, the buttons show the list's last values.
  const int shift = gold >= table["betflag"].asInt64() ? listed - rules_.chips : 0;
  values.erase(values.begin(), values.begin() + shift);
  // Cuts the tail that has no button, or fills up with zeros, so the result has exactly one value
  // per button.
  values.resize(static_cast<std::size_t>(rules_.chips));
  return values;
}

void HundredRoom::bankerButtonsFollow() {
  views_.bar->setZhuangBnState(flags_.banker);
  views_.bar->updateShangZhuangInfo(flags_.running);
}

// The banker desk.

void HundredRoom::handler_server_applylist(JsonView m) {
  // Each message carries the queue afresh, so the old entries go first.
  table_.bankerQueue.clear();
  forEach(m["infos"], [this](JsonView p) { table_.bankerQueue.push_back(bankerUnit(p)); });
  dialogs_->refreshBanker(flags_.running);
}

void HundredRoom::handler_server_shangzhuang(JsonView m) {
  RQ_ZJHModel* zm = model();
  onTableBanker(m);
  const bool own = m["uid"].asInt() == zm->uid;
  // The change is judged from the state held before this message, so it must be worked out before
  // bankerState is overwritten below.
  const BankerChange change = bankerChanged(static_cast<BankerState>(zm->bankerState), own);
  // Leaving is announced while the old state still stands, becoming banker only after the new
  // state and the views are in place.
  if (change.notice == BankNotice::LeftBank) sendLoudspeaker(Msg::LeftBank);
  table_.bankerQueue.clear();
  zm->bankerState = static_cast<int>(change.state);
  applyBanker(own);
  dialogs_->bankerButton(zm->bankerState);
  dialogs_->refreshBanker(flags_.running);
  if (change.notice == BankNotice::BecameBanker) sendLoudspeaker(Msg::BecameBanker);
}

void HundredRoom::handler_server_xiazhuang_result(JsonView m) {
  RQ_ZJHModel* zm = model();
  // With 0 the user is taken out of the queue at once and the bar goes back to its state for a
  // non-banker. With 1 he stays banker until the round ends, and the new state is stored so that
  // the dialog's button shows the wait. Other results touch neither the queue nor the buttons.
  const int res = m["res"].asInt();
  const BankerChange change = leaveAnswered(static_cast<BankerState>(zm->bankerState), res);
  if (res == 0) {
    table_.removeQueued(zm->uid);
    views_.bar->setZhuangBnState(false);
    views_.bar->updateShangZhuangInfo(flags_.running);
    views_.tips->updateShangZhuangCntVisible(true);
    dialogs_->refreshBanker(flags_.running);
  } else if (res == 1) {
    toast("您已经申请下庄成功，本回合结束后将自动下庄，请稍后…", 2);
    zm->bankerState = static_cast<int>(change.state);
    dialogs_->bankerButton(zm->bankerState);
    dialogs_->refreshBanker(flags_.running);
    views_.bar->setXiaZhuangBtnState(true);
  }
  if (change.notice == BankNotice::LeftBank) sendLoudspeaker(Msg::LeftBank);
}

void HundredRoom::handler_server_reset_banker_money(JsonView m) {
  if (m["res"].asInt() != 0) return;
  // Two amounts arrive: "bankermoney" is the stake shown at the bank, "hasmoney" the gold kept on
  // the banker's seat record.
  model()->bankerStake = m["bankermoney"].asInt64();
  seats_.setMoney(rules_.bankerSeat, m["hasmoney"].asInt64());
  views_.seats->updateBankerMoney(model()->bankerStake);
  bankerButtonsFollow();
}

// Bets.

void HundredRoom::handler_server_xiazhu(JsonView m) {
  // The gold is taken over before the result is looked at, so a refused bet also corrects the
  // amount on screen.
  setOwnGold(m["hasmoney"].asInt64());
  const std::string text = m["alertStr"].asString();
  const int res = m["res"].asInt();
  if (res == 0) {
    // An accepted reply without a positive stake does not count as a bet of this round and leaves
    // the area's figure alone.
    if (m["money"].asInt64() <= 0) return;
    hasBet_ = true;
    views_.tips->showSelfBetInfo(m["betid"].asInt(), m["money"].asInt64());
    // A missing field keeps the switch only in rooms whose rules say so; elsewhere the switch is
    // written from the field whether it came or not.
    if (m["openautobet"].isNumber() || !rules_.autoBetKeptWhenAbsent) autoBetSwitch() = m["openautobet"].asInt();
    views_.seats->showReselectBetFlag(autoBetSwitch() == 1);
    return;
  }
  // In rooms with fallbacks, a refusal without text gets a local one for the two known codes and
  // stays silent for the rest. Other rooms toast the server's text as it is.
  if (text.empty() && rules_.betFallbacks) {
    constexpr int kBankerFull = 2;
    constexpr int kAreaFull = 8;
    if (res == kBankerFull) toast("庄家快达到投注上限了", 2);
    if (res == kAreaFull) toast("该区域已达到最大下注额度～", 2);
    return;
  }
  toast(text, 1);
}

void HundredRoom::handler_server_xiazhu_bc(JsonView m) {
  if (!showsBetBroadcasts()) return;
  forEach(m["betinfos"], [this](JsonView entry) {
    const int seat = entry["seatid"].asInt();
    // Checked before the views and the records are touched; a seat without a record drops the
    // entry with all its bets.
    if (!isSeatRecord(rules_, seat)) return;
    views_.seats->updateSeatMoneyInfo(seat, entry["hasmoney"].asInt64());
    seats_.setMoney(seat, entry["hasmoney"].asInt64());
    forEach(entry["bettable"], [&](JsonView bet) {
      const int area = bet["id"].asInt();
      const int64_t total = bet["betmoney"].asInt64();
      // "betmoney" is the seat's total on the area, so a coin flies only when it differs from the
      // one remembered: 300, 300, 500 gives coins for the first and third. The memory is asked
      // first, so the user's own totals are recorded too, but his coin was already flown by
      // betEffect.
      if (!betMemory_.record(seat, area, total) || seat == seats_.ownSeat()) return;
      views_.tips->showSendCoinEffect(seat, area, total, true);
      views_.seats->jumpWhenSendBet(seat);
    });
  });
  forEach(m["tablebetinfo"], [this](JsonView entry) {
    const int area = entry["id"].asInt();
    if (isArea(rules_, area)) views_.tips->showTotalBetInfo(area, entry["totalbet"].asInt64());
  });
}

void HundredRoom::handler_server_repeat_xiazhu_bc(JsonView m) {
  // A refused repeat changes neither gold nor stakes.
  if (m["ret"].asInt() != 0) return;
  const int64_t gold = m["hasmoney"].asInt64();
  // Some rooms also keep the user's gold on the crowd's record; setOwnGold does not write there,
  // so it is done separately.
  if (rules_.repeatedGoldOnCrowd) seats_.setMoney(rules_.crowdSeat, gold);
  setOwnGold(gold);
  views_.seats->updateSeatMoneyInfo(seats_.ownSeat(), gold);
  // Only the areas the reply names: a short or empty list leaves the other stakes as they stand.
  const JsonView last = m["lastBetMoneys"];
  // In a room with 4 areas, a reply with 2 amounts updates areas 0 and 1; amounts beyond the
  // room's areas are ignored.
  const int named = std::min(rules_.areas, static_cast<int>(last.size()));
  for (int area = 0; area < named; ++area) views_.tips->showSelfBetInfo(area, last[area].asInt64());
}

void HundredRoom::handler_server_seat_result(JsonView m) {
  switch (m["res"].asInt()) {
    // Only the mark is set here. The seat records and the copies of the own seat change when
    // handler_server_richaseainfo brings the seats.
    case 0: onRichSeat_ = true; break;
    case 1: toast("玩家金币不满足", 2); break;
    case 4: toast("您当前正在坐庄", 2); break;
    case 5: toast("您已经坐在座位上", 2); break;
    default: break;
  }
}

// The round.

void HundredRoom::handler_server_state_bc(JsonView m) {
  state_all = m["state"].asInt();
  // A countdown longer than a day is no phase of a round; it is cut so that it still reads as a whole number.
  constexpr double kLongestCountdown = 86'400;
  // A countdown of 90000 becomes 86400, and the same limit holds below zero. A float holds whole
  // numbers of this size exactly, and the conversion to int on the next line stays in range.
  cd_all = static_cast<float>(std::clamp(m["cd"].asDouble(), -kLongestCountdown, kLongestCountdown));
  // The shared phase is worked out from both the room's state number and the countdown. The model
  // and the clock keep the raw number; the flags and the switch below use the phase.
  const int phase = stateOf(rules_, state_all, static_cast<int>(cd_all));
  model()->hundredRoundState = state_all;
  // The flags must follow the phase before the switch, because the cases and the refreshes after
  // it read flags_.
  enterState(flags_, phase);
  switch (static_cast<RoundState>(phase)) {
    case RoundState::Rest:
      views_.tips->reset();
      startClockNextFrame();
      break;
    case RoundState::Betting:
      // Every seat's memory starts the round at zero, and no hands of an earlier round stay kept.
      betMemory_.clear();
      // Storing a null value replaces the hands that handler_server_show_cards kept.
      keepShowCards(Json::Value(), rules_);
      views_.seats->reset();
      if (!flags_.banker) views_.tips->showDownALert();
      RQ_Sound::playGameEffect(kBettingEffect, 0);
      // The rules choose between starting the clock in this call and leaving it to the next frame.
      rules_.bettingClockAtOnce ? views_.tips->startClock(state_all, cd_all) : startClockNextFrame();
      break;
    case RoundState::Settling:
      startClockNextFrame();
      onPhase(phase);
      // Settling leaves before the refresh below, so the banker dialog and buttons stay as they
      // are during this phase.
      return;
    default: break;
  }
  onPhase(phase);
  dialogs_->refreshBanker(flags_.running);
  bankerButtonsFollow();
}

void HundredRoom::handler_server_show_cards(JPacket& packet) {
  // The cards mark the round as running even if no state message has said so yet, and the dialog
  // below is refreshed to match.
  flags_.running = true;
  if (rules_.cardsLockChips) views_.seats->updateSuoXizhu();
  RQ_Sound::stopBaozhuang();
  // The hands stay available until the next betting phase clears them.
  keepShowCards(packet.tojson(), rules_);
  dialogs_->refreshBanker(true);
}

// Chat and faces.

void HundredRoom::handler_server_talk_info(JsonView m) {
  // One line is built and goes to three places: the table's log, the chat panel and the bubble at
  // the speaker's seat. The sex is fixed at 1 and does not come from the message.
  MSGDATA line;
  line.name = m["name"].asString();
  line.sex = 1;
  line.vlevel = m["viplevel"].asInt();
  line.text = m["chatstr"].asString();
  line.seatid = m["seatid"].asInt();
  table_.recordMessage(line);
  views_.chat->startTalk(line);
  views_.tips->showTalk(line.seatid, line.text);
}

void HundredRoom::handler_server_bigface_uc(JsonView m) {
  // The reply's amount means different things: for a user who is banker it is what remains of the
  // stake, otherwise it is his own gold. Writing it to the wrong one would show a false balance.
  if (flags_.banker) {
    views_.seats->updateBankerMoney(m["money"].asInt64());
    model()->bankerStake = m["money"].asInt64();
  } else {
    setOwnGold(m["money"].asInt64());
  }
}

void HundredRoom::handler_server_bigface_bc(JsonView m) {
  // Some rooms tell the thrower's gold after the price.
  if (m["money"].isNumber()) seats_.setMoney(m["sendseatid"].asInt(), m["money"].asInt64());
  views_.tips->showBigFace(m["uid"].asInt(), m["sendseatid"].asInt(), m["reciveseatid"].asInt(),
                           m["expressionid"].asInt(), m["sex"].asInt());
}

}  // namespace hundred
