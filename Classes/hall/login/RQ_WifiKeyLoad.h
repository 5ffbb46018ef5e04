#pragma once

#include "hall/login/LoginDialog.h"

/// The choice that one channel offers at the end of the login instead of the hall: go on as a guest, or log in
/// through the Wi-Fi key's own account. Either way the player ends in the hall, unless a real-name form that must
/// be passed is still up: then that form leads there.
class RQ_WifiKeyLoad : public LoginDialog {
 public:
  static constexpr int kTag = 1001;
  static constexpr int kWifiLogin = 105;

  static RQ_WifiKeyLoad* create();

  bool init() override;
  void keyBackClicked() override { offerToQuit(); }

  void close();

 private:
  void guestTapped() { close(); }
  void wifiTapped();
};
