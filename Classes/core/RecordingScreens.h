/*
 * Lets code that talks to core::Screens run without a display and be inspected afterwards. Each
 * override passes through the private record, which appends to `calls`; the public members beside
 * it hold what an entry cannot carry, or steer an answer and so must be set before the call. There
 * is no locking, so calls and reads belong on one thread.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Screens.h"

namespace core {

/// One call that the stand-in took.
struct ScreenCall {
  std::string what;  // the function's name
  // What text and number mean depends on the call; one that a call does not use stays empty or 0.
  std::string text;
  // Milliseconds for a toast, 0 or 1 for a flag, otherwise an id, a kind or an amount.
  int64_t number = 0;
};

/// Takes every call and records it; shows nothing. Tests read `calls` and answer alerts through `lastAlert`.
class RecordingScreens : public Screens {
 public:
  // Grows with each call and is not cleared by this class; a test interested only in later calls
  // clears it first.
  std::vector<ScreenCall> calls;
  AlertRequest lastAlert;
  // Shared by offerCharge, showReliefDialog and showActivityPicture, so only the latest of the
  // three can be answered.
  engine::Callback<void(int)> lastResultCallback;  // of the last offer or activity picture
  engine::Callback<void()> lastPayChannelCallback;
  bool chargeOfferOpens = false;  // what `offerCharge` answers
  bool chargeDealHeld = false;    // what `hasChargeDeal` answers
  // Empty until the first review, which tells "not called" from "called with all counters 0".
  std::optional<AchievementCounters> lastReview;
  std::optional<AchievementUpdate> lastUpdate;

  /// How many calls had this name.
  int count(const std::string& what) const;

  void showAlert(const AlertRequest& alert) override;
  void showToast(const std::string& text, float seconds) override;
  void showBusy(const std::string& title, bool block) override;
  void closeBusy() override;
  void closeLotteryDialogs() override;
  void openFirstScene() override;
  void openHall(HallKind kind) override;
  void quickStartInHall(int kind) override;
  void openTableLoader(int roomType, int venueId) override;
  void showRealNameForm() override;
  void closeWifiKeyLogin() override;
  void showFriendInvitation() override;
  void startPauseTimer() override;
  bool offerCharge(int event, engine::Callback<void(int)> onClose) override;
  void finishChargeEvent(int event) override;
  void configureChargeEvents(const Json::Value& payEvents) override;
  bool hasChargeDeal(int deal) override;
  void closeChargeOffer() override;
  void closeNovicePack() override;
  void openQuickBuy(int level) override;
  void choosePayChannel(engine::Callback<void()> onClose) override;
  void showGoldReward(int64_t amount) override;
  void showReliefDialog(const ReliefOffer& offer, engine::Callback<void(int)> onResult) override;
  void showActivityPicture(int activityId, engine::Callback<void(int)> onResult) override;
  void openActivityCentre(int activityId) override;
  void reviewAchievements(const AchievementCounters& counters, bool phoneBound) override;
  void updateAchievements(const AchievementUpdate& update) override;
  void startLotteryTimer() override;
  void setLotteryPush(std::optional<int64_t> jackpot, std::optional<int> closeDelay) override;
  void setLotteryAvatar(const std::string& picture) override;
  void openRoomSettings() override;
  void openCardTypeHelp() override;
  void closeCardTypeHelp() override;

 private:
  // The defaults let a call without arguments pass just its name.
  void record(std::string what, std::string text = {}, int64_t number = 0);
};

}  // namespace core
