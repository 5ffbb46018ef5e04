#pragma once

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

 private:
  void doObserverPhoneValidServer(const CCHttpPacket& reply);
  void doObserverVerifyCodeServer(const CCHttpPacket& reply);
  void doObserverResetServer(const CCHttpPacket&) { ended(); }
};
