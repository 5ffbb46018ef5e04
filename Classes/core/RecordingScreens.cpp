/*
 * Turns every screen call into one entry of `calls`, in call order, with the arguments fitted into
 * a single text and a single number. What does not fit, such as alert requests, callbacks and
 * counters, goes into the `last...` members, where the next call of the same kind replaces it. No
 * callback is run here: the caller's flow stays paused until a test invokes the stored one. The
 * two questions, offerCharge and hasChargeDeal, are recorded too and answered from flags set
 * beforehand.
 */
#include "core/RecordingScreens.h"

#include <algorithm>

#include "engine/base/Json.h"

namespace core {

// Compares the full name exactly, so a misspelt name gives 0, just like a call that never came.
int RecordingScreens::count(const std::string& what) const {
  return static_cast<int>(
      std::count_if(calls.begin(), calls.end(), [&](const ScreenCall& c) { return c.what == what; }));
}

void RecordingScreens::record(std::string what, std::string text, int64_t number) {
  calls.push_back({std::move(what), std::move(text), number});
}

void RecordingScreens::showAlert(const AlertRequest& alert) {
  // The whole request is replaced, so an alert without a callback leaves `lastAlert.onResult`
  // empty even when the alert before it had one.
  lastAlert = alert;
  record("showAlert", alert.text, alert.fontSize);
}
void RecordingScreens::showToast(const std::string& text, float seconds) {
  // Kept as whole milliseconds, the rest cut off: 2.5 seconds is recorded as 2500.
  record("showToast", text, static_cast<int64_t>(seconds * 1000));
}
void RecordingScreens::showBusy(const std::string& title, bool block) { record("showBusy", title, block ? 1 : 0); }
void RecordingScreens::closeBusy() { record("closeBusy"); }
void RecordingScreens::closeLotteryDialogs() { record("closeLotteryDialogs"); }
void RecordingScreens::openFirstScene() { record("openFirstScene"); }
void RecordingScreens::openHall(HallKind kind) { record("openHall", {}, kind == HallKind::Review ? 1 : 0); }
void RecordingScreens::quickStartInHall(int kind) { record("quickStartInHall", {}, kind); }
void RecordingScreens::openTableLoader(int roomType, int venueId) {
  // An entry has one number, so the room type goes into the text: room type 3 at venue 12 gives
  // "3" and 12.
  record("openTableLoader", std::to_string(roomType), venueId);
}
void RecordingScreens::showRealNameForm() { record("showRealNameForm"); }
void RecordingScreens::closeWifiKeyLogin() { record("closeWifiKeyLogin"); }
void RecordingScreens::showFriendInvitation() { record("showFriendInvitation"); }
void RecordingScreens::startPauseTimer() { record("startPauseTimer"); }
bool RecordingScreens::offerCharge(int event, engine::Callback<void(int)> onClose) {
  // Stored whatever the answer will be, so a callback is here even when `chargeOfferOpens` is
  // false and the caller is told that nothing opened.
  lastResultCallback = std::move(onClose);
  record("offerCharge", {}, event);
  return chargeOfferOpens;
}
void RecordingScreens::finishChargeEvent(int event) { record("finishChargeEvent", {}, event); }
void RecordingScreens::configureChargeEvents(const Json::Value& payEvents) {
  // Compact JSON makes the whole configuration one string that a test can compare.
  record("configureChargeEvents", engine::compactJson(payEvents));
}
bool RecordingScreens::hasChargeDeal(int deal) {
  record("hasChargeDeal", {}, deal);
  return chargeDealHeld;
}
void RecordingScreens::closeChargeOffer() { record("closeChargeOffer"); }
void RecordingScreens::closeNovicePack() { record("closeNovicePack"); }
void RecordingScreens::openQuickBuy(int level) { record("openQuickBuy", {}, level); }
void RecordingScreens::choosePayChannel(engine::Callback<void()> onClose) {
  // Has its own member because this callback takes no result, unlike the one the offers share.
  lastPayChannelCallback = std::move(onClose);
  record("choosePayChannel");
}
void RecordingScreens::showGoldReward(int64_t amount) { record("showGoldReward", {}, amount); }
void RecordingScreens::showReliefDialog(const ReliefOffer& offer, engine::Callback<void(int)> onResult) {
  lastResultCallback = std::move(onResult);
  // Both grant values share the text, parted by a space: a grant of 2000 with 3 left and no pack
  // gives "2000 3" and 0.
  record("showReliefDialog", std::to_string(offer.grant) + " " + std::to_string(offer.grantsLeft), offer.packGold);
}
void RecordingScreens::showActivityPicture(int activityId, engine::Callback<void(int)> onResult) {
  lastResultCallback = std::move(onResult);
  record("showActivityPicture", {}, activityId);
}
void RecordingScreens::openActivityCentre(int activityId) { record("openActivityCentre", {}, activityId); }
void RecordingScreens::reviewAchievements(const AchievementCounters& counters, bool phoneBound) {
  lastReview = counters;
  record("reviewAchievements", {}, phoneBound ? 1 : 0);
}
void RecordingScreens::updateAchievements(const AchievementUpdate& update) {
  lastUpdate = update;
  record("updateAchievements");
}
void RecordingScreens::startLotteryTimer() { record("startLotteryTimer"); }
void RecordingScreens::setLotteryPush(std::optional<int64_t> jackpot, std::optional<int> closeDelay) {
  // A missing delay leaves the text empty, while a delay of 0 gives "0". A missing jackpot is
  // recorded as 0, so the number alone does not tell it from a jackpot of 0.
  record("setLotteryPush", closeDelay ? std::to_string(*closeDelay) : "", jackpot.value_or(0));
}
void RecordingScreens::setLotteryAvatar(const std::string& picture) { record("setLotteryAvatar", picture); }
void RecordingScreens::openRoomSettings() { record("openRoomSettings"); }
void RecordingScreens::openCardTypeHelp() { record("openCardTypeHelp"); }
void RecordingScreens::closeCardTypeHelp() { record("closeCardTypeHelp"); }

}  // namespace core
