#pragma once

#include <string>

#include "core/Screens.h"

namespace app {

/// The screens that the core asks for: the kit's alert, toast and busy indicator, the login screens, the halls, the
/// sound service's pause timer, the relief offer, the activities, the lottery's, the rooms' pop-ups, and the hall
/// services' charge offers, pay flow and gold reward (AppScreensServices.cpp). The windows that the halls open are
/// handed to them here likewise.
class AppScreens : public core::Screens {
 public:
  AppScreens();

  void showAlert(const core::AlertRequest& alert) override;
  void showToast(const std::string& text, float seconds) override;
  void showBusy(const std::string& title, bool block) override;
  void closeBusy() override;
  void closeLotteryDialogs() override;
  void openFirstScene() override;
  void openHall(core::HallKind kind) override;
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
  void showReliefDialog(const core::ReliefOffer& offer, engine::Callback<void(int)> onResult) override;
  void showActivityPicture(int activityId, engine::Callback<void(int)> onResult) override;
  void openActivityCentre(int activityId) override;
  void reviewAchievements(const core::AchievementCounters& counters, bool phoneBound) override;
  void updateAchievements(const core::AchievementUpdate& update) override;
  void startLotteryTimer() override;
  void setLotteryPush(std::optional<int64_t> jackpot, std::optional<int> closeDelay) override;
  void setLotteryAvatar(const std::string& picture) override;
  void openRoomSettings() override;
  void openCardTypeHelp() override;
  void closeCardTypeHelp() override;

 private:
  void wireHallWindows();
  /// The charge offer, the packs and the quick buy's tabs, which the halls open (AppScreensServices.cpp).
  static void wireServiceWindows();
  /// The task window, the bank, the daily wheel and the task counts for the halls (AppScreensTasks.cpp).
  static void wireTaskAndBankWindows();
  /// Mail, ranks, the player card, activities, the loudspeaker bar and the world chat.
  void wireSocialWindows();
};

}  // namespace app
