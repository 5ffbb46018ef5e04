#pragma once

#include "hall/account/InputHook.h"
#include "hall/account/SecurityDialog.h"

class CCHttpPacket;

/// A new password for the account bound to a phone number, proved by a code sent to that number. No control of
/// this build opens it.
class SafeResetPwdLayer : public SecurityDialog {
 public:
  static constexpr const char* kLayout = "game_use/game_safe/safe_reset_pwd_1.json";

  static SafeResetPwdLayer* create();
  bool init() override;

  void touchCloseEvent() { closeDialog(); }
  void touchGetCodeEvent();
  void touchAssreEvent();
  /// Has nothing to do in this dialog.
  void dealPageEvent() {}

  // The platform's input for the three fields, from a touch on their backgrounds (InputHook.h).
  void touchPhoneBgEvent() { phoneInput_.ask(this, &SafeResetPwdLayer::dataPhoneCallback); }
  void dataPhoneCallback(int key) { phoneInput_.take(key); }
  void touchCodeBgEvent() { codeInput_.ask(this, &SafeResetPwdLayer::dataCodeCallback); }
  void dataCodeCallback(int key) { codeInput_.take(key); }
  void touchPwdBgEvent() { passwordInput_.ask(this, &SafeResetPwdLayer::dealPwdCallback); }
  void dealPwdCallback(int key) { passwordInput_.take(key); }

 private:
  void doObserverPhoneValidServer(const CCHttpPacket& reply);
  void doObserverVerifyCodeServer(const CCHttpPacket& reply);
  void doObserverResetServer(const CCHttpPacket&) { ended(); }

  InputHook phoneInput_, codeInput_, passwordInput_;
};
