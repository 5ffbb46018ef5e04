#pragma once

#include <string>

#include "hall/account/SecurityDialog.h"

class CCHttpPacket;

/// Moves the account's phone binding to a new number in two steps: a code sent to the bound phone proves it,
/// then the new number is proved by a code of its own. No control of this build opens it.
class SafeUnBlindPhoneLayer : public SecurityDialog {
 public:
  static constexpr const char* kLayout = "game_use/game_safe/safe_change_phone.json";
  enum Step { kProveBoundPhone = 0, kNewPhone = 1 };

  static SafeUnBlindPhoneLayer* create();
  bool init() override;
  int step() const { return step_; }

  void touchCloseEvent();
  /// Bound to nothing: as the close, but the busy indicator stays.
  void touchCancelEvent();
  void touchGetCodeEvent();
  void touchNextStepEvent();
  void touchAssreEvent();

 protected:
  void onBack() override;

 private:
  engine::Widget* stepPanel() const { return step_ == kProveBoundPhone ? first_ : second_; }
  void tellOwner();
  void sendNewPhoneCode(const CCHttpPacket& reply);
  void doObserverVerifyCodeServer(const CCHttpPacket& reply);
  void doCheckCodeServer(const CCHttpPacket& reply);
  void doObserverChangePhoneBlind(const CCHttpPacket& reply);

  engine::Widget* first_ = nullptr;
  engine::Widget* second_ = nullptr;
  int step_ = kProveBoundPhone;
  std::string oldCode_;
  bool changed_ = false;
};
