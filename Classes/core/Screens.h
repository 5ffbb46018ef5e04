#pragma once

#include <json/value.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

namespace engine {
class Node;
}

/// What the application core asks of the screens, which live above it. The application implements it; until it
/// does, a recording stand-in takes the calls, so that the core runs (and is tested) without any screen.
namespace core {

/// A common alert: a confirm and a close button. Its result is kConfirm, or kCancel for cancel, close or the back
/// key. While one is open, a second request changes its text and, when it has one, its result callback.
struct AlertRequest {
  enum Result : int { kConfirm = 1, kCancel = 3 };

  std::string text;
  int fontSize = 28;
  engine::Callback<void(int)> onResult;  // none: whoever listens to the open alert goes on listening
  int frame = 0;                         // 0 the small panel, any other the middle one for long notices
  bool autoConfirm = false;              // confirms itself after a 3-second countdown, without a close button
};

/// What the relief dialog offers: the grant with the grants left today, or a charge pack.
struct ReliefOffer {
  int64_t grant = 0;
  int grantsLeft = 0;
  int64_t packGold = 0;
};

enum class HallKind { Normal, Review };

/// The counters that the login and the achievement replies give the achievement model.
struct AchievementCounters {
  int64_t headEdit = 0;
  int64_t nameEdit = 0;
  int64_t totalWinAmt = 0;
  int64_t lhdTnum = 0;
  int64_t brnnTnum = 0;
  int64_t tnum = 0;
  int64_t kavTnum = 0;
  int64_t fknnTnum = 0;
  int64_t kpqzTnum = 0;
  int64_t bmszTnum = 0;
};

/// The members that an achievement update carries; only those present change the model's counters.
struct AchievementUpdate {
  std::optional<int> headEdit, nameEdit;
  std::optional<int64_t> bmszTnum, kpqzTnum, kavTnum, fknnTnum, tnum, lhdTnum, brnnTnum, totalWinAmt, winPlay;
};

/// The update that the "data" of an AchievementUpdate reply carries.
AchievementUpdate achievementUpdateOf(engine::JsonView data);

class Screens {
 public:
  virtual ~Screens() = default;

  // Messages and the busy indicator.
  virtual void showAlert(const AlertRequest& alert) = 0;
  /// Ignored while a toast is showing.
  virtual void showToast(const std::string& text, float seconds) = 0;
  /// The busy indicator over the running scene with `title`; `block` keeps taps from the screen beneath.
  virtual void showBusy(const std::string& title, bool block) = 0;
  virtual void closeBusy() = 0;

  // Scenes.
  /// Back to the first scene, which logs in again.
  virtual void openFirstScene() = 0;
  virtual void openHall(HallKind kind) = 0;
  /// The open hall's quick start, with the quick-start kind it is to use.
  virtual void quickStartInHall(int kind) = 0;
  /// The table loading over the running scene, which goes on into the room.
  virtual void openTableLoader(int roomType, int venueId) = 0;
  virtual void showRealNameForm() = 0;
  /// Closes the Wi-Fi key login choice when it is up.
  virtual void closeWifiKeyLogin() = 0;
  /// The friend-room invitation, whose details are in the model.
  virtual void showFriendInvitation() = 0;
  /// Keeps the music off for a while after a return from the background, and drives the model's resumed flag.
  virtual void startPauseTimer() = 0;

  // Charges, goods and rewards.
  /// Offers the charge of an event; true when something opened. `onClose` gets the offer's result.
  virtual bool offerCharge(int event, engine::Callback<void(int)> onClose) = 0;
  virtual void finishChargeEvent(int event) = 0;
  virtual void configureChargeEvents(const Json::Value& payEvents) = 0;
  virtual bool hasChargeDeal(int deal) = 0;
  virtual void closeChargeOffer() = 0;
  virtual void closeNovicePack() = 0;
  virtual void openQuickBuy(int level) = 0;
  /// The pay-channel chooser; `onClose` runs when a channel was chosen.
  virtual void choosePayChannel(engine::Callback<void()> onClose) = 0;
  /// The gold reward pop-up over everything.
  virtual void showGoldReward(int64_t amount) = 0;
  /// The relief dialog; its result is the tag of the button: 0 take the grant, 1 buy, 2 close.
  virtual void showReliefDialog(const ReliefOffer& offer, engine::Callback<void(int)> onResult) = 0;

  // Activities.
  virtual void showActivityPicture(int activityId, engine::Callback<void(int)> onResult) = 0;
  virtual void openActivityCentre(int activityId) = 0;

  // Achievements.
  /// Has the achievement model look at the counters again; `phoneBound` when the player has a phone number.
  virtual void reviewAchievements(const AchievementCounters& counters, bool phoneBound) = 0;
  virtual void updateAchievements(const AchievementUpdate& update) = 0;

  // The lottery.
  virtual void startLotteryTimer() = 0;
  /// Closes the lottery dialog that is open, if any.
  virtual void closeLotteryDialogs() = 0;
  virtual void setLotteryPush(std::optional<int64_t> jackpot, std::optional<int> closeDelay) = 0;
  virtual void setLotteryAvatar(const std::string& picture) = 0;

  // The rooms' pop-ups that stand with the hall's screens.
  /// The room's small settings pop-up: the sound switches.
  virtual void openRoomSettings() = 0;
  /// The card-type chart over the room, and its way out.
  virtual void openCardTypeHelp() = 0;
  virtual void closeCardTypeHelp() = 0;
};

/// The screens in use: the application's, or the recording stand-in.
Screens& screens();
/// Hands the core its screens; null puts the stand-in back.
void setScreens(std::unique_ptr<Screens> implementation);

}  // namespace core
