#pragma once

#include <string>

#include "hall/account/InputHook.h"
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
  /// Has nothing to do in this dialog.
  void dealPageEvent(int) {}

  // The platform's input for the three fields, from a touch on their backgrounds (InputHook.h).
  void touchFirstCodeBgEvent() { firstCodeInput_.ask(this, &SafeUnBlindPhoneLayer::dataFirstCodeCallback); }
  void dataFirstCodeCallback(int key) { firstCodeInput_.take(key); }
  void touchSecondPhoneBgEvent() { phoneInput_.ask(this, &SafeUnBlindPhoneLayer::dataSecondPhoneCallback); }
  void dataSecondPhoneCallback(int key) { phoneInput_.take(key); }
  void touchSecondCodeBgEvent() { secondCodeInput_.ask(this, &SafeUnBlindPhoneLayer::dataSecondCodeCallback); }
  void dataSecondCodeCallback(int key) { secondCodeInput_.take(key); }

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
  InputHook firstCodeInput_, phoneInput_, secondCodeInput_;
};
