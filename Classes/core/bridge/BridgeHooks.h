#pragma once

#include <string>

/// What the Java side's reports and the UIManager facade reach in the model `RQ_ZJHModel`: its fields and its
/// operations of the same names. The model (or the application) implements it once and puts it in place at launch,
/// so that the bridge does not depend on the whole model. Main thread only.
class BridgeHooks {
 public:
  virtual ~BridgeHooks() = default;

  /// The hooks in place, or null before launch.
  static BridgeHooks* current();
  static void install(BridgeHooks* hooks);

  // Model fields.
  /// `outsideLoginOk` and `outsideToken`.
  virtual void setOutsideLogin(bool ok, const std::string& token) = 0;
  /// `loginType`.
  virtual void setLoginType(int type) = 0;
  /// `outsideAccessToken`.
  virtual void setOutsideAccessToken(const std::string& token) = 0;
  /// `payMode`.
  virtual void setPayMode(int mode) = 0;
  /// `websdkTip1` to `websdkTip6`, for a number from 1 to 6.
  virtual std::string getWebSdkTip(int number) = 0;

  // Model operations.
  virtual void restartGame() = 0;
  virtual void showExpBag() = 0;
  virtual void fastPlay() = 0;
  virtual void closeActivityPage() = 0;
  virtual void closeLoading() = 0;
  virtual void closeWifiDialog() = 0;
  virtual void checkPayResult(int code) = 0;
  virtual void checkWxInstalled() = 0;
  virtual void initDeepLinkData(const std::string& json) = 0;
  virtual void noticeChatHasChange(const std::string& text) = 0;
  virtual void noticeNumChanged(int value) = 0;
  virtual void payModeCallback() = 0;
};
