#pragma once

#include <cstdint>

#include "services/common/ServicePopUp.h"

/// Celebrates gold just received: the amount over the reward animation, a sound, and it goes by itself a second
/// after the animation has played, or at once when tapped. The opener adds it to the scene at a z of its own.
/// Kind 0 marks the end of the hall's start, after which the post-login chain goes on.
class RQ_LoginReward : public services::ServicePopUp {
 public:
  static constexpr int kWidgetLevel = 320;
  static constexpr const char* kLayout = "zjh_login/nn_dailyLogin_layer.json";
  static constexpr const char* kArmatureFile = "zjh_login/nn_dh_zp_hdjl.ExportJson";
  enum Kind { kEndOfStart = 0, kGoldReceived = 2 };

  static RQ_LoginReward* startRQ_LoginReward(int kind, long long amount);

  bool init() override;
  void setSelector(engine::Callback<void()> callback) { callback_ = std::move(callback); }
  void showRewardAnimation(int kind, long long amount);
  void delayCloseAnimation();
  void doCloseCallback(float dt);
  void removeSelf();
  void closeCallBack() { removeSelf(); }
  void showEndAnim() { removeSelf(); }
  bool animationRunning() const { return animationRunning_; }

  // The consecutive-login board that the layout also holds; no screen shows it.
  void touchAssureEvent();
  void dealAssure();
  void update(float dt) override;
  void touchVipEvent();
  void showBeginAnim();
  void stopRQ_LoginReward();

 protected:
  /// The back key is taken and does nothing.
  void onBack() override {}

 private:
  void touchCloseEvent();
  engine::Widget* todaysCell() const;

  engine::Callback<void()> callback_;
  int kind_ = kGoldReceived;
  bool animationRunning_ = false;
  bool claimBusy_ = false;
  int closing_ = 0;
  engine::Widget* board_ = nullptr;
  engine::Widget* reward_ = nullptr;
};
