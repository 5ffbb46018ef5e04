// The hundred-player scene's bets: the chip chosen, a tap on an area, the coin that flies for a bet, the repeat of
// the last round's bets, and the bet reward that it asks the web server for.

#include "RQ_MyGUI/Loading.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "net/http/CCHttpAgent.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/HundredRoom.h"

namespace hundred {
namespace {

constexpr int kClickEffect = 40;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

void HundredRoom::setBetDownMoney(int code) {
  // The chip's value is found by its distance from the room's first chip code: with a first code
  // of 10, code 12 picks chipTable_[2]. A code outside the table leaves the earlier amount in
  // place.
  const int index = code - rules_.firstChipCode;
  if (index >= 0 && index < static_cast<int>(chipTable_.size()))
    chipAmount_ = chipTable_[static_cast<std::size_t>(index)];
  selectedChip_ = code;
}

void HundredRoom::bet(int area) {
  const AreaTap tap = tapArea(flags_, model()->money, views_.seats->getMinmoney());
  if (tap == AreaTap::RestToast) {
    toast("休息时间不能下注~", 2);
    return;
  }
  if (tap == AreaTap::Ignored) return;
  // repeatBet flies its coin to this area, so it is kept before the request goes out.
  lastBetArea_ = area;
  send_request_down_bet(chipAmount_, area);
  betEffect(area, chipAmount_, CoinFrom::Tap);
}

void HundredRoom::betEffect(int area, int64_t amount, CoinFrom from) {
  if (model()->money < views_.seats->getMinmoney()) {
    // With gold short, a tap toasts and stops under either rule. With onlyTapsToastShortGold set,
    // a repeat goes on to the coin without a toast, and any other source stops silently.
    const bool quiet = rules_.onlyTapsToastShortGold && from != CoinFrom::Tap;
    if (!quiet) toast("当前金币不足~", 2);
    if (!quiet || from != CoinFrom::Repeat) return;  // a quiet repeat's chip flies whatever the gold
  }
  const int seat = seats_.ownSeat();
  views_.tips->showSendCoinEffect(seat, area, amount, selectedChip_, true);
  views_.seats->jumpWhenSendBet(seat);
}

void HundredRoom::repeatBet() {
  if (!flags_.running || flags_.banker) return;
  if (rules_.followUpsClick) RQ_Sound::playGameEffect(kClickEffect, 0);
  betEffect(lastBetArea_, chipAmount_, CoinFrom::Repeat);
  send_request_repeat_xiazhu_bet();
  autoBetSwitch() = 0;
  views_.seats->showReselectBetFlag(false);
}

void HundredRoom::openBetReward(bool fromMenu) {
  RQ_ZJHModel* m = model();
  // The pending mark lives in the shared model and lets one request run at a time;
  // observerRewardServerInfo clears it. A room whose rules hold no request leaves here, before the
  // member pointer is called below.
  if (m->jackpotRequestPending || !rules_.askBetReward) return;
  if (fromMenu) {
    Loading::startLoading1AndBg("", rules_.menuRewardDims);
  } else {
    Loading::startLoading1("");
  }
  m->jackpotRequestPending = true;
  (CCHttpAgent::getInstance()->*rules_.askBetReward)();
  rewardPolling_ = true;
  schedule(&HundredRoom::observerRewardServerInfo);
}

void HundredRoom::observerRewardServerInfo(float) {
  CCHttpPacket* reply = CCHttpAgent::getInstance()->packetOf(rules_.rewardInfoCode);
  // Until the reply is there the schedule keeps running and asks again.
  if (!reply || reply->status == CCHttpPacket::kWaiting) return;
  Loading::stopLoading1();
  // Polling and the pending mark end before the status is looked at, so a failed reply also lets
  // the user ask again.
  unschedule(&HundredRoom::observerRewardServerInfo);
  rewardPolling_ = false;
  model()->jackpotRequestPending = false;
  if (reply->status != CCHttpPacket::kParsed) return;
  if (reply->respValue["ret"].asInt() == 0) {
    dialogs_->openBetReward();
  } else {
    toast(reply->respValue["desc"].asString(), 2);
  }
}

}  // namespace hundred
