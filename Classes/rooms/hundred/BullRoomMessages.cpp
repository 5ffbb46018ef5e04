// The hundred-player bull room's side of its server: the dispatch of every message and what each changes.

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/director/Director.h"
#include "rooms/hundred/BullCommands.h"
#include "rooms/hundred/BullRules.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillCard.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "rooms/hundred/Timeline.h"

using namespace hundred::bull;
using engine::JsonView;
using hundred::forEach;

namespace {

constexpr int kSatEffect = 47;
constexpr int kBettingEffect = 42;
// Serves twice: as the number of chips asked of chipTable, and as the number of hand results that
// onTableInfo keeps.
constexpr int kChips = 5;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_AllKillRoomInfo* info() { return RQ_AllKillRoomInfo::getInstance(); }

// Empty text shows nothing, so callers can pass on a server text that may be missing.
void toast(const std::string& text, int seconds) {
  if (!text.empty()) MyToast::show(text, seconds);
}

// Carries two amounts: the player's gold goes in through the constructor, the stake in the bank is
// set afterwards.
AllKillBankerUint bankerUnit(JsonView player) {
  AllKillBankerUint unit(player["uid"].asInt(), player["sex"].asInt(), player["name"].asString(),
                         model()->getRightAvatar(const_cast<Json::Value&>(player.value())), player["money"].asInt64(),
                         player["viplevel"].asInt());
  unit.bankerMoney = player["bankermoney"].asInt64();
  return unit;
}

// Null when no scene runs, when nothing has the tag, or when the tagged node is of another type.
// Callers test the result, so banker messages work with the dialog closed.
RQ_AllKillBanker* bankerDialog() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  return running ? dynamic_cast<RQ_AllKillBanker*>(running->getChildByTag(RQ_BRZjhRoom::kBankerDialogTag)) : nullptr;
}

}  // namespace

// Sends each message to its handler by cmd, with short cases handled in place. onShowCards and
// onGameEnd receive the packet itself instead of the view.
void RQ_BRZjhRoom::handler_cmd(JPacket& packet) {
  // Messages can still come in after the user has left; they must not touch the room any more.
  if (left_) return;
  const JsonView m(packet.tojson());
  switch (m["cmd"].asInt()) {
    case kHeartbeat: pump_.heartbeat(); break;
    case kMoneyRefreshed: setOwnGold(m["money"].asInt64()); break;
    case kLoginReply: onLoginReply(m); break;
    case kOwnInfo: onOwnInfo(m); break;
    case kRichSeats: onRichSeats(m); break;
    case kTableInfo: onTableInfo(m); break;
    case kUnseated:
      info()->unseated.clear();
      forEach(m["infos"], [](JsonView p) { info()->unseated.push_back(bankerUnit(p)); });
      // The count is a field of its own in the message and is not taken from the length of the
      // list.
      info()->unseatedCount = m["noSeatNum"].asInt();
      break;
    case kBankerList: onBankerList(m); break;
    case kBankerChanged: onBankerChanged(m); break;
    case kLeaveBankerReply: onLeaveBankerReply(m); break;
    case kBetReply: onBetReply(m); break;
    case kBetBroadcast: onBetBroadcast(m); break;
    case kSitReply: onSitReply(m); break;
    case kStoodUp:
      seats_.standUp();
      // Back from a rich seat to the fixed own seat, in step with seats_.standUp().
      model()->ownSeat = hundred::kBull.ownSeat;
      if (m["res"].asInt() == 0) toast("长时间没有操作被系统踢出座位", 2);
      break;
    case kRoundState: onRoundState(m); break;
    case kShowCards: onShowCards(packet); break;
    case kGameEnd: onGameEnd(packet); break;
    case kChatRefused:
      if (m["res"].asInt() != 0) toast(m["alertStr"].asString(), 2);
      break;
    case kChatLine: onChatLine(m); break;
    case kFaceCharged:
      // While the user is banker the money in this message is his stake, so it must not overwrite
      // his gold through setOwnGold.
      if (flags_.banker) {
        players_->updateBankerMoney(m["money"].asInt64());
        model()->bankerStake = m["money"].asInt64();
      } else {
        setOwnGold(m["money"].asInt64());
      }
      break;
    case kMagicFace:
      tip_->showBigFace(m["uid"].asInt(), m["sendseatid"].asInt(), m["reciveseatid"].asInt(), m["expressionid"].asInt(),
                        m["sex"].asInt());
      break;
    case kJackpotInfo:
      // Stored first, because the refresh below reads the stored copy.
      hundred::keepJackpotInfo(m.value());
      RQ_AllKillReward::refresh(hundred::lastJackpotInfo());
      break;
    case kTrend: onTrend(m); break;
    case kSeatFace: tip_->showFace(m["uid"].asInt(), m["seatid"].asInt(), seatFace(m["expressionid"].asInt())); break;
    case kBankerBust:
      tip_->playBaoZhuangAnim(0);
      RQ_Sound::playBaozhuang();
      break;
    case kBankerAccountReset:
      if (m["res"].asInt() == 0) {
        // bankermoney is the stake and hasmoney the gold. The model takes the stake first, since
        // the display is then updated from it.
        model()->bankerStake = m["bankermoney"].asInt64();
        seats_.setMoney(hundred::kBull.bankerSeat, m["hasmoney"].asInt64());
        players_->updateBankerMoney(model()->bankerStake);
        bankerButtonsFollow();
      }
      break;
    case kRepeated: onRepeated(m); break;
    case kRedPacket: onRedPacket(m); break;
    case kRedPacketOpened: onRedPacketOpened(m); break;
    default: break;  // 10010, 10012 and 10040 change nothing
  }
}

// Keeps the model, the user's seat record and the display equal. The display call comes last
// because it gets no amount passed and has to find it already stored. Change the user's gold
// through here, or the three drift apart.
void RQ_BRZjhRoom::setOwnGold(int64_t gold) {
  model()->money = gold;
  seats_.setMoney(seats_.ownSeat(), gold);
  players_->updateUserMomey();
}

void RQ_BRZjhRoom::onOwnInfo(JsonView m) {
  RQ_ZJHModel* zm = model();
  // A missing field would read as 0 and switch the automatic bet off, so the old value stays
  // unless a number is there.
  if (m["openautobet"].isNumber()) zm->openAutoBet = m["openautobet"].asInt();
  players_->showReselectBetFlag(zm->openAutoBet == 1);
  // Works on a copy because the user's id has to be added and the message is const.
  Json::Value own = m.value();
  own["uid"] = zm->uid;
  seats_.fillOwn(JsonView(own));
  players_->updateUserInfo(m);
}

void RQ_BRZjhRoom::onRichSeats(JsonView m) {
  // Read before takeRichSeats changes it, so that the sound plays when the user sits down and not
  // on each later seat message.
  const bool wasSeated = seats_.onRichSeat();
  const bool sat = seats_.takeRichSeats(m["seatinfos"], model()->uid);
  model()->ownSeat = seats_.ownSeat();
  if (sat && !wasSeated) RQ_Sound::playGameEffect(kSatEffect, 0);
  if (sat) {
    // The own record goes with the user onto his rich seat; the model's gold stays the truth.
    seats_.setMoney(seats_.ownSeat(), model()->money);
  }
  players_->updateSeatInfo(m["seatinfos"]);
}

// Shared by onTableInfo, which passes the nested bankerinfo, and onBankerChanged, which passes the
// whole message. It writes the banker to the model, the room info, the seat record and the
// display.
void RQ_BRZjhRoom::onTableBanker(JsonView banker) {
  RQ_ZJHModel* zm = model();
  zm->bankerFlagMoney = banker["bankerflagmoney"].asInt64();
  zm->bankerStake = banker["bankermoney"].asInt64();
  info()->setBanker(bankerUnit(banker));
  seats_.fill(hundred::kBull.bankerSeat, banker);
  players_->updateBankerInfo(banker);
}

// Rebuilds the room from one message, for a user who joins or returns at any point of a round.
// Amounts and roles come first, then the clean-up, the bets on the areas, and last the cards and
// clock that fit the state. The dialog and the buttons follow at the end because they depend on
// the flags set on the way.
void RQ_BRZjhRoom::onTableInfo(JsonView m) {
  RQ_ZJHModel* zm = model();
  zm->applyBankerMoney = m["applybankermoney"].asInt64();
  zm->bankerMinMoney = m["bankerminmoney"].asInt64();
  zm->magicCost = m["megiccost"].asInt();
  zm->speakerMinMoney = m["speakerminmoney"].asInt();

  const JsonView banker = m["bankerinfo"];
  onTableBanker(banker);
  const bool own = banker["uid"].asInt() == zm->uid;
  zm->isBanker = flags_.banker = own;
  // Cleared when another player holds the bank; if it is the user's, the flag stays as it was.
  if (!own) zm->inBankerList = false;
  action_->setZhuangBnState(own);
  action_->updateShangZhuangInfo(flags_.running);
  players_->updateBankerInfo1(own ? 1 : 0);
  tip_->updateShangZhuangCntVisible(!own);

  zm->wuhuaniuDouble = static_cast<int>(stakeUnit(m["wuhuaniudouble"]));
  if (m["openautobet"].isNumber()) zm->openAutoBet = m["openautobet"].asInt();
  richSeatMinimum_ = m["richseatwinmoney"].asInt64();
  tip_->updateZhuangInfo(zm->applyBankerMoney);
  chipTable_ = chipTable(m["canbetmoney"], kChips);
  players_->updateFlagMoney(chipTable_);
  zm->rewardMoney = m["rewardmoney"].asInt64();
  action_->updateJiangchiInfo(zm->rewardMoney);
  players_->setSignMoney(m["firstbetmoney"].asInt64());
  players_->resetSelectedIndex();
  players_->setUserInfo();
  // Must follow resetSelectedIndex, as the bet code is the selected index plus the first chip's
  // code.
  setBetDownMoney(players_->getSelectedIndex() + RQ_AllKillPlayers::kFirstChipCode);
  cards_->removeAllCardTypeAnim();

  // The user joins or comes back in any state: what the last round left is no longer his.
  const int state = m["state"].asInt();
  const float cd = static_cast<float>(m["cd"].asDouble());
  // Kept in members as well, since startClockNextFrame reads them there.
  state_ = state;
  countdown_ = cd;
  flags_.resultShown = true;
  // Comes before the bets are written below, so that it clears the last round's figures and not
  // the new ones.
  tip_->reset();
  if (state == static_cast<int>(hundred::RoundState::Betting) && !own) tip_->showDownALert();
  // Results by position, not by area: res 1 becomes 0, anything else 1. The fifth stays 2 unless a
  // fifth entry comes. With res 1, 0, 1, 0 the array is {0, 1, 0, 1, 2}.
  std::array<int, kChips> results{0, 0, 0, 0, 2};
  int j = 0;
  forEach(m["betinfos"], [&](JsonView entry) {
    const int area = entry["id"].asInt();
    if (j < kChips) results[static_cast<std::size_t>(j++)] = entry["res"].asInt() != 1 ? 1 : 0;
    // An unknown area shows no bets, but its result has already taken its place, so the positions
    // still match the hands.
    if (!hundred::isArea(hundred::kBull, area)) return;
    tip_->showTotalBetInfo(area, entry["totalbet"].asInt64());
    tip_->showSelfBetInfo(area, entry["mybet"].asInt64());
  });
  // Joining stores 1 here, or 3 when no round is on, whereas onRoundState stores the server's
  // state itself.
  zm->hundredRoundState = 1;
  hundred::joinState(flags_, state);
  switch (static_cast<hundred::RoundState>(state)) {
    case hundred::RoundState::None:
      zm->hundredRoundState = 3;
      tip_->startClock(0, cd);
      tip_->reset();
      cards_->reset();
      break;
    case hundred::RoundState::Betting:
      cards_->sendCard(false);
      tip_->startClock(1, cd);
      break;
    default: {
      cards_->reset();
      int k = 0;
      forEach(m["cardinfos"], [&](JsonView entry) {
        std::vector<int> hand;
        forEach(entry["cards"], [&](JsonView c) { hand.push_back(c.asInt()); });
        // The k-th hand takes the k-th result, so betinfos and cardinfos must come in the same
        // order. A hand past the fifth gets 0.
        const int result = k < kChips ? results[static_cast<std::size_t>(k)] : 0;
        ++k;
        cards_->showCard(entry["id"].asInt(), hand, entry["cardtype"].asInt(), result, false);
      });
      tip_->startClock(state, cd);
      break;
    }
  }
  refreshBankerDialog();
  bankerButtonsFollow();
}

// Gives the dialog the running flag before it redraws. Does nothing while the dialog is closed.
void RQ_BRZjhRoom::refreshBankerDialog() {
  if (RQ_AllKillBanker* dialog = bankerDialog()) {
    dialog->setNowGameState(flags_.running);
    dialog->refresh();
  }
}

// To be called after flags_ has changed; it brings both button states back in line with it.
void RQ_BRZjhRoom::bankerButtonsFollow() {
  action_->setZhuangBnState(flags_.banker);
  action_->updateShangZhuangInfo(flags_.running);
}

void RQ_BRZjhRoom::onBankerList(JsonView m) {
  // The message brings the whole queue, so the old one is dropped rather than added to.
  info()->bankerQueue.clear();
  forEach(m["infos"], [](JsonView p) { info()->bankerQueue.push_back(bankerUnit(p)); });
  refreshBankerDialog();
}

// Hands the bank to another player. The notices on the loudspeaker frame the work: leaving is
// announced before the flags change, becoming banker after everything is updated.
void RQ_BRZjhRoom::onBankerChanged(JsonView m) {
  RQ_ZJHModel* zm = model();
  players_->updateBankerInfo(m);
  onTableBanker(m);
  const bool own = m["uid"].asInt() == zm->uid;
  // Needs the user's old banker state, so it runs before zm->bankerState is overwritten further
  // down.
  const hundred::BankerChange change = hundred::bankerChanged(static_cast<hundred::BankerState>(zm->bankerState), own);
  if (change.notice == hundred::BankNotice::LeftBank) sendOnLoudspeaker(kLeftBank);
  zm->isBanker = flags_.banker = own;
  if (!own) zm->inBankerList = false;
  // The queue stays empty until the next banker list arrives.
  info()->bankerQueue.clear();
  zm->bankerState = static_cast<int>(change.state);
  action_->setZhuangBnState(own);
  action_->updateShangZhuangInfo(flags_.running);
  players_->updateBankerInfo1(own ? 1 : 0);
  tip_->updateShangZhuangCntVisible(!own);
  if (RQ_AllKillBanker* dialog = bankerDialog()) {
    dialog->changeButtonState(zm->bankerState);
    dialog->refresh();
  }
  if (change.notice == hundred::BankNotice::BecameBanker) sendOnLoudspeaker(kBecameBanker);
}

// With 0 the user is out at once and leaves the list; with 1 he stays until the round ends, so
// just the state and the buttons change. Other answers alter nothing on the table.
void RQ_BRZjhRoom::onLeaveBankerReply(JsonView m) {
  RQ_ZJHModel* zm = model();
  const int res = m["res"].asInt();
  // Worked out from the state before the reply, because the branch for 1 replaces it.
  const hundred::BankerChange change = hundred::leaveAnswered(static_cast<hundred::BankerState>(zm->bankerState), res);
  if (res == 0) {
    info()->removeMySelf(zm->uid);
    action_->setZhuangBnState(false);
    action_->updateShangZhuangInfo(flags_.running);
    tip_->updateShangZhuangCntVisible(true);
    if (RQ_AllKillBanker* dialog = bankerDialog()) dialog->refresh();
  } else if (res == 1) {
    toast("您已经申请下庄成功，本回合结束后将自动下庄，请稍后…", 2);
    zm->bankerState = static_cast<int>(change.state);
    if (RQ_AllKillBanker* dialog = bankerDialog()) {
      dialog->changeButtonState(zm->bankerState);
      dialog->refresh();
    }
    action_->setXiaZhuangBtnState(true);
  }
  if (change.notice == hundred::BankNotice::LeftBank) sendOnLoudspeaker(kLeftBank);
}

void RQ_BRZjhRoom::onBetReply(JsonView m) {
  RQ_ZJHModel* zm = model();
  // Applied whatever the answer is, so the gold is also put right after a refused bet.
  setOwnGold(m["hasmoney"].asInt64());
  const std::string text = m["alertStr"].asString();
  switch (m["res"].asInt()) {
    case 0:
      // An accepted reply without an amount does not count as a bet: hasBet_ and the automatic bet
      // flag stay as they were.
      if (m["money"].asInt64() <= 0) break;
      hasBet_ = true;
      tip_->showSelfBetInfo(m["betid"].asInt(), m["money"].asInt64());
      zm->openAutoBet = m["openautobet"].asInt();
      players_->showReselectBetFlag(zm->openAutoBet == 1);
      break;
    // The server's own text wins; the built-in one is the fallback. The default case has none, and
    // toast() then shows nothing.
    case 2: text.empty() ? toast("庄家快达到投注上限了", 2) : toast(text, 1); break;
    case 8: text.empty() ? toast("该区域已达到最大下注额度～", 2) : toast(text, 1); break;
    default: toast(text, 1); break;
  }
}

void RQ_BRZjhRoom::onBetBroadcast(JsonView m) {
  // Bets that arrive while the last round's hands are still turning are dropped; showCard sets the
  // flag with the fifth hand.
  if (!flags_.resultShown) return;
  forEach(m["betinfos"], [&](JsonView entry) {
    const int seat = entry["seatid"].asInt();
    if (!hundred::isSeatRecord(hundred::kBull, seat)) return;
    players_->updateSeatMoneyInfo(seat, entry["hasmoney"].asInt64());
    seats_.setMoney(seat, entry["hasmoney"].asInt64());
    forEach(entry["bettable"], [&](JsonView bet) {
      const int area = bet["id"].asInt();
      const int64_t total = bet["betmoney"].asInt64();
      // record() stands first so that the user's own bets are remembered too, although their coins
      // are not thrown here. When it returns false, nothing flies.
      if (!betMemory_.record(seat, area, total) || seat == seats_.ownSeat()) return;
      tip_->showSendCoinEffect(seat, area, total, true);
      players_->jumpWhenSendBet(seat);
    });
  });
  forEach(m["tablebetinfo"], [&](JsonView entry) {
    const int area = entry["id"].asInt();
    if (hundred::isArea(hundred::kBull, area)) tip_->showTotalBetInfo(area, entry["totalbet"].asInt64());
  });
}

void RQ_BRZjhRoom::onSitReply(JsonView m) {
  // Refusals with a known reason get a text. Success and other codes show nothing here, as the
  // seats themselves come with the rich seat message.
  switch (m["res"].asInt()) {
    case 1: toast("玩家金币不满足", 2); break;
    case 4: toast("您当前正在坐庄", 2); break;
    case 5: toast("您已经坐在座位上", 2); break;
    default: break;
  }
}

// Puts the clock off until the actions next run, after the handler is done. state_ and countdown_
// are read at that moment, so a newer state arriving in between is the one shown.
void RQ_BRZjhRoom::startClockNextFrame() {
  runAction(engine::Sequence::create(
      engine::DelayTime::create(0),
      engine::CallFunc::create(std::function<void()>([this] { tip_->startClock(state_, countdown_); }))));
}

// Stores the state and countdown before anything else, because the delayed clock reads them from
// the members. The flags are moved on before the switch, since the betting case already asks for
// flags_.banker.
void RQ_BRZjhRoom::onRoundState(JsonView m) {
  state_ = m["state"].asInt();
  countdown_ = static_cast<float>(m["cd"].asDouble());
  model()->hundredRoundState = state_;
  hundred::enterState(flags_, state_);
  switch (static_cast<hundred::RoundState>(state_)) {
    case hundred::RoundState::Rest:
      cards_->reset();
      tip_->reset();
      startClockNextFrame();
      break;
    case hundred::RoundState::Betting:
      // Every seat's memory starts the round at zero, not only those of the first seats.
      betMemory_.clear();
      // Drops the cards kept from the last round; onShowCards stores the next ones.
      hundred::keepShowCards(Json::Value());
      players_->reset();
      cards_->sendCard(true);
      // The banker gets no call to bet, as in onTableInfo.
      if (!flags_.banker) tip_->showDownALert();
      refreshBankerDialog();
      bankerButtonsFollow();
      RQ_Sound::playGameEffect(kBettingEffect, 0);
      startClockNextFrame();
      // Returns because the dialog and the buttons were already brought up to date above; falling
      // out of the switch would do it twice.
      return;
    case hundred::RoundState::Settling: startClockNextFrame(); return;
    default: break;
  }
  refreshBankerDialog();
  bankerButtonsFollow();
}

// Keeps the message without turning any hand; the hands turn one by one in the steps that
// planSettlement makes. Betting is over from here, so the running flag goes up and the dialog
// follows.
void RQ_BRZjhRoom::onShowCards(JPacket& packet) {
  flags_.running = true;
  players_->updateSuoXizhu();
  RQ_Sound::stopBaozhuang();
  hundred::keepShowCards(packet.tojson());
  refreshBankerDialog();
}

// A line goes three ways: into the room's record, which allKillChatRules gives to the chat panel,
// to chat_, and to the speaker's seat.
void RQ_BRZjhRoom::onChatLine(JsonView m) {
  MSGDATA line;
  line.name = m["name"].asString();
  line.sex = 1;
  line.vlevel = m["viplevel"].asInt();
  line.text = m["chatstr"].asString();
  line.seatid = m["seatid"].asInt();
  info()->recordAllKillMsg(line);
  chat_->startTalk(line);
  tip_->showTalk(line.seatid, line.text);
}

// Replaces the whole history with the message's rounds, four flags a round, and redraws the trend
// window if one is open, after the list is complete.
void RQ_BRZjhRoom::onTrend(JsonView m) {
  info()->cleanAllKillTrend();
  forEach(m["trendlist"], [](JsonView round) {
    AllKillTrendUnit unit;
    for (int k = 0; k < 4; ++k) unit.flags[static_cast<std::size_t>(k)] = round["trendinfo"][k]["flag"].asInt();
    info()->recordAllKillTrend(unit);
  });
  if (RQ_AllKillTrend* dialog = RQ_AllKillTrend::open()) dialog->initContent();
}

void RQ_BRZjhRoom::onRepeated(JsonView m) {
  // A refused repeat leaves gold and bets untouched.
  if (m["ret"].asInt() != 0) return;
  const int64_t gold = m["hasmoney"].asInt64();
  // Written separately because setOwnGold updates the seat the user holds, which may be a rich
  // seat.
  seats_.setMoney(hundred::kBull.crowdSeat, gold);
  setOwnGold(gold);
  // The position in lastBetMoneys is the area's number, 0 to 3, and areas without a bet are
  // written too.
  for (int i = 0; i < 4; ++i) tip_->showSelfBetInfo(i, m["lastBetMoneys"][i].asInt64());
}
