/*
 * Turns the lottery server's messages into changes of the shared record. `handler_cmd` picks a
 * handler by the message's `cmd`, and the handlers fill the record, partly through the `take...`
 * helpers. The login works out the offset between the server's clock and the client's; the
 * scheduled `updateDownTime` then derives the countdowns from the stored end times and that
 * offset. Between ticks the other handlers count from the server time last stored. A win ends in
 * `announceWin`, which reads the drawn type, the unit value and the bets from the record, so these
 * must be stored first.
 */
#include "RQ_Globally/GlobalService.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "RQ_Globally/GlobalInstance.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/director/Director.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/JPacket.h"

GlobalService* g_pGlobalService = nullptr;

namespace {

using engine::JsonView;

constexpr float kCountdownTick = 0.5f;
constexpr int kBlindRoundsForFreeBet = 5;
constexpr int64_t kJackpotShareOfBet = 20'000;  // what each bet unit leaves outside the jackpot
constexpr int kLoudspeakerGameType = 4;
constexpr int kRetryAction = 1;
constexpr float kToastSeconds = 2;

constexpr const char* kBetRefusedText = "下注失败";
constexpr const char* kWonText = "人品爆发！高频彩中奖了~";
constexpr const char* kLostText = "悲剧了，高频彩没中到~";

engine::Scheduler& scheduler() { return engine::Director::getInstance()->getScheduler(); }

GlobalInstance& record() { return *GlobalInstance::getInstance(); }

// An end time of zero or less leaves the one already held in place, so a message that carries one
// end time does not wipe the other.
void takeEndTimes(JsonView message) {
  GlobalInstance& round = record();
  if (const int betting = message["betting_ts"].asInt(); betting > 0) round.bettingEnd = betting;
  if (const int waiting = message["wait_ts"].asInt(); waiting > 0) round.waitingEnd = waiting;
}

void takeTotals(JsonView message) {
  record().totalCount = message["total_count"].asInt();
  record().totalMoney = message["total_money"].asInt64();
}

void takeCards(JsonView message) {
  JsonView cards = message["cards"];
  // The record's three slots set the number of reads, so further entries in the message are
  // ignored.
  for (int i = 0; i < static_cast<int>(record().cards.size()); ++i) record().cards[i] = cards[i].asInt();
}

void takeWinners(JsonView message) {
  record().winNumbers = message["win_numbers"].asInt();
  if (record().winNumbers == 0) record().noWinners = true;
}

/// The drawn type's index, or -1 for a type that names none.
int winTypeOf(JsonView message) {
  const int type = message["card_type"].asInt();
  // The slot lookup serves here as the range test: type 3 gives index 2, while 0 or 7 gives -1.
  return record().ownBetsOf(type) ? type - 1 : -1;
}

// The units bet on the drawn type times the value of one unit: 4 units at 50,000 give 200,000. The
// test for -1 has to come before the array is indexed.
int64_t winMoneyOf(int winType) {
  if (winType < 0) return 0;
  return record().singleMoney * record().ownBets[winType];
}

JPacket framed(Json::Value message) {
  JPacket packet;
  packet.tojson() = std::move(message);
  packet.end();
  return packet;
}

Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

void toast(const char* text) { core::screens().showToast(text, kToastSeconds); }

}  // namespace

GlobalService* GlobalService::getInstance() {
  if (!g_pGlobalService) g_pGlobalService = new GlobalService();
  return g_pGlobalService;
}

void GlobalService::destroyInstance() {
  assert(g_pGlobalService && "the lottery service was never made");
  if (!g_pGlobalService) return;
  // Both timers name this object as their target, so they are taken off the scheduler before the
  // reference is released.
  g_pGlobalService->stopUpdateDownTime();
  g_pGlobalService->stopUpdateSocketData();
  g_pGlobalService->release();
  g_pGlobalService = nullptr;
}

void GlobalService::startUpdateDownTime() {
  scheduler().schedule(this, &GlobalService::updateDownTime, kCountdownTick);
}
void GlobalService::stopUpdateDownTime() { scheduler().unschedule(this, &GlobalService::updateDownTime); }
void GlobalService::startUpdateSocketData() { scheduler().schedule(this, &GlobalService::updateSocketData); }
void GlobalService::stopUpdateSocketData() { scheduler().unschedule(this, &GlobalService::updateSocketData); }

// Whole seconds, rounded down: 1,999 ms gives 1.
int GlobalService::getTimeNow() { return static_cast<int>(engine::Clock::epochMillis() / 1000); }

void GlobalService::updateDownTime(float) {
  GlobalInstance& round = record();
  // The offset from the login is added afresh at each tick, so the countdowns follow the server
  // even when the client's clock is set wrong.
  round.serverTime = getTimeNow() + round.timeDifference;
  const int betting = round.bettingEnd - round.serverTime;
  // The last second already counts as over: 2 seconds left show as 2, while 1, 0 or a time gone by
  // show as 0.
  round.bettingCountdown = betting > 1 ? static_cast<float>(betting) : 0;
  // Outside the waiting state the waiting countdown keeps whatever value it last had.
  if (round.state == GlobalInstance::kWaiting) {
    const int waiting = round.waitingEnd - round.serverTime;
    round.waitingCountdown = waiting > 1 ? static_cast<float>(waiting) : 0;
  }
}

void GlobalService::handler_cmd(JPacket& packet) {
  JsonView message(packet.tojson());
  switch (message["cmd"].asInt()) {
    case kLoggedIn: loggedIn(message); break;
    case kLoginFailed: sendLotteryLogin(RQ_ZJHModel::getInstance()->uid); break;
    case kActionDone: actionDone(message); break;
    case kActionFailed: sendLotteryAction(kRetryAction); break;
    case kBetAccepted: betAccepted(message); break;
    case kBetRefused: toast(kBetRefusedText); break;
    // Takes the state and the totals alone; end times, bets and countdowns stay as they are until
    // the next tick or message.
    case kTotalsChanged:
      record().state = message["lstate"].asInt();
      takeTotals(message);
      break;
    case kDraw: drawn(message); break;
    case kRoundStart: roundStarted(message); break;
    case kWin: wonNotice(message); break;
    default: break;
  }
}

void GlobalService::loggedIn(JsonView message) {
  GlobalInstance& round = record();
  round.state = message["lstate"].asInt();
  JsonView bets = message["bet"];
  for (unsigned i = 0; i < bets.size(); ++i) {
    // An entry whose card type is outside 1 to 6 is skipped.
    if (int* units = round.ownBetsOf(bets[static_cast<int>(i)]["card_type"].asInt())) {
      *units = bets[static_cast<int>(i)]["bet_count"].asInt();
    }
  }
  // With at least one bet listed, every type is first marked as not bet on and the listed ones are
  // then cleared: bets on 2 and 5 leave the flags 1, 0, 1, 1, 0, 1. An empty list leaves the flags
  // alone.
  if (bets.size() > 0) {
    round.notBet.fill(1);
    for (unsigned i = 0; i < bets.size(); ++i) {
      if (int* flag = round.notBetOf(bets[static_cast<int>(i)]["card_type"].asInt())) *flag = 0;
    }
  }
  takeEndTimes(message);
  // Server minus client: a server at 1,000 and a client at 940 give 60. Server time is then set at
  // once, because the countdown below is counted from it and no tick may have run yet.
  round.timeDifference = message["current_ts"].asInt() - getTimeNow();
  round.serverTime = getTimeNow() + round.timeDifference;
  if (round.state == GlobalInstance::kBetting) {
    round.bettingCountdown = static_cast<float>(round.bettingEnd - round.serverTime);
  } else {
    round.waitingCountdown = static_cast<float>(round.waitingEnd - round.serverTime);
  }
}

void GlobalService::actionDone(JsonView message) {
  GlobalInstance& round = record();
  takeEndTimes(message);
  // Each unit bet takes 20,000 off the total: 1,000,000 with 10 units bet gives an estimate of
  // 800,000.
  round.jackpotEstimate = message["total_money"].asInt64() - message["total_count"].asInt64() * kJackpotShareOfBet;
  round.state = message["lstate"].asInt();
  takeTotals(message);
  round.action = message["action"].asInt();
  // While bets are taken there is no draw to read, so the cards, the winners and the win are left
  // untouched.
  if (round.state == GlobalInstance::kBetting) {
    round.bettingCountdown = static_cast<float>(message["betting_ts"].asInt() - round.serverTime);
    return;
  }
  takeCards(message);
  round.singleMoney = message["single_money"].asInt64();
  takeWinners(message);
  round.waitingCountdown = static_cast<float>(message["wait_ts"].asInt() - round.serverTime);
  round.bettingCountdown = 0;
  round.winType = winTypeOf(message);
  // Needs the unit value and the drawn type stored above. The win is worked out here without a
  // notice to the player.
  round.winMoney = winMoneyOf(round.winType);
}

void GlobalService::betAccepted(JsonView message) {
  GlobalInstance& round = record();
  takeTotals(message);
  const int type = message["card_type"].asInt();
  if (int* units = round.ownBetsOf(type)) {
    *units = message["bet_nu"].asInt();
    round.notBet.fill(1);
    *round.notBetOf(type) = 0;
  }
  // An accepted bet uses up the free bet, whatever its card type.
  round.freeBet = false;
  updateMoney();
}

void GlobalService::drawn(JsonView message) {
  GlobalInstance& round = record();
  takeEndTimes(message);
  round.state = message["lstate"].asInt();
  takeTotals(message);
  round.singleMoney = message["single_money"].asInt64();
  round.winType = winTypeOf(message);
  takeWinners(message);
  round.waitingCountdown = static_cast<float>(message["wait_ts"].asInt() - round.serverTime);
  takeCards(message);
  // The index test comes first, since -1 must not reach the arrays. The units are tested as well
  // as the flag because a new round sets every flag to 0, which alone would pass for a bet.
  const bool betOnDrawn = round.winType >= 0 && round.ownBets[round.winType] > 0 && round.notBet[round.winType] == 0;
  if (betOnDrawn) {
    // A player with no units on any type gets neither notice.
    announceWin();
  } else if (std::any_of(round.ownBets.begin(), round.ownBets.end(), [](int units) { return units > 0; })) {
    toast(kLostText);
  }
}

void GlobalService::roundStarted(JsonView message) {
  GlobalInstance& round = record();
  takeEndTimes(message);
  round.state = message["lstate"].asInt();
  round.bettingCountdown = static_cast<float>(message["betting_ts"].asInt() - round.serverTime);
  // The bets of the last round are cleared here and not at the draw, so a win notice that follows
  // the draw can still be priced from them.
  round.ownBets.fill(0);
  round.notBet.fill(0);
  // One free bet per round start, with the surplus carried over: 7 blind rounds leave 2 and set
  // the flag.
  if (round.blindRounds >= kBlindRoundsForFreeBet) {
    round.blindRounds -= kBlindRoundsForFreeBet;
    round.freeBet = true;
  }
  round.totalCount = 0;
  // No units are bet yet, so the estimate equals the whole total.
  round.totalMoney = round.jackpotEstimate = message["total_money"].asInt64();
  round.winType = -1;
  round.won = false;
}

void GlobalService::wonNotice(JsonView message) {
  // A win on a card type that does not exist is no win.
  const int winType = winTypeOf(message);
  if (winType < 0) return;
  GlobalInstance& round = record();
  round.winType = winType;
  round.singleMoney = message["single_money"].asInt64();
  announceWin();
}

// Expects a drawn type of 0 or more and the unit value already in the record; both callers see to
// that. The amount shown comes from the local bets, while the balance itself is asked for from the
// server.
void GlobalService::announceWin() {
  GlobalInstance& round = record();
  round.won = true;
  round.winMoney = winMoneyOf(round.winType);
  updateMoney();
  RQ_ZJHModel::getInstance()->showSomeAdd(RQ_ZJHModel::kShowGold, static_cast<int>(round.winMoney));
  toast(kWonText);
}

void GlobalService::updateMoney() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  Json::Value message = command(kMoneyRefresh);
  message["uid"] = model->uid;
  message["gtype"] = kLoudspeakerGameType;
  message["vid"] = kOperatorVid;
  message["skey"] = model->skey;
  JPacket packet = framed(std::move(message));
  CCTcpClient::getInstance()->send_data(packet.tostring());
}

JPacket GlobalService::sendLotteryLogin(int uid) {
  Json::Value message = command(kLogin);
  message["uid"] = uid;
  return framed(std::move(message));
}

JPacket GlobalService::sendLotteryAction(int action) {
  Json::Value message = command(kAction);
  message["action"] = action;
  return framed(std::move(message));
}

JPacket GlobalService::sendLotteryBetting(int type, int units) {
  Json::Value message = command(kBetting);
  message["card_type"] = type;
  message["bet_nu"] = units;
  return framed(std::move(message));
}

std::string GlobalService::castGoldString(int amount) {
  const bool negative = amount < 0;
  // Widened before the sign is turned, since the lowest int has no positive counterpart in an int.
  std::string digits = std::to_string(negative ? -static_cast<int64_t>(amount) : static_cast<int64_t>(amount));
  // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
  // 1,234,567. Stopping at 0 keeps a comma from leading 123, and the minus sign is added last so
  // that it is not counted as a digit.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return negative ? "-" + digits : digits;
}

std::string GlobalService::castDownTime(int seconds) {
  // The hours are dropped: 3,725 seconds give 02:05.
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
  return text;
}
